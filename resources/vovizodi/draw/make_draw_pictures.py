#!/usr/bin/env python3
"""Writes the annotation board's pictures as RGBA PNGs: the pen-size dots, the
colour dialog button and the three tool cursors, whose tip lies at their hot
spot (2, 18) (the toolbar's tool icons and the logos come from
resources/pictures/pictures.table). Run from this folder; the output is
committed.
"""
import colorsys
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icon"))
from make_mainwindow_icons import png  # noqa: E402

LIGHT = (0xFE, 0xFE, 0xFE)
DARK = (0x21, 0x27, 0x35)
YELLOW = (0xFF, 0xFF, 0x00)


def cover(d, width=1.0):
    """Alpha of a stroke of that width at distance d from its centre line."""
    return max(0.0, min(1.0, width / 2.0 - abs(d) + 0.5))


def segment(px, py, ax, ay, bx, by):
    """Distance of (px, py) from the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def strokes(lines, width=1.6, colour=LIGHT):
    def pixel(x, y):
        a = 0.0
        for ax, ay, bx, by in lines:
            a = max(a, cover(segment(x, y, ax, ay, bx, by), width))
        return (*colour, int(a * 255))
    return pixel


def layered(*layers):
    """Later layers over earlier ones (straight alpha)."""
    def pixel(x, y):
        r = g = b = 0.0
        a = 0.0
        for layer in layers:
            lr, lg, lb, la = layer(x, y)
            la /= 255.0
            if la <= 0:
                continue
            na = la + a * (1 - la)
            r = (lr * la + r * a * (1 - la)) / na
            g = (lg * la + g * a * (1 - la)) / na
            b = (lb * la + b * a * (1 - la)) / na
            a = na
        return (int(r), int(g), int(b), int(a * 255))
    return pixel


def size_dot(n):
    # A dot as wide as the pen, scaled so that 30 still fits the 20-pixel icon.
    r = min(9.0, 1.3 + n * 0.26)

    def pixel(x, y):
        return (*LIGHT, int(max(0.0, min(1.0, r - math.hypot(x - 10, y - 10) + 0.5)) * 255))
    return pixel


def colour_wheel(x, y):
    # The colour dialog's button: a hue ring around a white centre, 20 x 20.
    dx, dy = x - 10, y - 10
    d = math.hypot(dx, dy)
    hue = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
    rgb = tuple(int(c * 255) for c in colorsys.hsv_to_rgb(hue, 1.0, 1.0))
    if d <= 4:
        return (*LIGHT, int(max(0.0, min(1.0, 4 - d + 0.5)) * 255))
    a = max(0.0, min(1.0, 8.5 - d + 0.5)) * min(1.0, d - 4.5 + 0.5)
    return (*rgb, int(max(0.0, a) * 255))


def cursor(lines, body):
    # Dark outline under a light body, so the cursor shows on any screen.
    outline = strokes(lines, 3.6, DARK)
    fill = strokes(lines, 1.6, body)
    return layered(outline, fill)


pen_cursor = cursor([(2, 18, 5, 17), (2, 18, 3, 15), (5, 17, 17, 5), (3, 15, 15, 3), (15, 3, 17, 5)], LIGHT)
highlight_cursor = cursor([(2, 18, 6, 17), (2, 18, 3, 14), (6, 17, 17, 6), (3, 14, 14, 3), (14, 3, 17, 6)], YELLOW)
eraser_cursor = cursor([(2, 18, 8, 18), (2, 18, 2, 12), (2, 12, 11, 3), (11, 3, 17, 9), (17, 9, 8, 18),
                        (5, 9, 11, 15)], LIGHT)

for n in (1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 30):
    png("size_%d.png" % n, 20, 20, size_dot(n))
png("color.png", 20, 20, colour_wheel)
png("pen_mouse.png", 20, 20, pen_cursor)
png("highlight_mouse.png", 20, 20, highlight_cursor)
png("eraser_mouse.png", 20, 20, eraser_cursor)
