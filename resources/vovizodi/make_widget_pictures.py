#!/usr/bin/env python3
"""Writes the handle pictures of the small slider popup (a 10 x 10 disc, grey
blue at rest and blue under the mouse) as RGBA PNGs, with the PNG writer and
palette of the icon script. Run from this folder; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import BLUE, NAV, png  # noqa: E402

SIZE = 10


def disc(path, color):
    c = SIZE / 2.0
    def pixel(x, y):
        alpha = max(0.0, min(1.0, c - math.hypot(x - c, y - c) + 0.5))
        return color + (int(round(255 * alpha)),)
    png(path, SIZE, SIZE, pixel)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    disc("player/volume_pos.png", NAV)
    disc("player/volume_pos_hover.png", BLUE)


if __name__ == "__main__":
    main()
