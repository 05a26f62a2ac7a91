#!/usr/bin/env python3
"""Writes the check marks of the record-mode sub-menus as RGBA PNGs, with the
PNG writer and palette of the icon script. The menus draw them as item
backgrounds at the item's left edge (30 px rows, text from x = 30), so each
picture is a 30 x 30 square with its mark in the 13 x 9 box at x = 9.
Run from this folder; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import BLUE, png, shade  # noqa: E402

SIZE = 30
# The tick: down from the left, then up to the top right of the 13 x 9 box.
TICK = ((9.5, 14.5), (13.5, 18.5), (21.5, 10.5))
STROKE = 1.1


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def tick(path, color):
    def pixel(x, y):
        d = min(segment_distance(x, y, TICK[0], TICK[1]), segment_distance(x, y, TICK[1], TICK[2]))
        alpha = max(0.0, min(1.0, STROKE + 0.5 - d))
        return color + (int(round(255 * alpha)),)
    png(path, SIZE, SIZE, pixel)


def line(path, color):
    # The hover mark of an unchecked item: a bar along the row's left edge.
    def pixel(x, y):
        return color + (255,) if x < 3 else (0, 0, 0, 0)
    png(path, SIZE, SIZE, pixel)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    tick("blue/context_menu_indicator.png", BLUE)
    tick("blue/context_menu_indicator_selected.png", shade(BLUE, 0.8))
    line("blue/context_menu_line_selected.png", BLUE)


if __name__ == "__main__":
    main()
