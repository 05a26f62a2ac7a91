#!/usr/bin/env python3
"""Writes the pictures of the window-capture picker, the teleprompter, the
webcam window and the companion pages (the loading box's picture comes from
make_live_pictures.py) as RGBA PNGs: flat shapes in the application's palette. Run
from this folder; the output is committed.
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
GREY = (0x99, 0x99, 0x99)


def cover(d, width=1.0):
    """Alpha of a stroke at distance d from its centre line."""
    return max(0.0, min(1.0, width - abs(d) + 0.5))


def rgba(c, a):
    return (*c, int(max(0.0, min(1.0, a)) * 255))


def help_icon(x, y):
    # A grey ring with a question mark, 16 x 16.
    r = math.hypot(x - 8, y - 8)
    a = cover(r - 6.5, 0.6)
    # The hook of the mark: an arc above, a stem and a dot.
    hook = math.hypot(x - 8, y - 6.2)
    if y < 7.0 and cover(hook - 2.0, 0.5) > a:
        a = cover(hook - 2.0, 0.5) if (x > 6.0 or y < 6.0) else a
    if 7.0 <= y <= 9.5:
        a = max(a, cover(x - 8, 0.6))
    a = max(a, cover(math.hypot(x - 8, y - 11.5) - 0.4, 0.6))
    return rgba(GREY, a)


def eye(slashed):
    def pixel(x, y):
        # An eye outline (two arcs) with a pupil, 24 x 24; slashed when hidden.
        dx, dy = x - 12, y - 12
        upper = -math.sqrt(max(0.0, 1 - (dx / 8.0) ** 2)) * 5.0
        lower = -upper
        a = 0.0
        if abs(dx) <= 8:
            a = max(cover(dy - upper, 0.6), cover(dy - lower, 0.6))
        a = max(a, 1.0 if math.hypot(dx, dy) <= 2.5 else 0.0)
        if slashed:
            a = max(a, cover((dx + dy) / math.sqrt(2), 0.7) if abs(dx) <= 8 else 0.0)
        return rgba(GREY, a)

    return pixel


def font_size(x, y):
    # A large and a small "T", 24 x 24.
    a = 0.0
    if 5 <= y <= 6.5 and 4 <= x <= 13:
        a = 1.0
    if 5 <= y <= 19 and 7.8 <= x <= 9.2:
        a = 1.0
    if 10 <= y <= 11.2 and 14 <= x <= 20:
        a = 1.0
    if 10 <= y <= 19 and 16.4 <= x <= 17.6:
        a = 1.0
    return rgba(GREY, a)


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


def segment(x, y, ax, ay, bx, by):
    """Distance from (x, y) to the segment a-b."""
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / float(vx * vx + vy * vy)))
    return math.hypot(x - ax - t * vx, y - ay - t * vy)


def camera_icon(kind, color):
    def pixel(x, y):
        # White line symbols on the webcam window's dark bar, 20 x 20.
        dx, dy = x - 10, y - 10
        a = 0.0
        if kind == "shape":
            # A circle beside a square.
            a = max(cover(math.hypot(x - 7, y - 10) - 4.0, 0.7),
                    cover(max(abs(x - 14.5), abs(y - 10)) - 3.5, 0.7) if x > 10.5 else 0.0)
        elif kind == "rotate":
            # Three quarters of a ring with an arrow head at its end.
            r = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            if angle > -math.pi / 2 or angle < -math.pi + 0.01:
                a = cover(r - 6.0, 0.7)
            if 10 <= x <= 14 and abs(y - 4) <= (x - 10) * 0.9:
                a = max(a, 1.0)
        elif kind == "mirror":
            # Two triangles facing a dashed axis.
            if abs(dx) < 0.8 and int(y) % 3 != 2 and 3 <= y <= 17:
                a = 1.0
            for side in (-1, 1):
                sx = dx * side
                if 2.5 <= sx <= 8 and abs(dy) <= (8 - sx) * 0.8:
                    a = max(a, 1.0 if side < 0 else 0.6)
        elif kind == "property":
            # Three sliders.
            for row in (5, 10, 15):
                a = max(a, cover(y - row, 0.5) if 3 <= x <= 17 else 0.0)
                knob = 7 if row == 10 else 13
                a = max(a, 1.0 if math.hypot(x - knob, y - row) <= 1.8 else 0.0)
        elif kind == "close":
            # A cross.
            a = max(cover(segment(x, y, 5, 5, 15, 15), 0.8), cover(segment(x, y, 15, 5, 5, 15), 0.8))
        return rgba(color, a)

    return pixel


for _kind in ("shape", "rotate", "mirror", "property", "close"):
    png("blue/camera/camera_%s.png" % _kind, 20, 20, camera_icon(_kind, WHITE))
    png("blue/camera/camera_%s_hover.png" % _kind, 20, 20, camera_icon(_kind, HOVER))
png("icon/capture_help.png", 16, 16, help_icon)
png("icon/win_view.png", 24, 24, eye(False))
png("icon/win_hide.png", 24, 24, eye(True))
png("icon/font_size_settings.png", 24, 24, font_size)
png("editor/background.png", 752, 394, background(BLUE))
png("editor/factory_background.png", 752, 394, background(DEEP))
png("editor/info.png", 247, 104, info)


# --- The region frame's toolbar buttons ------------------------------------
# 20 x 20 symbols on the dark toolbar (#212735), one per button and state.
# The style sheet swaps the names: "_checked" is shown while the button is
# not checked, "_unchecked" while it is.

NAV = (0xBD, 0xC8, 0xE2)
WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xF2, 0x4B, 0x4B)
SIDE = 20


def supersampled(color, inside, n=4):
    def pixel(x, y):
        x0, y0 = x - 0.5, y - 0.5
        hits = sum(1 for i in range(n) for j in range(n) if inside(x0 + (i + 0.5) / n, y0 + (j + 0.5) / n))
        return rgba(color, hits / float(n * n))

    return pixel


def box(x, y, l, t, r, b):
    return l <= x <= r and t <= y <= b


def segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2.0


def corners(inward):
    # Four L-shaped brackets: at the corners opening inwards (full screen), or
    # near the middle opening outwards (leave full screen).
    def inside(x, y):
        c = 2.5 if inward else 6.5
        arm = 4.0 if inward else -4.0
        for sx in (-1, 1):
            for sy in (-1, 1):
                cx, cy = 10 + sx * c, 10 + sy * c
                if segment(x, y, cx, cy, cx + sx * arm, cy, 1.8) or segment(x, y, cx, cy, cx, cy + sy * arm, 1.8):
                    return True
        return False

    return inside


def padlock(closed):
    def inside(x, y):
        if box(x, y, 4.5, 9, 15.5, 17):
            return not (math.hypot(x - 10, y - 12.5) <= 1.3 or box(x, y, 9.4, 12.5, 10.6, 15))
        # The shackle: an arch above the body, open on the right when unlocked.
        d = math.hypot(x - 10, y - 7)
        if y <= 7 and 2.6 <= d <= 4.2:
            return True
        if 5.8 <= x <= 7.4 and 7 <= y <= 9:
            return True
        if 12.6 <= x <= 14.2 and 7 <= y <= 9:
            return closed
        return False

    return inside


def record_dot(x, y):
    return math.hypot(x - 10, y - 10) <= 6


def stop_square(x, y):
    return box(x, y, 5, 5, 15, 15)


def pause_bars(x, y):
    return box(x, y, 5.5, 4.5, 8.5, 15.5) or box(x, y, 11.5, 4.5, 14.5, 15.5)


def play_triangle(x, y):
    # Pointing right, its tip at the middle of the right side.
    return x >= 6 and abs(y - 10) <= (15.5 - x) * 0.62


def camera(x, y):
    if not (box(x, y, 3, 6.5, 17, 16) or box(x, y, 7, 4, 13, 6.5)):
        return False
    return not (1.8 <= math.hypot(x - 10, y - 11.2) <= 3.2)


def pen(x, y):
    # A pencil from the lower left up to the right, and its tip.
    return segment(x, y, 7.5, 12.5, 15.5, 4.5, 3.4) or segment(x, y, 4.5, 15.5, 6.0, 14.0, 1.8)


def toolbar_pictures():
    # Per look: the colour while unchecked, and while checked.
    looks = {
        "plain": (NAV, BLUE),
        "hover": (WHITE, (0x45, 0xBA, 0xF5)),
        "pressed": (BLUE, DEEP),
    }
    shapes = {
        "record": (record_dot, stop_square),
        "full": (corners(False), corners(True)),
        "fixed": (padlock(False), padlock(True)),
        "pause": (pause_bars, play_triangle),
        "snapshot": (camera, camera),
        "drawing": (pen, pen),
    }
    suffixes = {"plain": "", "hover": "_hover", "pressed": "_pressed"}
    for name, (idle, checked) in shapes.items():
        for look, (idle_color, checked_color) in looks.items():
            if name == "record":
                idle_color = {"plain": RED, "hover": (0xF7, 0x7A, 0x7A), "pressed": (0xC2, 0x3C, 0x3C)}[look]
                checked_color = idle_color
            suffix = suffixes[look]
            png("redframe/%s_checked%s.png" % (name, suffix), SIDE, SIDE, supersampled(idle_color, idle))
            png("redframe/%s_unchecked%s.png" % (name, suffix), SIDE, SIDE, supersampled(checked_color, checked))


def size_arrows():
    # The size button's arrow: down while the menu is closed, up while open.
    def arrow(up):
        def inside(x, y):
            d = (y - 7.5) if up else (12.5 - y)
            return 0 <= d <= 5 and abs(x - 10) <= d * 0.8

        return inside

    png("blue/vovizodi/arrow.png", SIDE, SIDE, supersampled(NAV, arrow(False)))
    png("blue/vovizodi/arrow_hover.png", SIDE, SIDE, supersampled(WHITE, arrow(False)))
    png("blue/vovizodi/arrow_up.png", SIDE, SIDE, supersampled(NAV, arrow(True)))
    png("blue/vovizodi/arrow_up_hover.png", SIDE, SIDE, supersampled(WHITE, arrow(True)))


toolbar_pictures()
size_arrows()
