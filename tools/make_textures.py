#!/usr/bin/env python3
"""Draws the game's textures into content/Textures/.

Pure Python 3 (standard library only). Every shape is a signed distance field, so edges get smooth
coverage instead of stair steps; interiors with hard facet borders are supersampled. The output is
deterministic: running the script again writes the same bytes.

    python3 tools/make_textures.py            # writes every texture
    python3 tools/make_textures.py Figures    # only the files whose path contains "Figures"
"""

import math
import os
import random
import struct
import sys
import time
import zlib
from bisect import bisect_right

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Textures")

# One light for everything: from the upper left, in front of the screen (image y grows downwards).
_L = (-0.5, -0.8, 1.0)
_LN = math.sqrt(sum(c * c for c in _L))
LIGHT = tuple(c / _LN for c in _L)
_H = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
_HN = math.sqrt(sum(c * c for c in _H))
HALF = tuple(c / _HN for c in _H)


# ----------------------------------------------------------------------------------------------- PNG


def _chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))


def _filter_row(row, prev, bpp=4):
    """Picks the PNG row filter with the smallest sum of magnitudes (the usual heuristic)."""
    n = len(row)
    left = bytes(bpp) + row[: n - bpp]
    up_left = bytes(bpp) + prev[: n - bpp]
    candidates = [
        (0, row),
        (1, bytes((a - b) & 255 for a, b in zip(row, left))),
        (2, bytes((a - b) & 255 for a, b in zip(row, prev))),
        (3, bytes((a - ((b + c) >> 1)) & 255 for a, b, c in zip(row, left, prev))),
    ]
    paeth = bytearray(n)
    for i in range(n):
        a, b, c = left[i], prev[i], up_left[i]
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
        paeth[i] = (row[i] - pred) & 255
    candidates.append((4, bytes(paeth)))
    return min(candidates, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1]))


def write_png(path, width, height, rows, adaptive=True):
    """Writes 8-bit RGBA rows (bytes of width*4) as a non-interlaced PNG."""
    raw = bytearray()
    prev = bytes(width * 4)
    for row in rows:
        row = bytes(row)
        if adaptive:
            kind, data = _filter_row(row, prev)
        else:
            kind, data = 2, bytes((a - b) & 255 for a, b in zip(row, prev))
        raw.append(kind)
        raw += data
        prev = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
    return len(png)


# ---------------------------------------------------------------------------------------------- math


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, v):
    t = clamp((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def normalize(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


def ramp(stops, t):
    """Colour of a gradient given as [(position, colour), ...] with increasing positions."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0))
    return stops[-1][1]


def rgb(hex_code):
    return tuple(int(hex_code[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def rotate(x, y, angle):
    c, s = math.cos(angle), math.sin(angle)
    return x * c - y * s, x * s + y * c


def regular_polygon(cx, cy, radius, sides, start_deg):
    return [
        (cx + radius * math.cos(math.radians(start_deg + 360.0 * i / sides)),
         cy + radius * math.sin(math.radians(start_deg + 360.0 * i / sides)))
        for i in range(sides)
    ]


def star_polygon(cx, cy, outer, inner, points, start_deg):
    verts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start_deg + 180.0 * i / points)
        verts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return verts


# --------------------------------------------------------------------------- signed distance shapes
# Each returns f(x, y) -> distance in pixels, negative inside.


def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_ellipse(cx, cy, rx, ry, angle=0.0):
    """Approximate (scaled) ellipse distance; exact enough for soft highlights."""
    c, s = math.cos(-angle), math.sin(-angle)
    m = min(rx, ry)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c - dy * s, dx * s + dy * c
        return (math.hypot(u / rx, v / ry) - 1.0) * m

    return f


def sd_polygon(verts, rounding=0.0):
    pts = list(verts)
    n = len(pts)

    def f(x, y):
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = (wx * ex + wy * ey) / (ex * ex + ey * ey)
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < d:
                d = dd
            if (yi > y) != (yj > y) and x < xi + (y - yi) * ex / ey:
                inside = not inside
            j = i
        dist = math.sqrt(d)
        return (-dist if inside else dist) - rounding

    return f


def sd_round_box(cx, cy, hw, hh, r, angle=0.0):
    c, s = math.cos(-angle), math.sin(-angle)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u, v = abs(dx * c - dy * s) - hw + r, abs(dx * s + dy * c) - hh + r
        outside = math.hypot(max(u, 0.0), max(v, 0.0))
        return outside + min(max(u, v), 0.0) - r

    return f


def sd_polyline(points, width):
    segs = list(zip(points, points[1:]))

    def f(x, y):
        best = 1e9
        for (ax, ay), (bx, by) in segs:
            ex, ey = bx - ax, by - ay
            t = clamp(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey))
            d = math.hypot(x - ax - ex * t, y - ay - ey * t)
            if d < best:
                best = d
        return best - width

    return f


def bezier(p0, p1, p2, steps):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return out


def bevel_normal(sdf, x, y, d, width, steep=2.2):
    """Normal of a cushion whose border `width` pixels deep rounds down to the outline."""
    e = 0.5
    gx = sdf(x + e, y) - sdf(x - e, y)
    gy = sdf(x, y + e) - sdf(x, y - e)
    g = math.hypot(gx, gy) or 1.0
    t = clamp(1.0 + d / width)  # 0 deep inside, 1 at the outline
    slope = steep * t * t
    return normalize((gx / g * slope, gy / g * slope, 1.0))


def lambert(n):
    return n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2]


def specular(n, power):
    return max(0.0, n[0] * HALF[0] + n[1] * HALF[1] + n[2] * HALF[2]) ** power


# -------------------------------------------------------------------------------------------- canvas


class Canvas:
    """Premultiplied RGBA floats; layers are composited over it."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        n = w * h
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n

    def over(self, i, r, g, b, a):
        k = 1.0 - a
        self.r[i] = r * a + self.r[i] * k
        self.g[i] = g * a + self.g[i] * k
        self.b[i] = b * a + self.b[i] * k
        self.a[i] = a + self.a[i] * k

    def add(self, i, r, g, b, a):
        """Adds light (used for glows); alpha grows so glows over transparency stay visible."""
        self.r[i] += r * a
        self.g[i] += g * a
        self.b[i] += b * a
        self.a[i] += a * (1.0 - self.a[i])

    def paint(self, sdf, shade, box=None, soft=0.0, samples=1, mode="over"):
        """Fills the shape `sdf` with `shade(x, y, d) -> (r, g, b, a)`.

        `soft` > 0 blurs the edge over that many pixels (shadows, glows); `samples` > 1 averages the shade
        over a grid of sub-pixel positions so borders between facets are anti-aliased as well.
        """
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        x0, y0, x1, y1 = max(0, int(x0)), max(0, int(y0)), min(self.w, int(x1)), min(self.h, int(y1))
        offsets = [((i + 0.5) / samples - 0.5) for i in range(samples)]
        sub = [(ox, oy) for oy in offsets for ox in offsets]
        inv = 1.0 / len(sub)
        blend = self.over if mode == "over" else self.add
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                d = sdf(px, py)
                if soft > 0.0:
                    cover = 1.0 - smoothstep(-soft, soft, d)
                else:
                    cover = 0.5 - d
                    cover = 0.0 if cover < 0.0 else 1.0 if cover > 1.0 else cover
                if cover <= 0.0:
                    continue
                if samples == 1:
                    r, g, b, a = shade(px, py, d)
                else:
                    r = g = b = a = 0.0
                    for ox, oy in sub:
                        sr, sg, sb, sa = shade(px + ox, py + oy, d)
                        r += sr * sa
                        g += sg * sa
                        b += sb * sa
                        a += sa
                    if a > 0.0:
                        r, g, b = r / a, g / a, b / a
                    a *= inv
                a *= cover
                if a > 0.0:
                    blend(y * self.w + x, r, g, b, min(a, 1.0))

    def shadow(self, sdf, dx, dy, blur, opacity, colour=(0.02, 0.02, 0.08)):
        moved = lambda x, y: sdf(x - dx, y - dy)
        self.paint(moved, lambda x, y, d: (*colour, opacity), soft=blur)

    def glow(self, cx, cy, radius, colour, strength, falloff=2.0):
        """Additive round glow that fades to nothing at `radius`."""
        def shade(x, y, d):
            t = clamp(1.0 - math.hypot(x - cx, y - cy) / radius)
            return (*colour, strength * t ** falloff)

        box = (cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1)
        self.paint(sd_circle(cx, cy, radius), shade, box=box, soft=0.0, mode="add")

    def glint(self, cx, cy, size, strength=1.0):
        """A four-pointed twinkle: the sparkle on a polished surface."""
        def shade(x, y, d):
            u, v = abs(x - cx), abs(y - cy)
            ray = math.exp(-u / (size * 0.06)) * math.exp(-v / (size * 0.33))
            ray += math.exp(-v / (size * 0.06)) * math.exp(-u / (size * 0.33))
            core = math.exp(-((u * u + v * v) / (size * size * 0.02)))
            return (1.0, 1.0, 1.0, clamp(strength * (0.8 * ray + core)))

        box = (cx - size, cy - size, cx + size + 1, cy + size + 1)
        self.paint(lambda x, y: -1.0, shade, box=box, mode="add")

    def fade_edges(self, margin):
        """Fades glows out towards the border, so no light is cut off by the texture's edge."""
        for y in range(self.h):
            for x in range(self.w):
                k = smoothstep(0.0, margin, min(x + 0.5, y + 0.5, self.w - x - 0.5, self.h - y - 0.5))
                if k < 1.0:
                    i = y * self.w + x
                    self.r[i] *= k
                    self.g[i] *= k
                    self.b[i] *= k
                    self.a[i] *= k

    def rows(self):
        """Straight-alpha 8-bit rows. Transparent pixels take the colour of their nearest neighbours so
        that filtered sampling at the outline does not pull in black."""
        w, h = self.w, self.h
        n = w * h
        alpha = [int(round(clamp(a) * 255)) for a in self.a]
        cols = [None] * n
        for i in range(n):
            if alpha[i]:
                a = self.a[i]
                cols[i] = (clamp(self.r[i] / a), clamp(self.g[i] / a), clamp(self.b[i] / a))
        for _ in range(6):
            grown = list(cols)
            changed = False
            for i in range(n):
                if cols[i] is not None:
                    continue
                x, y = i % w, i // w
                acc = [0.0, 0.0, 0.0]
                count = 0
                for j in (i - 1 if x > 0 else -1, i + 1 if x < w - 1 else -1,
                          i - w if y > 0 else -1, i + w if y < h - 1 else -1):
                    if j >= 0 and cols[j] is not None:
                        c = cols[j]
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        count += 1
                if count:
                    grown[i] = (acc[0] / count, acc[1] / count, acc[2] / count)
                    changed = True
            cols = grown
            if not changed:
                break
        known = [c for c in cols if c is not None]
        fallback = tuple(sum(c[k] for c in known) / len(known) for k in range(3)) if known else (1, 1, 1)
        for y in range(h):
            row = bytearray(w * 4)
            for x in range(w):
                i = y * w + x
                c = cols[i] or fallback
                row[x * 4] = int(round(c[0] * 255))
                row[x * 4 + 1] = int(round(c[1] * 255))
                row[x * 4 + 2] = int(round(c[2] * 255))
                row[x * 4 + 3] = alpha[i]
            yield bytes(row)

    def save(self, relative):
        return write_png(os.path.join(OUT, relative), self.w, self.h, self.rows())


# ---------------------------------------------------------------------------------------------- gems


class Facets:
    """The crown of a cut stone seen from above: one flat facet per edge of `outline`, each tilted away
    from the centre by `tilt_deg`. `twist_deg` splits every facet in two halves turned slightly apart,
    which makes neighbouring halves catch the light differently."""

    def __init__(self, cx, cy, outline, tilt_deg=38.0, twist_deg=0.0):
        self.cx, self.cy = cx, cy
        pts = sorted(((x - cx, y - cy) for x, y in outline), key=lambda p: math.atan2(p[1], p[0]))
        self.pts = pts
        self.angles = [math.atan2(p[1], p[0]) for p in pts]
        self.mids = []
        self.normals = []
        st, ct = math.sin(math.radians(tilt_deg)), math.cos(math.radians(tilt_deg))
        tw = math.radians(twist_deg)
        for i, (x1, y1) in enumerate(pts):
            x2, y2 = pts[(i + 1) % len(pts)]
            ox, oy = normalize((y2 - y1, x1 - x2))
            halves = []
            for sign in (-1.0, 1.0):
                rx, ry = rotate(ox, oy, sign * tw)
                halves.append((rx * st, ry * st, ct))
            self.normals.append(halves)
            self.mids.append(((x1 + x2) * 0.5, (y1 + y2) * 0.5))

    def locate(self, x, y):
        """Returns (facet normal, fraction of the way from the centre to the outline)."""
        px, py = x - self.cx, y - self.cy
        i = bisect_right(self.angles, math.atan2(py, px)) - 1
        n = len(self.pts)
        if i < 0:
            i = n - 1
        x1, y1 = self.pts[i]
        x2, y2 = self.pts[(i + 1) % n]
        ex, ey = x2 - x1, y2 - y1
        t = (ex * py - ey * px) / (ex * y1 - ey * x1)
        mx, my = self.mids[i]
        half = 1 if mx * py - my * px > 0 else 0
        return self.normals[i][half], t


class Gem:
    """Palette and cut of one figure kind."""

    def __init__(self, dark, mid, light, glow):
        # Shadowed facets, body colour, lit facets, and the light that bounces back up from inside.
        self.stops = [(0.0, dark), (0.45, mid), (0.82, light), (1.0, mix(light, (1, 1, 1), 0.4))]
        self.dark, self.light, self.glow = dark, light, glow


def draw_gem(canvas, body, crown, table, gem, cx, cy, radius, table_crown=None, highlight=None):
    """A faceted stone: drop shadow, facets lit from the upper left with light bouncing up from the
    lower inside, a darker rim, a soft highlight and a twinkle."""
    canvas.shadow(body, 0, 4, 5.0, 0.42)
    table_crown = table_crown or crown

    def shade(x, y, d):
        n, t = crown.locate(x, y)
        _, tt = table_crown.locate(x, y)
        rx, ry = (x - cx) / radius, (y - cy) / radius
        if tt < table:
            # The flat top: a clear window, lighter to the upper left, with the inner glow below.
            s = 0.66 - 0.16 * (rx + ry) + 0.1 * clamp(tt / table) ** 3
            col = ramp(gem.stops, s)
            col = mix(col, gem.glow, 0.3 * smoothstep(0.0, 0.9, ry))
            # A catch light along the upper-left border of the table.
            col = mix(col, gem.light, 0.6 * smoothstep(0.8, 1.0, tt / table) * clamp(-(rx + ry) * 1.5))
        else:
            lit = lambert(n)
            s = 0.08 + 0.95 * lit - 0.1 * (rx + ry)
            col = ramp(gem.stops, clamp(s))
            # Light entering at the top leaves through the lower facets.
            bounce = clamp(n[1] * 1.6) * smoothstep(-0.2, 0.8, ry)
            col = mix(col, gem.glow, 0.38 * bounce)
            col = mix(col, (1.0, 1.0, 1.0), 0.5 * specular(n, 24))
        rim = smoothstep(-3.5, 0.0, d)
        col = mix(col, gem.dark, 0.55 * rim)
        return (*col, 1.0)

    canvas.paint(body, shade, samples=3)
    # Soft highlight on the upper left, kept inside the stone.
    hx, hy, hrx, hry, hang = highlight or (cx - radius * 0.32, cy - radius * 0.42, radius * 0.34,
                                           radius * 0.17, -0.6)
    hl = sd_ellipse(hx, hy, hrx, hry, hang)

    def shine(x, y, d):
        inside = clamp(-body(x, y) / 4.0)
        return (1.0, 1.0, 1.0, 0.5 * inside * smoothstep(0.0, -hry * 0.9, hl(x, y)))

    canvas.paint(hl, shine, soft=hry * 0.6)
    canvas.glint(hx - hrx * 0.45, hy - hry * 0.3, 13.0, 0.9)


FIGURE_CENTRE = (64.0, 62.0)


def figure_ruby():
    c = Canvas(128, 128)
    cx, cy = FIGURE_CENTRE
    r = 52.0
    body = sd_circle(cx, cy, r)
    crown = Facets(cx, cy, regular_polygon(cx, cy, r, 16, 0), tilt_deg=40, twist_deg=14)
    table = Facets(cx, cy, regular_polygon(cx, cy, r, 8, 22.5))
    gem = Gem(rgb("4a0010"), rgb("c8102e"), rgb("ff4d5e"), rgb("ff5a4a"))
    draw_gem(c, body, crown, 0.55, gem, cx, cy, r, table_crown=table)
    return c


def figure_emerald():
    c = Canvas(128, 128)
    cx, cy = 64.0, 69.0
    tri = regular_polygon(cx, cy, 52.0, 3, -90)
    body = sd_polygon(tri, rounding=7.0)
    crown = Facets(cx, cy, tri, tilt_deg=36, twist_deg=12)
    gem = Gem(rgb("053b22"), rgb("14a54f"), rgb("5ee38a"), rgb("3ce882"))
    draw_gem(c, body, crown, 0.5, gem, cx, cy, 50.0,
             highlight=(cx - 8, cy - 14, 13, 6, -1.05))
    return c


def figure_sapphire():
    c = Canvas(128, 128)
    cx, cy = FIGURE_CENTRE
    rhombus = [(cx, cy - 50), (cx + 42, cy), (cx, cy + 50), (cx - 42, cy)]
    body = sd_polygon(rhombus, rounding=3.0)
    crown = Facets(cx, cy, rhombus, tilt_deg=38, twist_deg=16)
    gem = Gem(rgb("061a5c"), rgb("1f5fe0"), rgb("6fb1ff"), rgb("52c8ff"))
    draw_gem(c, body, crown, 0.5, gem, cx, cy, 48.0,
             highlight=(cx - 12, cy - 16, 14, 6, -0.9))
    return c


def figure_topaz():
    c = Canvas(128, 128)
    cx, cy = 64.0, 65.0
    star = star_polygon(cx, cy, 56.0, 25.0, 5, -90)
    body = sd_polygon(star_polygon(cx, cy, 53.0, 24.0, 5, -90), rounding=3.0)
    crown = Facets(cx, cy, star, tilt_deg=34, twist_deg=0)
    gem = Gem(rgb("6a3000"), rgb("f0a000"), rgb("ffe060"), rgb("fff0a0"))
    draw_gem(c, body, crown, 0.38, gem, cx, cy, 46.0,
             highlight=(cx - 12, cy - 16, 11, 5.5, -0.8))
    return c


def figure_amethyst():
    c = Canvas(128, 128)
    cx, cy = FIGURE_CENTRE
    hexagon = regular_polygon(cx, cy, 55.0, 6, 0)
    body = sd_polygon(regular_polygon(cx, cy, 52.0, 6, 0), rounding=3.5)
    crown = Facets(cx, cy, hexagon, tilt_deg=38, twist_deg=14)
    gem = Gem(rgb("2a0848"), rgb("8a32d0"), rgb("c88cff"), rgb("d67cff"))
    draw_gem(c, body, crown, 0.52, gem, cx, cy, 50.0)
    return c


def figure_pearl():
    """A cushion of mother-of-pearl: no facets, but a domed lustre with a faint rainbow sheen. The outline
    is a squircle and the surface a smooth dome over it (a box's distance field would crease along the
    diagonals)."""
    c = Canvas(128, 128)
    cx, cy = FIGURE_CENTRE
    half, power = 48.0, 4.5

    def squircle(x, y):
        u, v = abs(x - cx) / half, abs(y - cy) / half
        return (u ** power + v ** power) ** (1.0 / power)

    body = lambda x, y: (squircle(x, y) - 1.0) * half
    c.shadow(body, 0, 4, 5.0, 0.42)

    def height(x, y):
        return half * 0.45 * math.sqrt(max(0.0, 1.0 - min(squircle(x, y), 0.995) ** 5))

    dark, mid, light = rgb("7a4266"), rgb("e7b7cc"), rgb("fbe6ef")
    stops = [(0.0, dark), (0.45, mid), (0.8, light), (1.0, (1.0, 1.0, 1.0))]

    def shade(x, y, d):
        e = 0.5
        n = normalize((height(x - e, y) - height(x + e, y), height(x, y - e) - height(x, y + e), 2.0 * e))
        rx, ry = (x - cx) / half, (y - cy) / half
        s = 0.0 + 0.85 * lambert(n) - 0.16 * (rx + ry)
        col = ramp(stops, clamp(s))
        # Nacre: the tint drifts through pink, peach and lavender with the slope of the surface.
        phase = 4.0 * (n[0] - n[1]) + 2.0 * (rx * ry)
        sheen = 0.07 * (1.0 - n[2] * 0.6)
        col = (clamp(col[0] + sheen * math.cos(phase)), clamp(col[1] + sheen * math.cos(phase + 2.1)),
               clamp(col[2] + sheen * math.cos(phase + 4.2)))
        # Light from the board bounces back on the lower right rim.
        rim_light = smoothstep(-10.0, -2.0, d) * clamp((rx + ry) * 0.8)
        col = mix(col, rgb("ffd6ea"), 0.45 * rim_light)
        col = mix(col, (1.0, 1.0, 1.0), 0.6 * specular(n, 16))
        col = mix(col, dark, 0.5 * smoothstep(-3.0, 0.0, d))
        return (*col, 1.0)

    c.paint(body, shade)
    hl = sd_ellipse(cx - 13, cy - 18, 18, 7.5, -0.7)
    c.paint(hl, lambda x, y, d: (1.0, 1.0, 1.0, 0.8 * smoothstep(0.0, -6.0, hl(x, y))), soft=2.5)
    low = sd_ellipse(cx + 18, cy + 24, 16, 5, -0.7)
    c.paint(low, lambda x, y, d: (1.0, 0.95, 1.0, 0.3 * smoothstep(0.0, -4.0, low(x, y))), soft=5)
    c.glint(cx - 24, cy - 25, 13.0, 0.9)
    return c


# --------------------------------------------------------------------------------------------- bombs


def draw_orb(canvas, cx, cy, r, shell, rim_light, rim_strength, emissive=None):
    body = sd_circle(cx, cy, r)
    canvas.shadow(body, 0, 4, 5.0, 0.45)
    dark, mid, light = shell

    def shade(x, y, d):
        nx, ny = (x - cx) / r, (y - cy) / r
        nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
        n = (nx, ny, nz)
        col = ramp([(0.0, dark), (0.55, mid), (1.0, light)], clamp(0.1 + 0.9 * lambert(n)))
        if emissive:
            col = emissive(x, y, n, col)
        # Light from the glow around the orb wraps its lower right edge.
        fres = (1.0 - nz) ** 2.2 * clamp(0.3 + 0.7 * (nx + ny) * 0.7071)
        col = mix(col, rim_light, clamp(rim_strength * fres))
        col = mix(col, (1.0, 1.0, 1.0), 0.85 * specular(n, 45))
        col = mix(col, dark, 0.4 * smoothstep(-2.5, 0.0, d))
        return (*col, 1.0)

    canvas.paint(body, shade)
    # The bright window reflection that reads as a glossy sphere.
    hl = sd_ellipse(cx - r * 0.36, cy - r * 0.42, r * 0.3, r * 0.17, -0.7)
    canvas.paint(hl, lambda x, y, d: (1.0, 1.0, 1.0, 0.55 * smoothstep(0.0, -r * 0.15, hl(x, y))),
                 soft=r * 0.1)


def draw_fuse(canvas, cx, cy, r, fuse_colour):
    """Metal cap on the upper right of the orb and a short curled fuse."""
    ang = math.radians(-50)
    capx, capy = cx + math.cos(ang) * (r - 2), cy + math.sin(ang) * (r - 2)
    cap = sd_round_box(capx, capy, 11.0, 7.0, 2.5, angle=ang + math.pi / 2)
    steel = [(0.0, rgb("2a2e3a")), (0.5, rgb("7c8597")), (1.0, rgb("e4e9f2"))]

    def cap_shade(x, y, d):
        u, _ = rotate(x - capx, y - capy, -(ang + math.pi / 2))
        n = normalize((u / 11.0 * 0.9 * math.cos(ang + math.pi / 2), u / 11.0 * 0.9 *
                       math.sin(ang + math.pi / 2), 1.0))
        col = ramp(steel, clamp(0.15 + 0.9 * lambert(n)))
        col = mix(col, steel[0][1], 0.5 * smoothstep(-2.0, 0.0, d))
        return (*col, 1.0)

    canvas.paint(cap, cap_shade, box=(capx - 16, capy - 16, capx + 16, capy + 16), samples=2)
    start = (capx + math.cos(ang) * 5, capy + math.sin(ang) * 5)
    end = (cx + r * 1.05, cy - r * 1.12)
    path = bezier(start, (start[0] + 2, start[1] - 14), end, 10)
    fuse = sd_polyline(path, 2.6)

    def fuse_shade(x, y, d):
        twist = 0.5 + 0.5 * math.sin((x + y) * 1.3)
        col = mix(fuse_colour, mix(fuse_colour, (1.0, 0.95, 0.8), 0.5), twist * 0.6)
        col = mix(col, rgb("2b1a0c"), 0.6 * smoothstep(-1.5, 0.0, d))
        return (*col, 1.0)

    canvas.paint(fuse, fuse_shade, box=(start[0] - 6, end[1] - 6, end[0] + 6, start[1] + 6))
    return end


def draw_spark(canvas, x, y, radius, rays, colour=rgb("ffb02e")):
    canvas.glow(x, y, radius, colour, 0.9, falloff=1.6)
    canvas.glow(x, y, radius * 0.45, rgb("fff4c8"), 1.0, falloff=1.2)
    for k in range(rays):
        a = math.radians(-20 + 360.0 * k / rays)
        length = radius * (1.05 if k % 2 == 0 else 0.7)
        ray = sd_polyline([(x, y), (x + math.cos(a) * length, y + math.sin(a) * length)], 0.9)
        canvas.paint(ray, lambda px, py, d: (1.0, 0.9, 0.6, 0.9 * clamp(1.0 - math.hypot(px - x, py - y)
                                                                         / length)),
                     box=(x - length - 2, y - length - 2, x + length + 2, y + length + 2), mode="add")


def bomb_default():
    c = Canvas(128, 128)
    cx, cy, r = 60.0, 70.0, 42.0
    draw_orb(c, cx, cy, r, (rgb("07080f"), rgb("262b3e"), rgb("6c7694")), rgb("ff9a3c"), 0.35)
    end = draw_fuse(c, cx, cy, r, rgb("b08850"))
    draw_spark(c, end[0], end[1], 11.0, 6)
    return c


def bomb_medium():
    c = Canvas(128, 128)
    cx, cy, r = 60.0, 70.0, 42.0
    # A warm halo behind the orb.
    c.glow(cx, cy, r + 18, rgb("ff7a1a"), 0.9, falloff=1.1)

    def ember(x, y, n, col):
        # Heat seeping from inside: the lower half glows dull orange.
        heat = clamp((n[1] + 0.2) * 0.8) * (1.0 - n[2] * 0.5)
        return mix(col, rgb("e8561a"), 0.7 * heat)

    draw_orb(c, cx, cy, r, (rgb("120808"), rgb("3c2228"), rgb("9a6a6a")), rgb("ffa040"), 1.0,
             emissive=ember)
    end = draw_fuse(c, cx, cy, r, rgb("c09050"))
    draw_spark(c, end[0], end[1], 16.0, 8)
    for sx, sy, sr in ((96, 36, 4.5), (111, 16, 3.5), (84, 12, 3.0), (116, 42, 3.0)):
        c.glow(sx, sy, sr * 2.2, rgb("ffb040"), 0.8, falloff=1.4)
        c.glow(sx, sy, sr * 0.8, rgb("fff2c0"), 1.0, falloff=1.0)
    c.fade_edges(6.0)
    return c


CRACKS = [
    [(0.0, 0.0), (-0.22, -0.12), (-0.38, -0.1), (-0.55, -0.3), (-0.72, -0.34)],
    [(-0.38, -0.1), (-0.48, 0.12), (-0.7, 0.22)],
    [(0.0, 0.0), (0.08, 0.26), (0.26, 0.36), (0.3, 0.62), (0.46, 0.74)],
    [(0.26, 0.36), (0.5, 0.3), (0.72, 0.42)],
    [(0.0, 0.0), (0.24, -0.14), (0.36, -0.36), (0.58, -0.44)],
    [(0.08, 0.26), (-0.16, 0.42), (-0.24, 0.68)],
]


def bomb_large():
    c = Canvas(128, 128)
    cx, cy, r = 60.0, 70.0, 42.0
    # Rays of light behind the orb.
    def rays(x, y, d):
        a = math.atan2(y - cy, x - cx)
        dist = math.hypot(x - cx, y - cy)
        beam = (0.5 + 0.5 * math.cos(a * 9.0 + 0.4)) ** 6
        fade = clamp(1.0 - (dist - r) / 26.0) * smoothstep(r - 4, r + 6, dist)
        return (1.0, 0.78, 0.3, 0.9 * beam * fade)

    c.paint(sd_circle(cx, cy, r + 27), rays, samples=2, mode="add")
    c.glow(cx, cy, r + 20, rgb("ffb030"), 0.75, falloff=1.2)
    crack_lines = [sd_polyline([(cx + px * r, cy + py * r) for px, py in line], 0.0) for line in CRACKS]

    def molten(x, y, n, col):
        d = min(f(x, y) for f in crack_lines)
        core = math.exp(-(math.hypot(x - cx + 2, y - cy + 2) / (r * 0.62)) ** 2)
        col = mix(col, rgb("ff6a10"), 0.7 * core)
        col = mix(col, rgb("ffc640"), 0.8 * core ** 2)
        col = mix(col, rgb("fffbe8"), 0.9 * core ** 5)
        heat = math.exp(-(d / 1.6) ** 2) + 0.45 * math.exp(-(d / 4.5) ** 2)
        glow = mix(rgb("ff8a20"), rgb("fffbe0"), clamp(math.exp(-(d / 1.3) ** 2) * (0.5 + core)))
        return mix(col, glow, clamp(heat))

    draw_orb(c, cx, cy, r, (rgb("2a0a04"), rgb("6a2410"), rgb("c0704a")), rgb("ffd060"), 1.2,
             emissive=molten)
    end = draw_fuse(c, cx, cy, r, rgb("d0a060"))
    draw_spark(c, end[0], end[1], 20.0, 8, colour=rgb("ffd040"))
    for sx, sy, sr in ((108, 48, 3.5), (84, 10, 3.0), (118, 28, 2.6), (22, 28, 3.0), (14, 96, 2.5)):
        c.glow(sx, sy, sr * 2.4, rgb("ffc040"), 0.8, falloff=1.4)
        c.glow(sx, sy, sr * 0.8, rgb("fffbe0"), 1.0, falloff=1.0)
    c.fade_edges(6.0)
    return c


# ------------------------------------------------------------------------------------------ boosters


def booster_hammer():
    c = Canvas(128, 128)
    ang = math.radians(38)  # the hammer leans to the right
    ox, oy = 64.0, 66.0

    def local(x, y):
        return rotate(x - ox, y - oy, -ang)

    def world_normal(n):
        nx, ny = rotate(n[0], n[1], ang)
        return (nx, ny, n[2])

    handle = sd_round_box(0.0, 16.0, 7.5, 42.0, 6.5)
    head = sd_round_box(0.0, -30.0, 40.0, 16.0, 6.0)
    collar = sd_round_box(0.0, -9.0, 10.5, 5.0, 2.5)
    world = lambda f: (lambda x, y: f(*local(x, y)))
    shape = lambda x, y: min(handle(*local(x, y)), head(*local(x, y)))
    c.shadow(shape, 0, 4, 5.0, 0.45)

    wood = [(0.0, rgb("4a2410")), (0.5, rgb("a8632c")), (0.85, rgb("dca060")), (1.0, rgb("f5d3a0"))]

    def handle_shade(x, y, d):
        u, v = local(x, y)
        nu = clamp(u / 7.5, -0.95, 0.95)
        n = world_normal((nu, 0.0, math.sqrt(1.0 - nu * nu)))
        col = ramp(wood, clamp(0.1 + 0.9 * lambert(n)))
        grain = 0.5 + 0.5 * math.sin(v * 0.45 + math.sin(u * 0.9 + v * 0.12) * 2.0)
        col = mix(col, wood[0][1], 0.18 * grain)
        # The grip: darker wraps near the end of the handle.
        if v > 30.0:
            col = mix(col, rgb("3a1c12"), 0.35 * (0.6 + 0.4 * math.sin(v * 1.2)) * smoothstep(30, 33, v))
        col = mix(col, (1.0, 1.0, 1.0), 0.35 * specular(n, 20))
        col = mix(col, wood[0][1], 0.5 * smoothstep(-2.5, 0.0, d))
        return (*col, 1.0)

    c.paint(world(handle), handle_shade, samples=2)
    steel = [(0.0, rgb("1e2330")), (0.45, rgb("6d7890")), (0.8, rgb("c6d0e0")), (1.0, rgb("ffffff"))]

    def head_shade(x, y, d):
        u, v = local(x, y)
        n = world_normal(bevel_normal(head, u, v, head(u, v), 9.0, steep=2.4))
        s = 0.05 + 0.95 * lambert(n) - 0.12 * (v + 30.0) / 16.0
        col = ramp(steel, clamp(s))
        # Brushed metal: faint streaks along the head.
        col = mix(col, steel[0][1], 0.06 * (0.5 + 0.5 * math.sin(v * 2.1 + math.sin(u * 0.3) * 1.5)))
        # The striking faces at both ends are a shade darker and bluer.
        face = smoothstep(28.0, 30.0, abs(u))
        col = mix(col, mix(col, rgb("3a4a6a"), 0.5), face)
        col = mix(col, (1.0, 1.0, 1.0), 0.7 * specular(n, 40))
        col = mix(col, steel[0][1], 0.55 * smoothstep(-2.5, 0.0, d))
        return (*col, 1.0)

    c.paint(world(head), head_shade, samples=2)

    def collar_shade(x, y, d):
        u, v = local(x, y)
        n = world_normal(bevel_normal(collar, u, v, collar(u, v), 4.0))
        col = ramp(steel, clamp(0.0 + 0.9 * lambert(n)))
        col = mix(col, steel[0][1], 0.5 * smoothstep(-1.5, 0.0, d))
        return (*col, 1.0)

    c.paint(world(collar), collar_shade, samples=2)
    gx, gy = rotate(-22.0, -38.0, ang)
    c.glint(ox + gx, oy + gy, 12.0, 0.9)
    return c


def crystal_shape(cx, cy, w, h, ang):
    """A standing crystal: a six-sided prism with a pointed top, seen from the front."""
    tip, shoulder, base = -h * 0.5, -h * 0.5 + w * 1.1, h * 0.5
    outline = [(0.0, tip), (w, shoulder), (w, base - w * 0.45), (0.0, base), (-w, base - w * 0.45),
               (-w, shoulder)]
    world = [(cx + px, cy + py) for px, py in (rotate(x, y, ang) for x, y in outline)]
    return world, (tip, shoulder, base)


def draw_crystal(canvas, cx, cy, w, h, ang, palette):
    outline, (tip, shoulder, base) = crystal_shape(cx, cy, w, h, ang)
    body = sd_polygon(outline, rounding=1.0)
    canvas.shadow(body, 0, 4, 5.0, 0.4)
    inner = w * 0.36
    normals = {
        "left": (-0.75, 0.0, 0.66), "front": (0.0, 0.0, 1.0), "right": (0.75, 0.0, 0.66),
        "top_left": (-0.6, -0.5, 0.62), "top_front": (0.0, -0.62, 0.78), "top_right": (0.6, -0.5, 0.62),
        "bottom_left": (-0.6, 0.5, 0.62), "bottom_front": (0.0, 0.6, 0.8), "bottom_right": (0.6, 0.5, 0.62),
    }
    ridge = shoulder + w * 0.25
    foot = base - w * 0.45 - w * 0.1

    def facet(u, v):
        side = "left" if u < -inner else "right" if u > inner else "front"
        # The top facets meet the prism along a zigzag: lower at the ridges between faces.
        top_edge = ridge - (abs(u) - inner) * 0.4 if side != "front" else ridge - (inner - abs(u)) * 0.3
        if v < top_edge:
            if abs(u) < inner * (v - tip) / (top_edge - tip + 1e-6) * 1.05:
                return "top_front"
            return "top_left" if u < 0 else "top_right"
        if v > foot + (abs(u) - inner) * 0.2:
            return "bottom_" + side
        return side

    def shade(x, y, d):
        u, v = rotate(x - cx, y - cy, -ang)
        n = normals[facet(u, v)]
        nx, ny = rotate(n[0], n[1], ang)
        n = (nx, ny, n[2])
        s = 0.05 + 0.95 * lambert(n) - 0.15 * (v / h)
        col = ramp(palette, clamp(s))
        # Light travelling up the crystal: a brighter core towards the tip.
        col = mix(col, palette[-1][1], 0.2 * clamp(-(v / h) - 0.1) * (1.0 - abs(u) / w))
        col = mix(col, (1.0, 1.0, 1.0), 0.55 * specular(n, 18))
        col = mix(col, palette[0][1], 0.5 * smoothstep(-2.5, 0.0, d))
        return (*col, 1.0)

    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    canvas.paint(body, shade, box=(min(xs) - 3, min(ys) - 3, max(xs) + 3, max(ys) + 3), samples=3)


def booster_crystal():
    c = Canvas(128, 128)
    aqua = [(0.0, rgb("06305a")), (0.45, rgb("1a9ad8")), (0.8, rgb("7ff0ff")), (1.0, rgb("f0ffff"))]
    violet = [(0.0, rgb("241060")), (0.45, rgb("5a5ae0")), (0.8, rgb("a6b8ff")), (1.0, rgb("f4f4ff"))]
    draw_crystal(c, 36.0, 74.0, 12.0, 62.0, math.radians(-24), violet)
    draw_crystal(c, 92.0, 76.0, 11.0, 56.0, math.radians(22), violet)
    draw_crystal(c, 64.0, 62.0, 19.0, 100.0, 0.0, aqua)
    c.glint(54.0, 24.0, 14.0, 1.0)
    c.glint(30.0, 52.0, 8.0, 0.7)
    return c


# ------------------------------------------------------------------------------------------- effects


def effect_spark():
    c = Canvas(64, 64)

    def shade(x, y, d):
        t = math.hypot(x - 32.0, y - 32.0) / 31.0
        a = 0.55 * math.exp(-(t / 0.42) ** 2) + 0.45 * math.exp(-(t / 0.16) ** 2)
        return (1.0, 1.0, 1.0, clamp(a * smoothstep(1.0, 0.7, t)))

    c.paint(lambda x, y: -1.0, shade)
    return c


# --------------------------------------------------------------------------------------------- board


def board_tiles():
    """A board cell drawn at 128 x 128 and cut into its four 64 x 64 quarters, then a blank tile."""
    cell = Canvas(128, 128)
    panel = sd_round_box(64.0, 64.0, 61.0, 61.0, 16.0)
    top, bottom = rgb("0c1038"), rgb("16285a")

    def shade(x, y, d):
        col = mix(top, bottom, y / 128.0)
        a = 0.38 - 0.06 * (y / 128.0)
        # Recessed look: a darker band just inside the upper edge, a light lip along the lower edge.
        inner_shadow = smoothstep(-7.0, 0.0, d) * clamp((64.0 - y) / 64.0)
        col = mix(col, rgb("0a0c28"), 0.7 * inner_shadow)
        a += 0.18 * inner_shadow
        lip = smoothstep(-2.5, -0.5, d) * clamp((y - 64.0) / 64.0 + 0.3)
        col = mix(col, (1.0, 1.0, 1.0), lip)
        a += 0.3 * lip
        edge = smoothstep(-1.8, -0.3, d)
        col = mix(col, (0.7, 0.8, 1.0), 0.5 * edge)
        a += 0.1 * edge
        return (*col, clamp(a))

    cell.paint(panel, shade)
    tiles = Canvas(64 * 5, 64)
    for k, (qx, qy) in enumerate(((0, 0), (64, 0), (0, 64), (64, 64))):
        for y in range(64):
            for x in range(64):
                s = (qy + y) * 128 + qx + x
                t = y * tiles.w + k * 64 + x
                tiles.r[t], tiles.g[t], tiles.b[t], tiles.a[t] = cell.r[s], cell.g[s], cell.b[s], cell.a[s]
    return tiles


# ---------------------------------------------------------------------------------------- background


def background():
    """1920 x 1080, row by row: a vertical blue-violet to teal gradient, a gentle glow where the board
    sits, soft diagonal light from the upper left, blurred bokeh discs and a few faint sparkles, then an
    ordered dither so the smooth gradient shows no bands."""
    w, h = 1920, 1080
    grad = [(0.0, rgb("1f1546")), (0.45, rgb("1c2a5e")), (0.8, rgb("10455e")), (1.0, rgb("0a4f57"))]
    rows_col = [ramp(grad, y / (h - 1)) for y in range(h)]
    # Separable vignette and centre glow: products of a column and a row factor.
    vig_x = [1.0 - 0.28 * ((x / (w - 1)) * 2.0 - 1.0) ** 2 for x in range(w)]
    vig_y = [1.0 - 0.3 * ((y / (h - 1)) * 2.0 - 1.0) ** 2 for y in range(h)]
    glow_x = [math.exp(-(((x + 0.5) - w / 2) / 620.0) ** 2) for x in range(w)]
    glow_y = [math.exp(-(((y + 0.5) - h / 2) / 420.0) ** 2) for y in range(h)]
    glow_col = rgb("3a3c8a")
    # Light rays: parallel soft bands across the diagonal, read from a 1-D table at a per-row offset.
    slope = 0.7
    span = w + int(h * slope) + 2
    bands = [(260, 70, 1.0), (520, 130, 0.7), (700, 40, 0.8), (980, 110, 0.55), (1250, 60, 0.6),
             (1500, 150, 0.4), (1800, 50, 0.45), (2100, 120, 0.35)]
    ray = [sum(s * math.exp(-((t - p) / wd) ** 2) for p, wd, s in bands) for t in range(span)]
    ray_col = rgb("8fb8ff")
    ray_fade = [0.075 * (1.0 - y / h) ** 1.6 for y in range(h)]

    rng = random.Random(20240611)
    bokeh = []
    palette = [rgb("7fd8ff"), rgb("b49cff"), rgb("ff9ed8"), rgb("9fffe0"), rgb("ffe2a0")]
    for _ in range(46):
        r = rng.uniform(18, 120) if rng.random() < 0.6 else rng.uniform(8, 30)
        x = rng.uniform(-40, w + 40)
        y = rng.uniform(-40, h + 40)
        soft = 1.5 + r * 0.06
        alpha = rng.uniform(0.035, 0.085) * (1.3 if r < 40 else 1.0)
        bokeh.append((x, y, r, soft, alpha, rng.choice(palette)))
    sparkles = [(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1.0, 2.2), rng.uniform(0.15, 0.4))
                for _ in range(90)]

    bayer4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    dither_rows = [[(bayer4[y][x % 4] + 0.5) / 16.0 for x in range(w)] for y in range(4)]
    alpha_row = b"\xff" * w

    def rows():
        for y in range(h):
            br, bg, bb = rows_col[y]
            vy, gy, fade = vig_y[y], glow_y[y], ray_fade[y]
            off = int((h - 1 - y) * slope)
            rr = ray[off : off + w]
            gr, gg, gb = glow_col[0] * gy * 0.35, glow_col[1] * gy * 0.35, glow_col[2] * gy * 0.35
            fr, fg, fb = ray_col[0] * fade, ray_col[1] * fade, ray_col[2] * fade
            R = [br * vy * vx + gr * gx + fr * q for vx, gx, q in zip(vig_x, glow_x, rr)]
            G = [bg * vy * vx + gg * gx + fg * q for vx, gx, q in zip(vig_x, glow_x, rr)]
            B = [bb * vy * vx + gb * gx + fb * q for vx, gx, q in zip(vig_x, glow_x, rr)]
            py = y + 0.5
            for bx, by, r, soft, alpha, col in bokeh:
                dy = py - by
                reach = r + soft
                if abs(dy) >= reach:
                    continue
                half = math.sqrt(reach * reach - dy * dy)
                dy2 = dy * dy
                cr, cg, cb = col[0] * alpha, col[1] * alpha, col[2] * alpha
                for x in range(max(0, int(bx - half)), min(w, int(bx + half) + 1)):
                    dx = x + 0.5 - bx
                    dist = math.sqrt(dx * dx + dy2)
                    e = (dist - r) / soft
                    if e >= 1.0:
                        continue
                    cover = 1.0 if e <= -1.0 else 0.5 - 0.25 * e * (3.0 - e * e)
                    # Real bokeh: a faint rim slightly brighter than the disc's middle.
                    k = cover * (0.7 + 0.3 * min(1.0, dist / r) ** 4)
                    R[x] += cr * k
                    G[x] += cg * k
                    B[x] += cb * k
            for sx, sy, sr, sa in sparkles:
                dy = py - sy
                if abs(dy) > sr * 3:
                    continue
                for x in range(max(0, int(sx - sr * 3)), min(w, int(sx + sr * 3) + 1)):
                    dx = x + 0.5 - sx
                    k = sa * math.exp(-(dx * dx + dy * dy) / (sr * sr))
                    R[x] += 0.85 * k
                    G[x] += 0.92 * k
                    B[x] += k
            dr = dither_rows[y % 4]
            row = bytearray(w * 4)
            row[0::4] = bytes([min(255, int(v * 255.0 + q)) for v, q in zip(R, dr)])
            row[1::4] = bytes([min(255, int(v * 255.0 + q)) for v, q in zip(G, dr)])
            row[2::4] = bytes([min(255, int(v * 255.0 + q)) for v, q in zip(B, dr)])
            row[3::4] = alpha_row
            yield row

    return w, h, rows()


# ---------------------------------------------------------------------------------------------- main


TEXTURES = [
    ("Figures/T_Figure_Ruby.png", figure_ruby),
    ("Figures/T_Figure_Emerald.png", figure_emerald),
    ("Figures/T_Figure_Sapphire.png", figure_sapphire),
    ("Figures/T_Figure_Topaz.png", figure_topaz),
    ("Figures/T_Figure_Amethyst.png", figure_amethyst),
    ("Figures/T_Figure_Pearl.png", figure_pearl),
    ("Figures/T_Figure_Bomb.png", bomb_default),
    ("Figures/T_Figure_Bomb_Medium.png", bomb_medium),
    ("Figures/T_Figure_Bomb_Large.png", bomb_large),
    ("Boosters/T_Booster_Hammer.png", booster_hammer),
    ("Boosters/T_Booster_Crystal.png", booster_crystal),
    ("Effects/T_Spark.png", effect_spark),
    ("Board/T_BoardTiles.png", board_tiles),
]


def main(argv):
    wanted = argv[1:]
    total = time.perf_counter()
    for name, make in TEXTURES:
        if wanted and not any(w in name for w in wanted):
            continue
        start = time.perf_counter()
        size = make().save(name)
        print(f"{name:40s} {size:8d} bytes {time.perf_counter() - start:6.2f} s")
    name = "Background/T_Background.png"
    if not wanted or any(w in name for w in wanted):
        start = time.perf_counter()
        w, h, rows = background()
        size = write_png(os.path.join(OUT, name), w, h, rows, adaptive=False)
        print(f"{name:40s} {size:8d} bytes {time.perf_counter() - start:6.2f} s")
    print(f"total {time.perf_counter() - total:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
