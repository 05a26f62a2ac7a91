#!/usr/bin/env python3
"""Writes the permission guide's page pictures (camera, microphone, screen,
accessibility) as RGBA PNGs: a light disc with the permission's symbol in the
application's blue. Run from anywhere; the output is committed.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "icon"))
from make_mainwindow_icons import png  # noqa: E402
from shapes import box, circle, cover  # noqa: E402

W, H = 240, 156
CX, CY = W / 2.0, H / 2.0
BLUE = (0x0D, 0xA5, 0xEF)
DISC = (0xE7, 0xF6, 0xFD)


def ring(x, y, cx, cy, r, w):
    return abs(math.hypot(x - cx, y - cy) - r) - w


def camera(x, y):
    body = max(box(x, y, CX - 8, CY, 30, 22, 6), -ring(x, y, CX - 8, CY, 10, 2.5))
    lens = box(x, y, CX + 32, CY, 10, 14, 2)
    return min(body, lens)


def microphone(x, y):
    head = box(x, y, CX, CY - 12, 11, 22, 11)
    cup = max(ring(x, y, CX, CY - 6, 20, 2.5), (CY - 6) - y)
    stem = box(x, y, CX, CY + 22, 2.5, 9)
    base = box(x, y, CX, CY + 32, 14, 2.5, 2)
    return min(head, cup, stem, base)


def screen(x, y):
    frame = box(x, y, CX, CY - 8, 40, 26, 4)
    inner = box(x, y, CX, CY - 8, 34, 20, 2)
    stand = min(box(x, y, CX, CY + 24, 4, 6), box(x, y, CX, CY + 31, 18, 2.5, 2))
    dot = circle(x, y, CX, CY - 8, 7)
    return min(max(frame, -inner), stand, dot)


def accessibility(x, y):
    head = circle(x, y, CX, CY - 28, 7)
    arms = box(x, y, CX, CY - 12, 30, 3, 3)
    torso = box(x, y, CX, CY + 2, 5, 16, 3)
    legs = min(segment(x, y, CX, CY + 14, CX - 14, CY + 40), segment(x, y, CX, CY + 14, CX + 14, CY + 40)) - 3.5
    return min(head, arms, torso, legs)


def segment(x, y, ax, ay, bx, by):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - t * dx, py - t * dy)


def picture(symbol):
    def pixel(x, y):
        disc = cover(circle(x, y, CX, CY, 70))
        a = cover(symbol(x, y))
        r, g, b = (int(DISC[i] * (1 - a) + BLUE[i] * a) for i in range(3))
        return (r, g, b, int(255 * max(disc, a)))
    return pixel


for name, symbol in (("camera", camera), ("audio", microphone), ("screen", screen), ("tools", accessibility)):
    png(os.path.join(here, name + ".png"), W, H, picture(symbol))
