#!/usr/bin/env python3
"""Writes the live-streaming pictures of the main window as RGBA PNGs, with
the PNG writer of the icon script: the busy box's turning arc and the three
frames of the on-air mark in its four button states (the result box's pictures
come from resources/pictures/pictures.table). Run from this folder; the output is
committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import BLUE, png  # noqa: E402

LIVE_RED = (0xEF, 0x50, 0x50)
LIVE_HOVER = (0xFD, 0x6B, 0x6B)
LIVE_PRESSED = (0xD8, 0x46, 0x46)


def coverage(inside, x, y, samples=3):
    """Antialiasing: the share of sub-samples of the pixel inside the shape."""
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x - 0.5 + (i + 0.5) / samples, y - 0.5 + (j + 0.5) / samples):
                hits += 1
    return hits / float(samples * samples)


def paint(path, width, height, layers):
    """layers: (inside(x, y), colour, alpha) painted in order over transparency."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for inside, colour, alpha in layers:
            c = coverage(inside, x, y) * alpha
            if c <= 0.0:
                continue
            out = c + a * (1.0 - c)
            r = (colour[0] * c + r * a * (1.0 - c)) / out
            g = (colour[1] * c + g * a * (1.0 - c)) / out
            b = (colour[2] * c + b * a * (1.0 - c)) / out
            a = out
        return (int(r), int(g), int(b), int(round(a * 255)))
    png(path, width, height, pixel)


def loading(path, size=40):
    """A three-quarter ring whose tail fades: turned by the busy box."""
    c = size / 2.0
    outer, inner = size * 0.45, size * 0.33
    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if not (inner <= d <= outer):
            return (0, 0, 0, 0)
        # Angle from the head of the arc, clockwise: 0 at the head, 1 at the tail.
        t = ((math.atan2(y - c, x - c) + math.pi / 2.0) % (2 * math.pi)) / (2 * math.pi)
        if t > 0.8:
            return (0, 0, 0, 0)
        return BLUE + (int(255 * (1.0 - t / 0.8 * 0.85)),)
    png(path, size, size, pixel)



def on_air(path, colour, frame, alpha=1.0, width=20, height=26):
    """A dot with frame + 1 waves to its right: the on-air mark of the live button."""
    cx, cy = 8.0, height / 2.0
    def dot(x, y):
        return math.hypot(x - cx, y - cy) <= 2.6
    def waves(x, y):
        d = math.hypot(x - cx, y - cy)
        right = x > cx and abs(y - cy) < (x - cx) * 1.2
        return right and any(abs(d - (4.8 + 3.2 * i)) <= 0.8 for i in range(frame + 1))
    paint(path, width, height, [(dot, colour, alpha), (waves, colour, alpha)])


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    loading("image/loading.png")
    for frame in range(3):
        suffix = "" if frame == 0 else "_%d" % (frame + 1)
        on_air("blue/record_live_ing%s.png" % suffix, LIVE_RED, frame)
        on_air("blue/record_live_ing_hover%s.png" % suffix, LIVE_HOVER, frame)
        on_air("blue/record_live_ing_clicked%s.png" % suffix, LIVE_PRESSED, frame)
        on_air("blue/record_live_ing_disable%s.png" % suffix, LIVE_RED, frame, alpha=0.5)


if __name__ == "__main__":
    main()
