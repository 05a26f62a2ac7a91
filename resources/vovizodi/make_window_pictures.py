#!/usr/bin/env python3
"""Writes the window backgrounds and marks that are not symbols of the icon
font, as RGBA PNGs, with the PNG writer of the icon script: the main window's
head-bar strip, the login window's header and QQ mark, and the user popup's
head (the windows' symbols come from resources/pictures/pictures.table).
Run from this folder; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon"))
from make_mainwindow_icons import png, shade  # noqa: E402

HEAD = (0x21, 0x27, 0x35)
BLUE = (0x0D, 0xA5, 0xEF)
LIGHT_BLUE = (0x3D, 0xB7, 0xF2)
# Samples per pixel side for the drawn shapes' edges.
SAMPLES = 4


def head_strip(path, width=872, height=65):
    def pixel(x, y):
        return shade(HEAD, 1.0 + 0.25 * (1.0 - y / height)) + (255,)
    png(path, width, height, pixel)


def over(dst, src):
    """src over dst, both straight RGBA with alpha 0..1."""
    sa, da = src[3], dst[3]
    a = sa + da * (1 - sa)
    if a == 0:
        return (0, 0, 0, 0)
    return tuple((src[i] * sa + dst[i] * da * (1 - sa)) / a for i in range(3)) + (a,)


def antialiased(width, height, colour_at):
    """A pixel function averaging colour_at(x, y) -> RGBA(0..1 alpha) over
    SAMPLES x SAMPLES points of each pixel."""
    def pixel(px, py):
        acc = [0.0, 0.0, 0.0, 0.0]
        for i in range(SAMPLES):
            for j in range(SAMPLES):
                x = px - 0.5 + (i + 0.5) / SAMPLES
                y = py - 0.5 + (j + 0.5) / SAMPLES
                c = colour_at(x, y)
                acc[0] += c[0] * c[3]
                acc[1] += c[1] * c[3]
                acc[2] += c[2] * c[3]
                acc[3] += c[3]
        n = SAMPLES * SAMPLES
        a = acc[3] / n
        if a == 0:
            return (0, 0, 0, 0)
        return (int(acc[0] / acc[3] + 0.5), int(acc[1] / acc[3] + 0.5), int(acc[2] / acc[3] + 0.5), int(a * 255 + 0.5))
    return pixel


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


HAZE_END = 124


def login_header(path, width=348, height=193, radius=4):
    """The top of the login and sign-up pages: a blue band with a soft lower
    edge behind the close button and logo, fading out above the tabs. Its top
    corners follow the window body's 4 px rounding."""
    def edge(x):
        return 78 + 12 * math.sin(math.pi * x / width)

    def colour_at(x, y):
        # Outside the rounded top corners.
        if y < radius and (x < radius or x > width - radius):
            cx = radius if x < radius else width - radius
            if math.hypot(x - cx, y - radius) > radius:
                return (0, 0, 0, 0)
        if y <= edge(x):
            t = y / edge(x)
            c = tuple(BLUE[i] + (LIGHT_BLUE[i] - BLUE[i]) * t for i in range(3)) + (1.0,)
            # Two faint light circles give the band some depth.
            for cx, cy, r, a in ((300, 8, 70, 0.10), (40, 96, 60, 0.08)):
                if math.hypot(x - cx, y - cy) <= r:
                    c = over(c, (255, 255, 255, a))
            return c
        # Under the band: a light blue haze behind the tabs that has faded
        # out where the pages' white begins (y 126).
        fade = max(0.0, 1.0 - (y - edge(x)) / (HAZE_END - edge(x)))
        return BLUE + (0.06 * fade ** 2,)

    png(path, width, height, antialiased(width, height, colour_at))


def qq_mark(path, disc, size=22):
    """A penguin on a round badge, the size of the other sign-in badges."""
    s = size / 22.0
    white = (255, 255, 255, 1.0)
    black = (0x1A, 0x1A, 0x1A, 1.0)
    orange = (0xFF, 0xB3, 0x1A, 1.0)
    red = (0xF2, 0x3B, 0x3B, 1.0)
    shapes = [
        (disc + (1.0,), (11, 11, 11, 11)),
        (orange, (8.3, 18.0, 2.3, 1.1)),
        (orange, (13.7, 18.0, 2.3, 1.1)),
        (black, (11, 12.0, 5.2, 6.6)),
        (white, (11, 14.2, 3.6, 4.0)),
        (red, (11, 11.4, 4.6, 0.9)),
        (white, (9.4, 8.2, 1.3, 1.5)),
        (white, (12.6, 8.2, 1.3, 1.5)),
        (black, (9.7, 8.4, 0.6, 0.8)),
        (black, (12.3, 8.4, 0.6, 0.8)),
        (orange, (11, 10.0, 1.7, 0.8)),
    ]

    def colour_at(x, y):
        c = (0, 0, 0, 0)
        for colour, (cx, cy, rx, ry) in shapes:
            if in_ellipse(x, y, cx * s, cy * s, rx * s, ry * s):
                c = over(c, colour)
        return c

    png(path, size, size, antialiased(size, size, colour_at))


PALE_BLUE = (0xDD, 0xF2, 0xFD)
WHITE = (0xFF, 0xFF, 0xFF)


def user_popup_head(path, width=250, height=60, radius=4):
    """The head of the avatar popup, behind the picture and the nickname: a
    pale blue that fades into the popup's white body above the buttons, with
    two faint circles on the right. Its top corners follow the popup's 4 px
    rounding; the popup's shadow margin (3 px) lies outside it."""
    def colour_at(x, y):
        if y < radius and (x < radius or x > width - radius):
            cx = radius if x < radius else width - radius
            if math.hypot(x - cx, y - radius) > radius:
                return (0, 0, 0, 0)
        t = min(1.0, max(0.0, y / height)) ** 1.5
        c = tuple(PALE_BLUE[i] + (WHITE[i] - PALE_BLUE[i]) * t for i in range(3)) + (1.0,)
        for cx, cy, r, a in ((222, 6, 44, 0.10), (176, 44, 26, 0.07)):
            if math.hypot(x - cx, y - cy) <= r:
                c = over(c, BLUE + (a * (1.0 - t),))
        return c

    png(path, width, height, antialiased(width, height, colour_at))


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    head_strip("image/top.png")
    login_header("blue/login_register/login_bg.png")
    qq_mark("blue/login_register/qq.png", (0x12, 0xB7, 0xF5))
    qq_mark("blue/login_register/qq_hover.png", (0x45, 0xC9, 0xF8))
    user_popup_head("../user/bg_userinfo.png")


if __name__ == "__main__":
    main()
