#!/usr/bin/env python3
"""Writes the main window's pictures (page column, tabs, foot bar, tool
buttons, mode entries, pickers, the definition arrow) as RGBA PNGs: flat
shapes in the window's palette, one colour per state. Run from this folder;
the output is committed.
"""
import math
import os
import struct
import zlib

BLUE = (0x0D, 0xA5, 0xEF)
RED = (0xF2, 0x4B, 0x4B)
GREEN = (0x2B, 0xC0, 0x6A)
GREY = (0x99, 0x99, 0x99)
LIGHT = (0xCC, 0xCC, 0xCC)
WHITE = (0xFF, 0xFF, 0xFF)
NAV = (0xBD, 0xC8, 0xE2)


def png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def glyph(kind, color, size):
    """A small symbol centred in a size x size square."""
    c = size / 2.0
    r = size * 0.38
    def pixel(x, y):
        dx, dy = x - c, y - c
        inside = False
        if kind == "circle":
            inside = dx * dx + dy * dy <= r * r
        elif kind == "ring":
            d = math.hypot(dx, dy)
            inside = r * 0.6 <= d <= r
        elif kind == "square":
            inside = abs(dx) <= r and abs(dy) <= r * 0.75
        elif kind == "frame":
            inside = abs(dx) <= r and abs(dy) <= r * 0.75 and not (abs(dx) < r * 0.7 and abs(dy) < r * 0.45)
        elif kind == "triangle":
            inside = -r <= dx <= r and abs(dy) <= (r - dx) * 0.5
        elif kind == "bars":
            inside = abs(dy) <= r and int((dx + r) / (r * 0.5)) % 2 == 0 and abs(dx) <= r
        elif kind == "cross":
            inside = (abs(dx - dy) < r * 0.3 or abs(dx + dy) < r * 0.3) and abs(dx) <= r and abs(dy) <= r
        elif kind == "arrow":
            inside = dy >= -r * 0.4 and abs(dx) <= (r * 0.9 - (dy + r * 0.4) * 1.6)
        return color + (255,) if inside else (0, 0, 0, 0)
    return pixel


def icon(name, kind, color, size=34):
    png(name, size, size, glyph(kind, color, size))


def state_set(base, kind, states):
    for suffix, color in states.items():
        icon(base + suffix + ".png", kind, color)


def main():
    # Page column and the options page's tabs.
    for base, kind in (("lz", "circle"), ("lb", "bars"), ("zubo", "cross"), ("factory", "square")):
        icon(base + "_normal.png", kind, NAV, 18)
        icon(base + "_selected.png", kind, WHITE, 18)
    for base, kind in (("vovizodi", "circle"), ("live", "triangle")):
        icon(base + "_normal.png", kind, GREY, 20)
        icon(base + "_selected.png", kind, BLUE, 20)

    # Foot bar: the big buttons, the sound buttons, the time background.
    for base, color in (("blue_btn_202x60", BLUE), ("red_btn_202x60", RED), ("green_btn_202x60", GREEN)):
        for suffix, f in (("_normal", 1.0), ("_hover", 1.15), ("_pressed", 0.8)):
            png(base + suffix + ".png", 202, 60, lambda x, y, c=shade(color, f): c + (255,))
    for base, kind in (("record_voice", "circle"), ("record_volume", "triangle")):
        icon(base + ".png", kind, BLUE, 24)
        icon(base + "_hover.png", kind, shade(BLUE, 1.2), 24)
        icon(base + "_close.png", "cross", GREY, 24)
        icon(base + "_close_hover.png", "cross", shade(GREY, 0.8), 24)
        icon(base + "_disabled.png", kind, LIGHT, 24)
    for direction in (0, 1):
        def time_bg(x, y, d=direction):
            edge = x < 4 if d == 0 else x > 219
            return (0xE8, 0xF6, 0xFD, 255) if edge else (0, 0, 0, 0)
        png("icon_time_%d.png" % direction, 223, 60, time_bg)

    # Tool buttons of the options page.
    tools = (("record_pic", "square"), ("record_text", "bars"), ("record_pip", "frame"),
             ("record_close_pip", "cross"), ("record_timer", "ring"), ("record_screensh", "frame"),
             ("record_teleprompter", "bars"), ("record_drawing_board", "triangle"),
             ("record_float_window", "square"))
    for base, kind in tools:
        state_set(base, kind, {"_normal": GREY, "_hover": BLUE, "_selected": shade(BLUE, 0.8), "_disabled": LIGHT})

    # Record-mode and audio-mode entries.
    modes = (("icon_fullscreen", "square"), ("icon_window", "frame"), ("icon_camera", "circle"),
             ("icon_recNone", "ring"), ("icon_microphone", "circle"), ("icon_system", "triangle"),
             ("icon_MICAndSystem", "bars"), ("icon_mute", "cross"))
    for base, kind in modes:
        for suffix, color in (("", GREY), ("_hover", BLUE), ("_disable", LIGHT)):
            icon(base + suffix + ".png", kind, color, 20)
    icon("setting.png", "ring", GREY, 20)

    # Leading pictures of the monitor and camera boxes.
    for base, kind in (("select_monitor", "frame"), ("select_camera", "circle")):
        for direction in (0, 1):
            icon("%s_%d.png" % (base, direction), kind, GREY, 26)

    # Tab strip background and the no-camera bubble.
    png("../image/options_btn_bg.png", 325, 51,
        lambda x, y: (0xFF, 0xFF, 0xFF, 255) if y < 46 else (0, 0, 0, 0))
    png("../image/no_camera.png", 120, 27,
        lambda x, y: (0x33, 0x33, 0x33, 230) if y < 21 or abs(x - 60) < 27 - y else (0, 0, 0, 0))

    # Drop-down arrow of the record-mode boxes.
    png("combobox_down_array.png", 10, 6,
        lambda x, y: GREY + (255,) if abs(x - 5) <= 5 - y * 0.83 else (0, 0, 0, 0))

    # Drop-down arrow of the definition button.
    for name, color in (("arrow_down_normal.png", NAV), ("arrow_down_pressed.png", BLUE)):
        png("../../tolvo/login/" + name, 10, 6,
            lambda x, y, c=color: c + (255,) if abs(x - 5) <= 5 - y * 0.83 else (0, 0, 0, 0))


if __name__ == "__main__":
    main()
