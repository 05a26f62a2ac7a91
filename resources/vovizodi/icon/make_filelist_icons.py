#!/usr/bin/env python3
"""Writes the file list's pictures (row buttons, the folder bar's buttons, the
more button's arrow, the two tabs) as RGBA PNGs with the shapes and palette
of the main window's pictures. Run from this folder; the output is committed.
"""
from make_mainwindow_icons import BLUE, GREY, glyph, png, shade

DARK = (0x66, 0x66, 0x66)


def main():
    # Row buttons: rename, play, reveal; normal, hover and pressed.
    for base, kind in (("edit", "frame"), ("play", "triangle"), ("dir", "square")):
        for suffix, color in (("_normal", DARK), ("_hover", BLUE), ("_pressed", shade(BLUE, 0.8))):
            png(base + suffix + ".png", 16, 16, glyph(kind, color, 16))
    # The folder bar: set and open the folder.
    png("edit_romal.png", 16, 16, glyph("frame", BLUE, 16))
    png("check_romal.png", 16, 16, glyph("square", BLUE, 16))
    # The more button's menu arrow.
    for suffix, color in (("_romal", BLUE), ("_hover", shade(BLUE, 1.15)), ("_pressed", shade(BLUE, 0.8))):
        png("more" + suffix + ".png", 10, 10, glyph("arrow", color, 10))
    # The page's tabs.
    for base, kind in (("video", "triangle"), ("picture", "square")):
        png(base + "_normal.png", 20, 20, glyph(kind, GREY, 20))
        png(base + "_selected.png", 20, 20, glyph(kind, BLUE, 20))


if __name__ == "__main__":
    main()
