#!/usr/bin/env python3
"""Writes the backgrounds of the companion pages as RGBA PNGs (the symbols of
the picker, teleprompter, webcam window and region toolbar come from
resources/pictures/pictures.table). Run from this folder; the output is
committed.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

# The PNG writer of the main window's pictures.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import png  # noqa: E402

BLUE = (0x0D, 0xA5, 0xEF)
DEEP = (0x0D, 0x87, 0xEF)


def rgba(c, a):
    return (*c, int(max(0.0, min(1.0, a)) * 255))


def background(tint):
    def pixel(x, y):
        # A soft vertical gradient with a wide pale band, 752 x 394.
        t = y / 394.0
        base = tuple(int(255 - (255 - c) * 0.12 * (1 - t)) for c in tint)
        band = math.exp(-((y - 300) / 60.0) ** 2) * 0.08
        return (*tuple(int(c * (1 - band) + 255 * band) for c in base), 255)

    return pixel


def info(x, y):
    # A play mark inside a rounded frame, 247 x 104.
    a = 0.0
    inside = 20 <= x <= 227 and 8 <= y <= 96
    edge = min(abs(x - 20), abs(x - 227), abs(y - 8), abs(y - 96))
    if inside and edge < 2:
        a = 1.0
    if 108 <= x <= 140 and abs(y - 52) <= (140 - x) * 0.6:
        a = 1.0
    return rgba(BLUE, a * 0.9)


WHITE = (0xFF, 0xFF, 0xFF)
HOVER = (0x12, 0xA2, 0xF8)


png("editor/background.png", 752, 394, background(BLUE))
png("editor/factory_background.png", 752, 394, background(DEEP))
png("editor/info.png", 247, 104, info)
