#!/usr/bin/env python3
"""Writes the main window's backgrounds (the foot bar's big buttons and time
strip, the tab strip, the no-camera bubble) as RGBA PNGs, and holds the PNG
writer the other picture scripts share; the window's symbols come from
resources/pictures/pictures.table. Run from this folder; the output is
committed.
"""
import os
import struct
import zlib

BLUE = (0x0D, 0xA5, 0xEF)
RED = (0xF2, 0x4B, 0x4B)
GREEN = (0x2B, 0xC0, 0x6A)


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



def main():
    # Foot bar: the big buttons and the time background.
    for base, color in (("blue_btn_202x60", BLUE), ("red_btn_202x60", RED), ("green_btn_202x60", GREEN)):
        for suffix, f in (("_normal", 1.0), ("_hover", 1.15), ("_pressed", 0.8)):
            png(base + suffix + ".png", 202, 60, lambda x, y, c=shade(color, f): c + (255,))
    for direction in (0, 1):
        def time_bg(x, y, d=direction):
            edge = x < 4 if d == 0 else x > 219
            return (0xE8, 0xF6, 0xFD, 255) if edge else (0, 0, 0, 0)
        png("icon_time_%d.png" % direction, 223, 60, time_bg)

    # Tab strip background and the no-camera bubble.
    png("../image/options_btn_bg.png", 325, 51,
        lambda x, y: (0xFF, 0xFF, 0xFF, 255) if y < 46 else (0, 0, 0, 0))
    png("../image/no_camera.png", 120, 27,
        lambda x, y: (0x33, 0x33, 0x33, 230) if y < 21 or abs(x - 60) < 27 - y else (0, 0, 0, 0))


if __name__ == "__main__":
    main()
