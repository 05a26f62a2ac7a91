#!/usr/bin/env python3
"""Writes the notice dialogs' pictures as RGBA PNGs: the about icon at 60 px
and the sound-driver icon (start-at-login and sound tips), the support card's
headset, mail and copy pictures. Flat shapes in the application's palette.
Run from anywhere; the output is committed.
"""
import os
import sys

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "icon"))
from make_mainwindow_icons import png  # noqa: E402
from shapes import box, circle, layers  # noqa: E402

BLUE = (0x0D, 0xA5, 0xEF)
RED = (0xF2, 0x4B, 0x4B)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0x99, 0x99, 0x99)
DARK = (0x66, 0x66, 0x66)


def about_icon(size):
    s = size / 128.0
    c = size / 2.0
    return layers((lambda x, y: box(x, y, c, c, 60 * s, 60 * s, 16 * s), BLUE),
                  (lambda x, y: abs(circle(x, y, c, c, 34 * s)) - 4 * s, WHITE),
                  (lambda x, y: circle(x, y, c, c, 20 * s), RED))


def sound_icon(x, y):
    # A speaker with two waves, 60 x 60.
    body = box(x, y, 20, 30, 6, 8, 1)
    cone = max(abs(y - 30) - (x - 14) * 0.9 - 2, x - 34, 22 - x)
    speaker = min(body, cone)
    wave1 = max(abs(circle(x, y, 30, 30, 12)) - 2, 32 - x)
    wave2 = max(abs(circle(x, y, 30, 30, 20)) - 2, 32 - x, abs(y - 30) - 16)
    return layers((lambda px, py: circle(px, py, 30, 30, 29), (0xE7, 0xF6, 0xFD)),
                  (lambda px, py: min(speaker, wave1, wave2), BLUE))(x, y)


def headset(x, y):
    # The support logo: a headset, 72 high, centred in the card's 436 width
    # by the label itself, so the picture is 72 x 72.
    arc = max(abs(circle(x, y, 36, 40, 24)) - 3, y - 40)
    cups = min(box(x, y, 12, 46, 5, 9, 3), box(x, y, 60, 46, 5, 9, 3))
    mic = max(abs(circle(x, y, 44, 52, 16)) - 1.5, 52 - y, x - 44)
    tip = circle(x, y, 44, 68, 3)
    return layers((lambda px, py: min(arc, cups, mic, tip), BLUE))(x, y)


def mail(colour):
    def shape(x, y):
        frame = max(box(x, y, 10.5, 7.5, 9.5, 6.5, 1.5), -box(x, y, 10.5, 7.5, 8, 5, 0.5))
        flap = abs((8.5 - y) - abs(x - 10.5) * 0.7) - 0.8
        return min(frame, max(flap, box(x, y, 10.5, 7.5, 8.5, 5.5)))
    return layers((shape, colour))


def copy_icon(colour):
    def shape(x, y):
        back = max(box(x, y, 4, 4.5, 3.5, 4, 0.5), -box(x, y, 4, 4.5, 2.3, 2.8))
        front = box(x, y, 6.5, 7.5, 3.5, 4, 0.5)
        return min(max(back, -box(x, y, 6.5, 7.5, 4.3, 4.8)), max(front, -box(x, y, 6.5, 7.5, 2.3, 2.8)))
    return layers((shape, colour))


png(os.path.join(here, "about", "icon_60x60.png"), 60, 60, about_icon(60))
png(os.path.join(here, "about", "sound.png"), 60, 60, sound_icon)
png(os.path.join(here, "service", "service.png"), 72, 72, headset)
png(os.path.join(here, "service", "e-mail.png"), 21, 15, mail(GREY))
png(os.path.join(here, "service", "copy_normal.png"), 10, 12, copy_icon(GREY))
png(os.path.join(here, "service", "copy_hover.png"), 10, 12, copy_icon(BLUE))
png(os.path.join(here, "service", "copy_pressed.png"), 10, 12, copy_icon(DARK))
