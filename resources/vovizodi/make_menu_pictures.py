#!/usr/bin/env python3
"""Writes the hover mark of the record-mode sub-menus' unchecked items as an
RGBA PNG, with the PNG writer and palette of the icon script: a bar along the
row's left edge in a 30 x 30 square (the menus draw it as the item's
background; their check marks come from resources/pictures/pictures.table).
Run from this folder; the output is committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import BLUE, png  # noqa: E402

SIZE = 30


def line(path, color):
    def pixel(x, y):
        return color + (255,) if x < 3 else (0, 0, 0, 0)
    png(path, SIZE, SIZE, pixel)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    line("blue/context_menu_line_selected.png", BLUE)


if __name__ == "__main__":
    main()
