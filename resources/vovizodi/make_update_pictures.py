#!/usr/bin/env python3
"""Writes the update dialog's pictures as RGBA PNGs: its dark panel with a
soft blue glow, the big package icon (also the Vendle edition's copy), the
close button in three states and the 22 px title logo. Flat shapes in the
application's palette. Run from anywhere; the output is committed.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "icon"))
from make_mainwindow_icons import png  # noqa: E402

BLUE = (0x0D, 0xA5, 0xEF)
LIGHT_BLUE = (0x13, 0xC8, 0xFF)
RED = (0xF2, 0x4B, 0x4B)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xBD, 0xC8, 0xE2)
PRESSED = (0x7F, 0xD5, 0xFF)
PANEL = (0x21, 0x27, 0x35)


def cover(d):
    return max(0.0, min(1.0, 0.5 - d))


def box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def segment(x, y, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - w


def layers(*shapes):
    """Paints (distance, colour) pairs over each other, later ones on top."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for dist, colour in shapes:
            c = cover(dist(x, y))
            if c <= 0:
                continue
            r, g, b = (v * (1 - c) + colour[i] * c for i, v in enumerate((r, g, b)))
            a = a * (1 - c) + c
        return (int(r), int(g), int(b), int(255 * a))
    return pixel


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
                  (lambda px, py: min(segment(px, py, 34, 6, 34, 36, 4),
                                      segment(px, py, 34, 6, 22, 18, 4),
                                      segment(px, py, 34, 6, 46, 18, 4)), WHITE))(x, y)


def cross(colour):
    return layers((lambda x, y: min(segment(x, y, 6, 6, 14, 14, 1.1), segment(x, y, 14, 6, 6, 14, 1.1)), colour))


def logo(x, y):
    return layers((lambda px, py: box(px, py, 11, 11, 10, 10, 3), BLUE),
                  (lambda px, py: abs(circle(px, py, 11, 11, 6)) - 1.2, WHITE),
                  (lambda px, py: circle(px, py, 11, 11, 3.2), RED))(x, y)


update = os.path.join(here, "blue", "update")
png(os.path.join(update, "bg.png"), 569, 356, panel(569, 356))
png(os.path.join(update, "icon_big.png"), 68, 89, package)
png(os.path.join(update, "close.png"), 20, 20, cross(GREY))
png(os.path.join(update, "close_hover.png"), 20, 20, cross(WHITE))
png(os.path.join(update, "close_pressed.png"), 20, 20, cross(PRESSED))
png(os.path.join(here, "icon", "record_logo_22.png"), 22, 22, logo)
png(os.path.join(here, "..", "update", "icon_big.png"), 68, 89, package)
