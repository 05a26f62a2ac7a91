#!/usr/bin/env python3
"""Writes the annotation board's pictures as RGBA PNGs: the toolbar's tool
icons (light strokes for the dark #212735 toolbar), the pen-size dots, the
colour dialog button, the logos and the three tool cursors, whose tip lies at
their hot spot (2, 18). Run from this folder; the output is committed.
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
BLUE = (0x0D, 0xA5, 0xEF)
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


def filled(inside, colour):
    def pixel(x, y):
        return (*colour, 255 if inside(x, y) else 0)
    return pixel


# Tool icons, 20 x 20.
select = strokes([(5, 3, 5, 16), (5, 3, 15, 12), (15, 12, 10, 12), (10, 12, 13, 17), (5, 16, 8, 13)])
move = strokes([(10, 2, 10, 18), (2, 10, 18, 10), (10, 2, 7, 5), (10, 2, 13, 5), (10, 18, 7, 15), (10, 18, 13, 15),
                (2, 10, 5, 7), (2, 10, 5, 13), (18, 10, 15, 7), (18, 10, 15, 13)])
pen = strokes([(4, 16, 14, 6), (14, 6, 16, 8), (16, 8, 6, 18), (4, 16, 6, 18), (4, 16, 3, 19), (12, 8, 14, 10)])
highlight = layered(filled(lambda x, y: 3 <= x <= 17 and 13 <= y <= 17, (*YELLOW,)),
                    strokes([(6, 12, 12, 3), (12, 3, 15, 5), (15, 5, 9, 14), (6, 12, 9, 14)]))
arrow = strokes([(4, 16, 16, 4), (16, 4, 9, 4), (16, 4, 16, 11)])
rect = strokes([(3, 5, 17, 5), (17, 5, 17, 15), (17, 15, 3, 15), (3, 15, 3, 5)])
eraser = strokes([(3, 13, 10, 6), (10, 6, 16, 12), (16, 12, 10, 18), (10, 18, 7, 18), (7, 18, 3, 14),
                  (6, 10, 12, 16), (10, 18, 17, 18)])


def size_lines(x, y):
    a = max(cover(y - 5, 1.0) if 3 <= x <= 17 else 0.0,
            cover(y - 10, 2.5) if 3 <= x <= 17 else 0.0,
            cover(y - 15.5, 4.0) if 3 <= x <= 17 else 0.0)
    return (*LIGHT, int(a * 255))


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


def logo(colour):
    # A rounded badge with a recording dot, 20 x 20.
    def pixel(x, y):
        dx, dy = abs(x - 10) - 6, abs(y - 10) - 6
        outside = math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - 2
        a = max(0.0, min(1.0, 0.5 - outside))
        if math.hypot(x - 10, y - 10) <= 3.5:
            return (*LIGHT, int(a * 255))
        return (*colour, int(a * 255))
    return pixel


def cursor(lines, body):
    # Dark outline under a light body, so the cursor shows on any screen.
    outline = strokes(lines, 3.6, DARK)
    fill = strokes(lines, 1.6, body)
    return layered(outline, fill)


pen_cursor = cursor([(2, 18, 5, 17), (2, 18, 3, 15), (5, 17, 17, 5), (3, 15, 15, 3), (15, 3, 17, 5)], LIGHT)
highlight_cursor = cursor([(2, 18, 6, 17), (2, 18, 3, 14), (6, 17, 17, 6), (3, 14, 14, 3), (14, 3, 17, 6)], YELLOW)
eraser_cursor = cursor([(2, 18, 8, 18), (2, 18, 2, 12), (2, 12, 11, 3), (11, 3, 17, 9), (17, 9, 8, 18),
                        (5, 9, 11, 15)], LIGHT)

png("select.png", 20, 20, select)
png("move.png", 20, 20, move)
png("pen.png", 20, 20, pen)
png("highlight.png", 20, 20, highlight)
png("arrow.png", 20, 20, arrow)
png("rect.png", 20, 20, rect)
png("eraser.png", 20, 20, eraser)
png("size.png", 20, 20, size_lines)
for n in (1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 30):
    png("size_%d.png" % n, 20, 20, size_dot(n))
png("color.png", 20, 20, colour_wheel)
png("logo.png", 20, 20, logo(BLUE))
png("tolvo_logo.png", 20, 20, logo((0xFA, 0x40, 0x40)))
png("pen_mouse.png", 20, 20, pen_cursor)
png("highlight_mouse.png", 20, 20, highlight_cursor)
png("eraser_mouse.png", 20, 20, eraser_cursor)
