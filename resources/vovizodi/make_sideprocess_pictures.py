#!/usr/bin/env python3
"""Writes the pictures of the side processes as RGBA PNGs: the update
dialog's dark panel with a soft blue glow, the big package icon (also the
Vendle edition's copy), the close button in three states and the 22 px title
logo; the splash screen's default background (a light face with the logo,
and a strip that runs from light under the loading text to blue under the
white version text). Flat shapes in the application's palette. Run from
anywhere; the output is committed.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "icon"))
from make_mainwindow_icons import png  # noqa: E402
from shapes import box, circle, layers, stroke  # noqa: E402

BLUE = (0x0D, 0xA5, 0xEF)
LIGHT_BLUE = (0x13, 0xC8, 0xFF)
RED = (0xF2, 0x4B, 0x4B)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xBD, 0xC8, 0xE2)
PRESSED = (0x7F, 0xD5, 0xFF)
PANEL = (0x21, 0x27, 0x35)


def panel(width, height):
    # The dialog body with a glow in the top-left corner, behind the icon.
    def pixel(x, y):
        glow = max(0.0, 1.0 - math.hypot(x - 120, y - 130) / 260.0) ** 2 * 0.35
        return tuple(int(PANEL[i] * (1 - glow) + BLUE[i] * glow) for i in range(3)) + (255,)
    return pixel


def package(x, y):
    # A box with an upward arrow, 68 x 89.
    return layers((lambda px, py: box(px, py, 34, 58, 28, 24, 5), BLUE),
                  (lambda px, py: box(px, py, 34, 44, 28, 4, 2), LIGHT_BLUE),
                  (lambda px, py: min(stroke(px, py, 34, 6, 34, 36, 4),
                                      stroke(px, py, 34, 6, 22, 18, 4),
                                      stroke(px, py, 34, 6, 46, 18, 4)), WHITE))(x, y)


def cross(colour):
    return layers((lambda x, y: min(stroke(x, y, 6, 6, 14, 14, 1.1), stroke(x, y, 14, 6, 6, 14, 1.1)), colour))


def scaled_logo(cx, cy, size):
    """The logo drawn at `size` px around (cx, cy), edges a pixel soft."""
    k = size / 22.0
    return layers((lambda px, py: box(px, py, cx, cy, 10 * k, 10 * k, 3 * k), BLUE),
                  (lambda px, py: abs(circle(px, py, cx, cy, 6 * k)) - 1.2 * k, WHITE),
                  (lambda px, py: circle(px, py, cx, cy, 3.2 * k), RED))


logo = scaled_logo(11, 11, 22)


def splash(width, height, strip):
    logo_at = (width / 2.0, (height - strip) / 2.0 - 10)
    size = 120.0
    big_logo = scaled_logo(logo_at[0], logo_at[1], size)

    def pixel(x, y):
        if y >= height - strip:
            t = max(0.0, min(1.0, (x - width * 0.35) / (width * 0.5)))
            base = tuple(int(0xF2 * (1 - t) + BLUE[i] * t) for i, _ in enumerate(BLUE))
            return base + (255,)
        shade_ = 1.0 - 0.06 * (y / height)
        face = (int(0xFF * shade_), int(0xFF * shade_), int(0xFF * shade_))
        near = abs(x - logo_at[0]) < size / 2 + 2 and abs(y - logo_at[1]) < size / 2 + 2
        r, g, b, a = big_logo(x, y) if near else (0, 0, 0, 0)
        k = a / 255.0
        return (int(face[0] * (1 - k) + r * k), int(face[1] * (1 - k) + g * k), int(face[2] * (1 - k) + b * k), 255)
    return pixel


update = os.path.join(here, "blue", "update")
png(os.path.join(update, "bg.png"), 569, 356, panel(569, 356))
png(os.path.join(update, "icon_big.png"), 68, 89, package)
png(os.path.join(update, "close.png"), 20, 20, cross(GREY))
png(os.path.join(update, "close_hover.png"), 20, 20, cross(WHITE))
png(os.path.join(update, "close_pressed.png"), 20, 20, cross(PRESSED))
png(os.path.join(here, "icon", "record_logo_22.png"), 22, 22, logo)
png(os.path.join(here, "..", "update", "icon_big.png"), 68, 89, package)
png(os.path.join(here, "blue", "splash", "splash_bg.png"), 658, 365, splash(658, 365, 50))
