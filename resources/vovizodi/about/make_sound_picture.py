#!/usr/bin/env python3
"""Writes the sound-driver notice's picture (sound.png, 60 x 60): a loudspeaker
with two sound waves on a blue disc, with the PNG writer of the icon script.
Run from this folder; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icon"))
from make_mainwindow_icons import BLUE, WHITE, png  # noqa: E402

SIZE = 60


def pixel(x, y):
    c = SIZE / 2.0
    dx, dy = x + 0.5 - c, y + 0.5 - c
    d = math.hypot(dx, dy)
    if d > 29.0:
        return (0, 0, 0, 0)
    # Loudspeaker: a box and a cone opening to the right.
    box = -14 <= dx <= -8 and abs(dy) <= 5
    cone = -8 <= dx <= 2 and abs(dy) <= 5 + (dx + 8) * 0.9
    # Two arcs to the right of the cone.
    a = math.atan2(dy, dx)
    waves = abs(a) < 0.8 and any(abs(math.hypot(dx + 2, dy) - r) <= 1.3 for r in (9, 15))
    if box or cone or waves:
        return WHITE + (255,)
    return BLUE + (255,)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    png("sound.png", SIZE, SIZE, pixel)


if __name__ == "__main__":
    main()
