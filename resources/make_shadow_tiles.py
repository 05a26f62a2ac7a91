#!/usr/bin/env python3
"""Draws the shadow tiles of the frameless frames and shadow dialogs.

Three sets of eight: the frames' (KORFrame), the older family's (IFrame and the
white shadow dialogs) and the dark shadow dialog's. Each frame scales a tile into
its band of the window edge, so the tiles only need to fade from a soft dark at
the body's side to fully transparent at the window's outer edge. Run from any
folder; the PNGs are written under this file's folder. Pure Python (zlib), so no
imaging package is needed.
"""
import math
import os
import struct
import zlib

SIZE = 12          # pixels of one tile side; the frame scales it to its margin
MAX_ALPHA = 70     # darkest shadow, right at the body (the dark set: DARK_ALPHA)
DARK_ALPHA = 120
SHADE = (3, 3, 3)  # the shadow's colour, as the frame's corner colour


def alpha_at(distance, darkest):
    """distance 0 at the body, 1 at the outer edge; a soft quadratic fall-off."""
    d = min(max(distance, 0.0), 1.0)
    return int(round(darkest * (1.0 - d) ** 2))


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


def tile(distance, darkest):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row.extend(SHADE + (alpha_at(distance(x + 0.5, y + 0.5) / SIZE, darkest),))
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
    # (folder, file name of each role, darkest alpha)
    sets = [
        ("vovizodi/blue/frame/shadow", {n: n for n in tiles}, MAX_ALPHA),
        ("shadow", {n: n for n in tiles}, MAX_ALPHA),
        ("icon", {"left": "lb_left", "right": "lb_right", "top": "lb_top", "bottom": "lb_bottom",
                  "top_left": "lb_left_top", "top_right": "lb_right_top",
                  "bottom_left": "lb_left_bottom", "bottom_right": "lb_right_bottom"}, DARK_ALPHA),
    ]
    for folder, names, darkest in sets:
        out = os.path.join(here, folder)
        os.makedirs(out, exist_ok=True)
        for role, distance in tiles.items():
            write_png(os.path.join(out, names[role] + ".png"), tile(distance, darkest))


if __name__ == "__main__":
    main()
