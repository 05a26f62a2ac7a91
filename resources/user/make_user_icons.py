#!/usr/bin/env python3
"""Writes the account widget's default avatar: a 32 x 32 RGBA PNG, a grey
disc with a light head-and-shoulders figure. Run from this folder; the output
is committed.
"""
import math
import struct
import zlib

DISC = (0x5A, 0x66, 0x80)
FIGURE = (0xBD, 0xC8, 0xE2)
SIZE = 32


def coverage(inside, x, y, samples=4):
    """Share of a pixel's sub-samples for which inside(x, y) holds."""
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                hits += 1
    return hits / float(samples * samples)


def disc(px, py):
    c = SIZE / 2.0
    return math.hypot(px - c, py - c) <= c - 0.5


def figure(px, py):
    c = SIZE / 2.0
    head = math.hypot(px - c, py - 12.5) <= 5.5
    body = math.hypot((px - c) / 10.0, (py - 29.0) / 9.0) <= 1.0
    return disc(px, py) and (head or body)


def main():
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            a = coverage(disc, x, y)
            f = coverage(figure, x, y)
            if a == 0:
                raw += bytes((0, 0, 0, 0))
                continue
            t = f / a
            rgb = tuple(int(round(d * (1 - t) + g * t)) for d, g in zip(DISC, FIGURE))
            raw += bytes(rgb + (int(round(a * 255)),))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open("default_user_icon.png", "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
