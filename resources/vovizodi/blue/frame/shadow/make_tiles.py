#!/usr/bin/env python3
"""Draws the eight shadow tiles of the frameless frames (KORFrame).

The frame scales each tile into its band of the window edge, so the tiles only
need to fade from a soft dark at the body's side to fully transparent at the
window's outer edge. Run from any folder; the PNGs are written beside this file.
Pure Python (zlib), so no imaging package is needed.
"""
import math
import os
import struct
import zlib

SIZE = 12          # pixels of one tile side; the frame scales it to its margin
MAX_ALPHA = 70     # darkest shadow, right at the body
SHADE = (3, 3, 3)  # the shadow's colour, as the frame's corner colour


def alpha_at(distance):
    """distance 0 at the body, 1 at the outer edge; a soft quadratic fall-off."""
    d = min(max(distance, 0.0), 1.0)
    return int(round(MAX_ALPHA * (1.0 - d) ** 2))


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def tile(distance):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row.extend(SHADE + (alpha_at(distance(x + 0.5, y + 0.5) / SIZE),))
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    s = float(SIZE)
    tiles = {
        # Edges: the body lies on the named side's opposite edge of the tile.
        "left": lambda x, y: s - x,
        "right": lambda x, y: x,
        "top": lambda x, y: s - y,
        "bottom": lambda x, y: y,
        # Corners: distance from the tile corner that touches the body.
        "top_left": lambda x, y: math.hypot(s - x, s - y),
        "top_right": lambda x, y: math.hypot(x, s - y),
        "bottom_left": lambda x, y: math.hypot(s - x, y),
        "bottom_right": lambda x, y: math.hypot(x, y),
    }
    for name, distance in tiles.items():
        write_png(os.path.join(here, name + ".png"), tile(distance))


if __name__ == "__main__":
    main()
