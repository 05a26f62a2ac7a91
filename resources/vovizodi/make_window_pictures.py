#!/usr/bin/env python3
"""Writes the main window's head-bar pictures (background strip, logo,
minimise, close and main-menu buttons) and the blue hover looks of the sound
buttons as RGBA PNGs, with the PNG writer and symbols of the icon script.
Run from this folder; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import BLUE, GREY, NAV, RED, WHITE, glyph, png, shade  # noqa: E402

HEAD = (0x21, 0x27, 0x35)


def head_strip(path, width=872, height=65):
    def pixel(x, y):
        return shade(HEAD, 1.0 + 0.25 * (1.0 - y / height)) + (255,)
    png(path, width, height, pixel)


def logo(path, color):
    c, r = 14.0, 11.0
    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d <= r and not (abs(x - c) < 4 and abs(y - c) < 4):
            return color + (255,)
        return (0, 0, 0, 0)
    png(path, 28, 28, pixel)


def line_button(path, color, kind):
    size = 14
    def pixel(x, y):
        dx, dy = x - size / 2.0, y - size / 2.0
        if kind == "dash":
            inside = abs(dy) <= 1.0 and abs(dx) <= 5.0
        elif kind == "cross":
            inside = (abs(dx - dy) <= 1.2 or abs(dx + dy) <= 1.2) and abs(dx) <= 5.0
        else:  # menu: three bars
            inside = abs(dx) <= 5.0 and any(abs(dy - o) <= 0.8 for o in (-4, 0, 4))
        return color + (255,) if inside else (0, 0, 0, 0)
    png(path, size, size, pixel)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    head_strip("image/top.png")
    logo("../logo/homePagelogo.png", WHITE)
    logo("../logo/homePagelogo_hover.png", (0xB1, 0xC4, 0xEE))
    for state, color in (("normal", WHITE), ("hover", NAV), ("pressed", GREY)):
        line_button("icon/min_%s.png" % state, color, "dash")
    for name, color in (("close_norma", WHITE), ("close_hover", RED), ("close_clicked", shade(RED, 0.7))):
        line_button("icon/%s.png" % name, color, "cross")
    line_button("icon/mainMenu.png", WHITE, "menu")
    line_button("icon/mainMenu_hover.png", NAV, "menu")
    for name, kind in (("record_volume_hover", "triangle"), ("record_mute_hover", "cross"),
                       ("record_no_voice_hover", "cross"), ("record_voice_hover", "circle")):
        size = 24
        symbol = glyph(kind, BLUE, size)
        png("blue/%s.png" % name, size, size, symbol)


if __name__ == "__main__":
    main()
