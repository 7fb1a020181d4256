"""The pieces that buildings share: shaded solids and their patterns, doors, windows, roofs and ornaments.

Pieces that stand on something take the middle of their base; windows and ornaments take their centre.
"""

import math
from dataclasses import dataclass

import contours
from contours import polar
from pen import *

GOLD = "#f5b942"
BERRY = "#e2566b"
NAVY = "#6672b8"
PLUM = "#8d6bbf"
PEACH = "#ffe0cc"
CRUST = "#e6a95f"
STEEL = "#b9c4d0"
DARK = "#74494a"
LAMP = "#fff0b0"
CANDY = (CORAL, BUTTER, MINT, SKY, LILAC, ROSE)


@dataclass
class Moving:
    """A part that moves about its pivot, which lies at (x, y) on the body or on the part named `parent`.

    `amount` is in degrees for spin (clockwise, per period) and sway (either way), in drawing units for bob, slide and
    puff, and a share of the size for pulse. `phase` is the share of a period that has passed at the start.
    """
    name: str
    x: float
    y: float
    art: list
    motion: str
    amount: float
    period: float
    behind: bool = False
    phase: float = 0
    parent: str = None


@dataclass
class Building:
    """`ground` is the half width of the shadow and `door` the x of the entrance."""
    slug: str
    ground: float
    door: float
    body: list
    moving: list
    prop: list


def pick(colours, index):
    return colours[index % len(colours)]


def both(*parts):
    """The parts and their mirror image."""
    return [parts, at(0, 0, *parts, flip=True)]


def trace(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def dot(x, y, radius, colour=INK, opacity=1):
    return circle(x, y, radius, colour, 0, opacity)


def glint(data, width=4):
    return line(data, WHITE, width, 0.7)


def rod(data, colour=WOOD, width=5):
    """A stroke with an outline."""
    return [line(data, INK, width + 6), line(data, colour, width)]


def block(x, y, width, height, colour, radius=4, outline=4):
    """A rectangle standing on (x, y)."""
    return rect(x - width / 2, y - height, width, height, colour, radius, outline)


def arch(x, y, width, height, colour, outline=4):
    r = width / 2
    return path(f"M{x - r:g} {y:g}v{r - height:g}a{r:g} {r:g} 0 0 1 {width:g} 0V{y:g}z", colour, outline)


def dome(x, y, rx, ry, colour, outline=4):
    return path(f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 0 1 {2 * rx:g} 0z", colour, outline)


def taper(x, y, base, top, height, colour, outline=4):
    corners = [(x - base / 2, y), (x - top / 2, y - height), (x + top / 2, y - height), (x + base / 2, y)]
    return polygon(corners, colour, outline)


# Solids. A pattern is a function of a solid's contour and colour.

def _strip(edges, colour, opacity=1):
    return path(trace([(a, y) for y, a, _ in edges] + [(b, y) for y, _, b in reversed(edges)]) + "z", colour, 0,
                opacity)


def _highlight(contour):
    _, top, _, bottom = contours.extent(contour)
    if bottom - top < 44:
        left, right = contours.span(contour, top + 7)
        return line(f"M{left + 9:.1f} {top + 7:.1f}h{(right - left) * 0.25:.1f}", WHITE, 3, 0.55)
    curve = []
    for step in range(7):
        y = top + max(12, (bottom - top) * 0.12) + (bottom - top) * 0.035 * step
        x = contours.span(contour, y)[0]
        slope = (contours.span(contour, y + 4)[0] - contours.span(contour, y - 4)[0]) / 8
        curve.append(polar(11, -math.degrees(math.atan(slope)), x, y))
    return line(trace(curve), WHITE, 5, 0.6)


def solid(shape, *patterns, shine=True):
    """A shape with its patterns, a shade down its right side and a highlight at its upper left."""
    element = contours.parse(shape)[0]
    contour, colour = contours.points(element), element.get("fill")
    side = [(y, max(right - min(22, (right - left) * 0.16), contours.crossings(contour, y)[-2]), right)
            for y, left, right in contours.rows(contour)]
    return [shape.replace(f'stroke="{INK}"', 'stroke="none"'), [pattern(contour, colour) for pattern in patterns],
            _strip(side, INK, 0.12), shine and _highlight(contour), shape.replace(f'fill="{colour}"', 'fill="none"')]


def band(top, bottom, colour, outlined=False):
    def draw(contour, _):
        edges = contours.rows(contour, top, bottom)
        rims = "".join(trace([(left, y), (right, y)]) for y, left, right in (edges[0], edges[-1]))
        return [_strip(edges, colour), outlined and line(rims)]
    return draw


def stripes(count, *colours):
    """Upright stripes that narrow with the shape; a colour of None lets the solid show."""
    def draw(contour, _):
        edges = contours.rows(contour)
        return [_strip([(y, a + (b - a) * i / count, a + (b - a) * (i + 1) / count) for y, a, b in edges],
                       pick(colours, i)) for i in range(count) if pick(colours, i)]
    return draw


def ribs(count, colour=None):
    """Upright lines that narrow with the shape."""
    def draw(contour, fill):
        edges = contours.rows(contour)
        return line("".join(trace((a + (b - a) * i / count, y) for y, a, b in edges) for i in range(1, count)),
                    colour or shade(fill), 2.5)
    return draw


def _courses(contour, gap, depth=0):
    _, top, _, bottom = contours.extent(contour)
    for y in range(round(top + gap * 0.8), round(bottom - depth - 3), gap):
        (a, b), (c, d) = contours.span(contour, y), contours.span(contour, y + depth)
        yield y, max(a, c), min(b, d)


def planks(gap=18, colour=None):
    def draw(contour, fill):
        return line("".join(trace([(a, y), (b, y)]) for y, a, b in _courses(contour, gap)), colour or shade(fill), 2.5)
    return draw


def tiles(size=24):
    def draw(contour, fill):
        data = ""
        for y, left, right in _courses(contour, round(size * 0.8), 6):
            count = max(1, round((right - left) / size))
            step = (right - left - 6) / count
            data += f"M{left + 3:.1f} {y}" + f"q{step / 2:.1f} {size / 2:g} {step:.1f} 0" * count
        return line(data, shade(fill))
    return draw


def _scatter(contour, gap, step, margin):
    for row, (y, left, right) in enumerate(_courses(contour, gap, 8)):
        for x in range(round(left + margin + row % 2 * step / 2), round(right - margin), step):
            yield x, y


def bricks(contour, fill):
    return [rect(x - 9, y, 18, 8, mix(fill, BARK, 0.22), 3, 0) for x, y in _scatter(contour, 21, 54, 16)]


def spots(colour, radius=5, gap=24):
    return lambda contour, _: [dot(x, y + 3, radius, colour)
                               for x, y in _scatter(contour, gap, gap * 3 // 2, radius + 6)]


# Lights. Whatever goes through `lit` is drawn again, shining, in the building's night picture.

def lit(glass, *front):
    """A pane or bulb, and everything that is seen in front of it."""
    return "\n".join(['<g class="lit">', glass, at(0, 0, *front), "</g>"] if front else ['<g class="lit">', glass,
                                                                                         "</g>"])


def porthole(x, y, radius=15, frame=None, bars=True):
    cross = bars and line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", INK, 2.5)
    return [frame and circle(x, y, radius + 6, frame, 3.5), lit(circle(x, y, radius, GLASS, 3), cross)]


def window(x, y, width=34, height=42, sill=WOOD, shutters=None, flowers=False):
    left, foot = -width / 2, height / 2
    bars = line(f"M{left} 2h{width}M0 {-foot}v{height}", INK, 2.5)
    blooms = flowers and [circle(left + 3 + i * (width - 6) / 3, foot - 3, 5, pick((CORAL, BUTTER, ROSE), i), 2)
                          for i in range(4)]
    return at(x, y, shutters and both(rect(left - 12, 6 - foot, 12, height - 6, shutters, 3, 3)),
              lit(arch(0, foot, width, height, GLASS, 3), glint(f"M{left + 6} -3q0 -6 4 -9", 2.5), bars, blooms),
              rect(left - 5, foot, width + 10, 10 if flowers else 6, sill, 3, 3))


def shop_window(x, y, width, height, *goods):
    """A display window; the goods are placed from the middle of its sill."""
    sheen = line(f"M{9 - width / 2} {24 - height}l14 -14", WHITE, 4, 0.8)
    return at(x, y + height / 2, lit(block(0, 0, width, height, GLASS, 7, 3.5), sheen, goods),
              block(0, 7, width + 12, 8, WOOD, 3, 3))


def bulb(x, y, radius=5):
    return lit(circle(x, y, radius, LAMP, 2.5))


def lantern(x, y, colour=MINT):
    return at(x, y, lit(taper(0, 10, 12, 17, 19, LAMP, 3)), path("M-12 -9L0 -20L12 -9z", colour, 3))


# Architecture

def door(x, colour, width=46, height=72):
    return at(x, 0, arch(0, 0, width, height, colour), line(f"M{-width / 6:.1f} -10v-20M{width / 6:.1f} -10v-10",
                                                           shade(colour), 2.5),
              porthole(0, 24 - height, 9, bars=False), circle(width / 2 - 9, -29, 3.2, BUTTER, 2), step(width + 12))


def double_door(x, colour, width=68, height=84):
    return at(x, 0, arch(0, 0, width, height, colour), line(f"M0 0V{-height}"),
              both(lit(arch(width / 4 - 1, 42 - height, 14, 24, GLASS, 2.5)), circle(8, -30, 3.2, BUTTER, 2)),
              step(width + 14))


def step(width):
    return block(0, 6, width, 10, STONE, 4, 3)


def wall(x, width, height, colour, *patterns):
    """A wall on a plinth, shaded under its eaves."""
    return solid(block(x, 0, width, height, colour), *patterns, band(-height, 18 - height, mix(colour, BARK, 0.18)),
                 band(-17, 0, mix(colour, BARK, 0.35), True), shine=False)


def roof(x, y, width, height, colour, inset=28):
    return [solid(taper(x, y - 4, width, width - 2 * inset, height, colour), tiles()),
            block(x, y + 3, width + 8, 10, shade(colour), 5, 3.5)]


def gable(x, y, width, height, colour, trim, *patterns):
    """A pointed wall end under two roof boards."""
    half = width / 2
    return at(x, y, solid(taper(0, 0, width, 0, height, colour), *patterns, shine=False),
              rod(f"M{-half - 6} 2L0 {-height - 3}L{half + 6} 2", trim, 13),
              glint(f"M{-half * 0.7:.1f} {-height * 0.3 - 4:.1f}L{-half * 0.3:.1f} {-height * 0.7 - 4:.1f}", 3))


def spire(x, y, width, height, colour, *patterns):
    """A roof like a tent's, with hollow sides."""
    half = width / 2
    bend_x, bend_y = round(half * 0.3), round(-height * 0.4)
    outline = f"M{-half} 0Q{-bend_x} {bend_y} 0 {-height}Q{bend_x} {bend_y} {half} 0z"
    return at(x, y, solid(path(outline, colour), *patterns, shine=False))


def valance(x, y, width, count, *colours, drop=6):
    """A row of scallops hanging from y."""
    size = width / count
    scallop = f"v{drop}a{size / 2:.2f} {min(size / 2, 11):.2f} 0 0 0 {size:.2f} 0V{y}z"
    return [path(f"M{x - width / 2 + i * size:.1f} {y}{scallop}", pick(colours, i), 3) for i in range(count)]


def awning(x, y, width, colour, count=7):
    return [solid(taper(x, y, width, width - 16, 20, colour, 3), stripes(count, None, WHITE), shine=False),
            valance(x, y, width, count, colour, WHITE, drop=2)]


def column(x, y, height, colour=WHITE, width=16):
    return [solid(block(x, y, width, height, colour, 2, 3), shine=False),
            [block(x, foot, width + 9, 8, colour, 3, 3) for foot in (y, y - height + 8)]]


def railing(x, y, width, height=24, colour=WHITE):
    count = round(width / 17)
    return [[block(x - width / 2 + i * width / count, y, 6, height, colour, 1, 2.5) for i in range(count + 1)],
            block(x, y - height + 4, width + 12, 7, colour, 3, 3)]


def chimney(x, y, height=54, colour=STONE):
    return [solid(block(x, y, 27, height, colour), shine=False), block(x, y - height + 4, 37, 12, shade(colour))]


def bunting(x1, y1, x2, y2, count=6, sag=12):
    knots = [(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + sag * 4 * t * (1 - t))
             for t in (i / count for i in range(count + 1))]
    return [polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 16)], pick(CANDY, i), 2.5)
            for i, (a, b) in enumerate(zip(knots, knots[1:]))]


def wheel(radius, colour, spokes=8, hub=BUTTER):
    return [rod("".join(trace([(0, 0), polar(radius, 360 * i / spokes)]) for i in range(spokes)), colour, 3),
            circle(0, 0, radius, None, 14), circle(0, 0, radius, None, 8, ink=colour), circle(0, 0, 9, hub, 3)]


def dial(x, y, radius, *hands):
    marks = [dot(*polar(radius * 0.8, a, x, y), radius / (13 if a % 90 == 0 else 24)) for a in range(0, 360, 30)]
    return [circle(x, y, radius + 7, GOLD), lit(circle(x, y, radius, WHITE, 3), marks, hands)]


def medallion(x, y, radius, *emblem, rim=WOOD):
    return at(x, y, circle(0, 0, radius, rim), circle(0, 0, radius - 7, CREAM, 2.5), emblem)


# Ornaments

def cloud(circles, colour=WHITE, outline=3.5):
    """Puffs, shaded underneath."""
    return [puffs(circles, mix(colour, PLUM if colour == WHITE else INK, 0.16), outline),
            [dot(x - r * 0.08, y - r * 0.13, r * 0.84, colour) for x, y, r in circles]]


def curl(x, y, colour, scale=1):
    return at(x, y, line("M-9 4a9 9 0 1 1 14 5a5 5 0 0 1 -6 -8", shade(colour), 3 / scale), scale=scale)


def flower(x, y, colour=ROSE, size=4):
    return [puffs([(*polar(size * 1.15, a - 90, x, y), size) for a in range(0, 360, 72)], colour, 2),
            dot(x, y, size * 0.7, GOLD)]


def bush(x, y=0, bloom=ROSE):
    return at(x, y, cloud([(-14, -9, 11), (0, -16, 14), (14, -9, 11)], LEAF, 3),
              [dot(a, b, 3, bloom) for a, b in ((-13, -11), (2, -21), (11, -9))])


def leaf(x, y, rotate=0, scale=1, colour=LEAF):
    return at(x, y, path("M0 0Q-17 -18 0 -38Q17 -18 0 0z", colour, 3 / scale),
              line("M0 -3v-22", shade(colour), 2.5 / scale),
              rotate=rotate, scale=scale)


def star(x, y, radius, colour=BUTTER, outline=3):
    return polygon([polar(radius * (0.52 if i % 2 else 1), 36 * i - 90, x, y) for i in range(10)], colour, outline)


def sparkle(radius=12):
    return path(f"M0 {-radius}Q2 -2 {radius} 0Q2 2 0 {radius}Q-2 2 {-radius} 0Q-2 -2 0 {-radius}z", LAMP, 2.5)


def heart(x, y, scale=1, colour=BERRY):
    return at(x, y, path("M0 11C-20 -2 -9 -17 0 -6C9 -17 20 -2 0 11z", colour, 2.5 / scale), scale=scale)


def bow(x, y, colour, scale=1):
    width = 3 / scale ** 0.7
    half = [path("M2 2L19 24L10 23L7 30L-2 4z", shade(colour), width),
            path("M0 0C14 -24 32 -20 31 -3C32 14 14 14 0 0z", colour, width), line("M7 -1l11 -3", shade(colour), width)]
    return at(x, y, both(half), line("M-25 -7q2 -6 7 -6", WHITE, width, 0.7), rect(-6, -7, 12, 14, colour, 5, width),
              scale=scale)


def face(x, y, scale=1):
    return at(x, y, both(dot(7, 0, 2.2), dot(13, 5, 3.2, CORAL, 0.5)), line("M-3 4q3 4 6 0", INK, 1.8), scale=scale)


def wig_stand(x, y, colour, style="curls", scale=1):
    hair = dict(curls=puffs([(*polar(12, a, 0, -28), 7) for a in range(-210, 31, 40)], colour, 2),
                buns=[both(circle(13, -39, 6, colour, 2)), circle(0, -29, 14, colour, 2)],
                bob=arch(0, -14, 29, 30, colour, 2))[style]
    return at(x, y, block(0, 0, 5, 16, WOOD, 1, 2), hair, ellipse(0, -23, 8.5, 10, CREAM, 2),
              dome(0, -28, 10, 8, colour, 0),
              scale=scale)


def yarn(x, y, radius, colour):
    return at(x, y, circle(0, 0, 14, colour, 42 / radius), line("M-10 -6q10 -5 20 1M-11 1q11 -5 22 2M-7 8q7 -4 14 0",
                                                              shade(colour), 2), scale=radius / 14)


def spool(x, y, width, height, colour):
    return [solid(block(x, y, width, height, colour, 2, 3), planks(9), shine=False),
            [block(x, foot, width + 14, 9, WOOD, 4, 3) for foot in (y, y - height + 7)]]


def sack(x, y, *contents):
    return at(x, y, contents, solid(path("M-17 -34Q-28 0 -16 0H16Q28 0 17 -34z", PATH, 3), shine=False),
              block(0, -29, 40, 9, PAPER, 4, 3), line("M-6 -17l9 8M3 -17l-9 8", BARK, 2.5))


def jar(x, y, colour, lid=WHITE):
    return at(x, y, block(0, 0, 24, 27, colour, 7, 3), block(0, -24, 24, 8, lid, 3, 3),
              block(0, -7, 12, 10, CREAM, 2, 0))


def parcel(x, y, width, height, colour, ribbon):
    return [solid(block(x, y, width, height, colour, 3, 3), shine=False), block(x, y, 8, height, ribbon, 0, 2.5)]


def tub(x, y, width=46, height=32, colour=WOOD):
    return [solid(taper(x, y, width - 10, width, height, colour, 3), ribs(4), shine=False),
            block(x, y - height + 4, width + 6, 8, light(colour), 4, 3)]


def table(colour=WOOD, width=62):
    return [both(block(width / 2 - 10, 0, 7, 24, BARK, 2, 3)), block(0, -21, width, 9, colour, 4, 3)]


def bench(colour):
    return [both(block(26, 0, 7, 50, BARK, 2, 3)), [block(0, y, 70, 10, colour, 3, 3) for y in (-37, -26)],
            block(0, -13, 78, 9, light(colour), 4, 3)]


def easel(*emblem, colour=CREAM):
    return [rod("M-20 -3L-12 -62M20 -3L12 -62", WOOD, 3), block(0, -16, 50, 46, colour, 5, 3.5), at(0, -39, emblem)]


def note(colour):
    return [line("M-6 8v-24M14 4v-24", INK, 3), path("M-6 -18l20 -4v8l-20 4z", colour, 3),
            ellipse(-12, 8, 7, 5.5, colour, 3), ellipse(8, 4, 7, 5.5, colour, 3)]


def coin(x, y, radius):
    return [circle(x, y, radius, BUTTER, 3), circle(x, y, radius * 0.68, None, 2.5, ink=GOLD),
            star(x, y, radius * 0.42, GOLD, 0)]


# Moving parts that several buildings have

def smoke(x, y, name="smoke", colour=WHITE):
    return Moving(name, x, y, cloud([(-8, -8, 8), (2, -14, 11), (11, -7, 7)], colour, 2.5), "puff", 45, 2.6)


def flag(x, y, colour, phase=0):
    """A pennant on its pole, planted behind (x, y)."""
    art = [path("M2 -44q12 -5 20 2q8 5 19 3q-9 13 -21 11q-10 -2 -18 3z", colour, 3), rod("M0 4V-45", WOOD, 2),
           circle(0, -48, 4.5, BUTTER, 2.5)]
    return Moving("flag", x, y, art, "sway", 5, 2.2, behind=True, phase=phase)


def hanging_sign(x, y, *emblem, rim=WOOD):
    return Moving("sign", x, y, [line("M-9 0v14M9 0v14"), medallion(0, 33, 25, emblem, rim=rim)], "sway", 8, 2.8)


def twinkle(x, y, phase=0):
    return Moving("sparkle", x, y, [sparkle()], "pulse", 0.45, 1.6, phase=phase)
