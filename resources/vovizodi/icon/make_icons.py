#!/usr/bin/env python3
"""Writes the step-button arrows of the time editors and the on/off switch
pictures of the scheduled-recording dialog as RGBA PNGs, drawn with 4x4
supersampling. Run from this folder; the output is committed.
"""
import struct
import zlib

SS = 4


def png(name, width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    r, g, b, a = pixel(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                row += bytes([int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(a * 255)])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(data)


def hexrgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def arrow(up, colour):
    rgb = hexrgb(colour)

    def pixel(x, y):
        # A small triangle, 7 px wide and 4 px high, centred in 19 x 13.
        cx, top, bottom = 9.5, 4.5, 8.5
        t = (y - top) / (bottom - top)
        if not 0.0 <= t <= 1.0:
            return (0, 0, 0, 0)
        half = 3.5 * (t if up else 1.0 - t)
        return (*rgb, 1.0) if abs(x - cx) <= half else (0, 0, 0, 0)

    return pixel


def switch(on, hover):
    track = hexrgb("#13C8FF" if hover else "#0DA5EF") if on else hexrgb("#B8B8B8" if hover else "#D2D2D2")

    def pixel(x, y):
        w, h, r = 32.0, 18.0, 9.0
        cx = min(max(x, r), w - r)
        if (x - cx) ** 2 + (y - r) ** 2 > r * r:
            return (0, 0, 0, 0)
        knob = w - r if on else r
        if (x - knob) ** 2 + (y - r) ** 2 <= 7.0 ** 2:
            return (255, 255, 255, 1.0)
        return (*track, 1.0)

    return pixel


png("up.png", 19, 13, arrow(True, "#999999"))
png("up_click.png", 19, 13, arrow(True, "#0DA5EF"))
png("down.png", 19, 13, arrow(False, "#999999"))
png("down_click.png", 19, 13, arrow(False, "#0DA5EF"))
png("switch_unchecked.png", 32, 18, switch(False, False))
png("switch_unchecked_hover.png", 32, 18, switch(False, True))
png("switch_checked.png", 32, 18, switch(True, False))
png("switch_checked_hover.png", 32, 18, switch(True, True))
