#!/usr/bin/env python3
"""Draws the widgets' brushes into content/Textures/UI/: white shapes with soft edges, tinted by the
widgets, drawn as boxes (corners kept, edges and middle stretched).

    python3 tools/make_ui_textures.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_textures import write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "Textures", "UI")


def rounded_box_distance(x, y, size, radius):
    """Signed distance from (x, y) to a square of side `size` with rounded corners (negative inside)."""
    half = size / 2.0
    qx = abs(x - half) - (half - radius)
    qy = abs(y - half) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def draw(name, size, alpha_of_distance):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            a = alpha_of_distance(px + 0.5, py + 0.5)
            row += bytes((255, 255, 255, max(0, min(255, round(a * 255)))))
        rows.append(row)
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, name), size, size, rows)


def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))


def main():
    # A filled panel: 48 px with corners of 16 px; drawn with a margin of 20.
    draw("T_Panel.png", 48, lambda x, y: coverage(rounded_box_distance(x, y, 48, 16)))
    # A frame: a 6 px ring along a rounded square of 64 px, clear inside; margin 24.
    draw("T_Frame.png", 64,
         lambda x, y: coverage(abs(rounded_box_distance(x, y, 64, 22) + 3.0) - 3.0))
    # A disc for the medal marks.
    draw("T_Disc.png", 32, lambda x, y: coverage(math.hypot(x - 16, y - 16) - 15))


if __name__ == "__main__":
    main()
