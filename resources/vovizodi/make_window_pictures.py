#!/usr/bin/env python3
"""Writes the main window's head-bar background strip as an RGBA PNG, with the
PNG writer of the icon script (the head bar's buttons and logo come from
resources/pictures/pictures.table). Run from this folder; the output is
committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import png, shade  # noqa: E402

HEAD = (0x21, 0x27, 0x35)


def head_strip(path, width=872, height=65):
    def pixel(x, y):
        return shade(HEAD, 1.0 + 0.25 * (1.0 - y / height)) + (255,)
    png(path, width, height, pixel)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    head_strip("image/top.png")


if __name__ == "__main__":
    main()
