"""Signed-distance shapes for the picture scripts: a shape is a distance
(negative inside) at a pixel centre, and cover() turns it into a pixel's
coverage, so edges come out one pixel soft at any size.
"""
import math


def cover(d):
    """Coverage of a shape at signed distance d (negative inside)."""
    return max(0.0, min(1.0, 0.5 - d))


def box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def stroke(x, y, ax, ay, bx, by, w):
    """A line from (ax, ay) to (bx, by), w pixels to each side."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - w


def layers(*shapes):
    """Paints (distance, colour) pairs over each other, later ones on top."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for dist, colour in shapes:
            c = cover(dist(x, y))
            if c <= 0:
                continue
            r, g, b = (v * (1 - c) + colour[i] * c for i, v in enumerate((r, g, b)))
            a = a * (1 - c) + c
        return (int(r), int(g), int(b), int(255 * a))
    return pixel
