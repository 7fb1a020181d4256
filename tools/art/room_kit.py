"""The pieces that rooms share: the shell of a room (walls, floor, door, window, lamp) and the furniture kit.

A room is drawn about its middle, which is the middle of the room camera's view: 1920 by 1080 units fill a 16:9
screen. The back wall reaches past the sides of a 16:9 view, and the side walls and the floor on to those of a 32:9
one, since the camera keeps its height in any landscape window. The back wall meets the floor at y = BASE. Furniture
takes the middle of its footprint as its pivot, so that what stands lower on the floor is drawn in front.
"""

import math
from dataclasses import dataclass, field

import contours
from building_kit import *

HALF_WIDTH, HALF_HEIGHT = 2000, 580
CEILING = -470  # low enough that the ceiling and its moulding show whole below the top of the view, at -540
BASE = -20
CORNER = 1000  # where the back wall meets the side walls, just past the sides of a 16:9 view
TILES = 820  # the half width across which a floor's boards and tiles are laid out
VANISH = -1200
DADO = -190


@dataclass
class Piece:
    """A piece of furniture: `width` and `depth` are its footprint in drawing units, `place` its usual spot (x, y on
    the floor, drawing units with y down), `art` drawn standing on the middle of its front edge."""
    slug: str
    title: str
    width: float
    depth: float
    place: tuple
    art: list
    use: str = ""


@dataclass
class Theme:
    slug: str
    title: str
    wall: list
    floor: list
    door: str
    curtain: str
    shade: str
    pieces: list = field(default_factory=list)
    ornaments: list = field(default_factory=list)
    night: bool = False


@dataclass
class Room:
    slug: str
    title: str
    block: str
    door_x: float
    window_x: float
    themes: list
    # Where the lamp hangs: clear of the tall pieces against the back wall, which would otherwise stand in front of it.
    lamp_x: float = 0


def spread(x, y):
    """Where a point on the line where the back wall meets the floor is seen at height y."""
    return x * (y - VANISH) / (BASE - VANISH)


# The shell

FLOOR_EDGE = HALF_WIDTH * (BASE - VANISH) / CORNER + VANISH  # where the foot of a side wall leaves the drawing
CEILING_EDGE = CEILING - 100  # and where its top does


def on_side_wall(height):
    """The line along a side wall at the height that it has at the corner, as its two ends' heights (y down)."""
    share = (height - CEILING) / (BASE - CEILING)
    return height, CEILING_EDGE + share * (FLOOR_EDGE - CEILING_EDGE)


def side_walls(colour, trim, lower=None):
    """The two side walls, from the corners of the back wall out to the edge of the widest view: the wall's own
    colours in shade, with the rail of the dado and the skirting running back along them. The wall's drawing and the
    floor's both carry them, each as far as it reaches, so that they meet without a seam."""
    low = spread(CORNER, BASE)
    walls = []
    for side in (-1, 1):
        outline = [(side * CORNER, CEILING), (side * HALF_WIDTH, CEILING_EDGE), (side * HALF_WIDTH, FLOOR_EDGE),
                   (side * low, BASE)]
        walls.append(polygon(outline, mix(colour, INK, 0.14), 0))
        if lower:
            near, far = on_side_wall(DADO)
            walls += [polygon([(side * CORNER, near), (side * HALF_WIDTH, far), (side * HALF_WIDTH, FLOOR_EDGE),
                               (side * low, BASE)], mix(lower, INK, 0.14), 0),
                      line(trace([(side * CORNER, near), (side * HALF_WIDTH, far)]), mix(light(lower), INK, 0.1), 16),
                      line(trace([(side * CORNER, near + 9), (side * HALF_WIDTH, far + 12)]), INK, 3)]
        skirt = HALF_WIDTH / CORNER  # lines along the wall meet the floor's at its vanishing point
        walls += [line(trace([(side * low, BASE - 16), (side * HALF_WIDTH, FLOOR_EDGE - 16 * skirt)]), trim, 30),
                  line(trace([(side * low, BASE - 34), (side * HALF_WIDTH, FLOOR_EDGE - 34 * skirt)]), INK, 3),
                  line(trace([(side * low, BASE), (side * HALF_WIDTH, FLOOR_EDGE)]), INK, 3.5),
                  line(trace([(side * CORNER, CEILING), (side * CORNER, BASE)]), mix(colour, INK, 0.3), 4)]
    return walls


def back_wall(colour, *patterns, lower=None, lower_patterns=()):
    """The back wall from the ceiling to the floor, patterned, with a rail, a cornice and a skirting board."""
    top, bottom = CEILING - 120, BASE + 4
    parts = [rect(-HALF_WIDTH, top, 2 * HALF_WIDTH, bottom - top, colour, 0, 0),
             [pattern(top, DADO if lower else bottom) for pattern in patterns]]
    if lower:
        parts += [rect(-HALF_WIDTH, DADO, 2 * HALF_WIDTH, bottom - DADO, lower, 0, 0),
                  [pattern(DADO, bottom) for pattern in lower_patterns],
                  rect(-HALF_WIDTH - 10, DADO - 9, 2 * HALF_WIDTH + 20, 18, light(lower), 4, 3.5)]
    return parts


def cornice(colour):
    """The strip of ceiling over the back wall, a shade darker, and the moulding of two steps along its foot, all wholly
    in view: the camera keeps its height in any window, so nothing of them meets the top edge."""
    return [rect(-HALF_WIDTH - 10, -HALF_HEIGHT - 20, 2 * HALF_WIDTH + 20, CEILING + HALF_HEIGHT + 20,
                 mix(colour, INK, 0.1), 0, 0),
            rect(-HALF_WIDTH - 10, CEILING - 34, 2 * HALF_WIDTH + 20, 18, colour, 0, 3),
            rect(-HALF_WIDTH - 10, CEILING - 18, 2 * HALF_WIDTH + 20, 22, light(colour), 6, 3.5)]


def skirting(colour):
    """Along the foot of the back wall, from corner to corner."""
    return [rect(-CORNER, BASE - 34, 2 * CORNER, 38, colour, 0, 0),
            line(f"M{-CORNER} {BASE - 34}H{CORNER}", INK, 3.5), glint(f"M{-CORNER} {BASE - 27}H{CORNER}", 3)]


# Wallpapers: each is a function of the top and bottom of the band it fills.

def wall_stripes(colour, width=60, gap=120):
    return lambda top, bottom: [rect(x, top, width, bottom - top, colour, 0, 0)
                                for x in range(-HALF_WIDTH, HALF_WIDTH, gap)]


def wall_motifs(draw, gap_x=120, gap_y=110, offset=0):
    """A motif repeated on a half-drop grid."""
    def fill(top, bottom):
        found = []
        for row, y in enumerate(range(round(top) + 40, round(bottom) - 10, gap_y)):
            for x in range(-HALF_WIDTH + offset + (row % 2) * gap_x // 2, HALF_WIDTH + gap_x, gap_x):
                found.append(at(x, y, draw()))
        return found
    return fill


def wall_panels(colour, width=150):
    """Wainscot panels."""
    return lambda top, bottom: [rect(x + 14, top + 24, width - 28, bottom - top - 66, None, 14, 3, ink=colour)
                                for x in range(-HALF_WIDTH - 25, HALF_WIDTH, width)]


def wall_planks(colour, gap=48):
    return lambda top, bottom: [line("".join(f"M{x} {top + 10}V{bottom - 34}"
                                             for x in range(-HALF_WIDTH, HALF_WIDTH, gap)), colour, 3)]


def trellis(colour, size=90):
    def fill(top, bottom):
        data = "".join(f"M{x} {top}l{bottom - top} {bottom - top}M{x} {top}l{top - bottom} {bottom - top}"
                       for x in range(-HALF_WIDTH - 600, HALF_WIDTH + 600, size))
        return line(data, colour, 6)
    return fill


# Floors: each is a list of parts that covers everything below the back wall.

def floor_base(colour):
    return rect(-HALF_WIDTH - 10, BASE - 10, 2 * HALF_WIDTH + 20, HALF_HEIGHT - BASE + 30, colour, 0, 0)


def _rows(count, growth=1.18):
    """Heights of the lines across the floor, closer together further back."""
    steps = [growth ** i for i in range(count)]
    total = sum(steps)
    heights, y = [BASE], BASE
    for step in steps:
        y += (HALF_HEIGHT + 20 - BASE) * step / total
        heights.append(y)
    return heights


def floor_planks(colour, count=9, columns=18):
    rows = _rows(count)
    seams = [line("".join(f"M{-HALF_WIDTH - 40} {y:.1f}H{HALF_WIDTH + 40}" for y in rows[1:]), shade(colour), 3)]
    joints = ""
    for i, (a, b) in enumerate(zip(rows, rows[1:])):
        for j in range(-columns, columns + 1):
            x = (j + (i % 3) / 3) * 2 * TILES / columns * 1.6
            joints += f"M{spread(x, a):.1f} {a + 2:.1f}L{spread(x, b):.1f} {b - 2:.1f}"
    grain = [line("".join(f"M{spread(x, y):.1f} {y + 10:.1f}h{30 + y / 20:.1f}"
                          for y in rows[1:-1:2] for x in range(-2200, 2201, 260)), light(colour), 3, 0.6)]
    return [floor_base(colour), seams, line(joints, shade(colour), 2.5), grain]


def floor_checks(first, second, count=7, columns=14):
    rows = _rows(count, 1.22)
    cells = []
    for i, (a, b) in enumerate(zip(rows, rows[1:])):
        reach = math.ceil(HALF_WIDTH / (2 * TILES / columns))  # to the edge of the widest view
        for j in range(-reach, reach):
            if (i + j) % 2:
                continue
            x0, x1 = (k * 2 * TILES / columns for k in (j, j + 1))
            cells.append(polygon([(spread(x0, a), a), (spread(x1, a), a), (spread(x1, b), b), (spread(x0, b), b)],
                                 second, 0))
    return [floor_base(first), cells,
            line("".join(f"M{-HALF_WIDTH - 40} {y:.1f}H{HALF_WIDTH + 40}" for y in rows[1:]), shade(first), 2, 0.5)]


def floor_carpet(colour, motif=None, gap=150):
    dots = []
    if motif:
        for i, y in enumerate(_rows(6)[1:-1]):
            for x in range(-HALF_WIDTH + (i % 2) * gap // 2, HALF_WIDTH + gap, gap):
                dots.append(at(spread(x, y), y + 18, motif(), scale=0.8 + (y - BASE) / 900))
    return [floor_base(colour), dots]


def rug(x, y, width, height, colour, border, *inner):
    """An oval rug lying on the floor, its middle at (x, y)."""
    return at(x, y, ellipse(0, 6, width / 2 + 4, height / 2 + 4, INK, 0, 0.12),
              ellipse(0, 0, width / 2, height / 2, border, 3.5),
              ellipse(0, 0, width / 2 - 18, height / 2 - 12, colour, 0),
              ellipse(0, 0, width / 2 - 30, height / 2 - 20, None, 3, ink=light(border)), inner)


def floor_sides(colour, trim, lower=None):
    """The lower parts of the side walls, which the floor sprite carries."""
    return side_walls(colour, trim, lower)


# Door, window and lamp

def room_door(colour, frame=WOOD):
    """A door in the back wall, standing on the middle of its sill."""
    width, height = 172, 300
    panels = [rect(x, y, 44, h, None, 10, 3, ink=shade(colour)) for x in (-58, 14) for y, h in ((-150, 88), (-56, 50))]
    return [block(0, 6, width + 56, height + 30, frame, 10, 4),
            solid(arch(0, 0, width, height, colour), shine=False),
            panels, porthole(0, -228, 30, frame, bars=False), glint("M-16 -240q4 -12 16 -14", 3),
            circle(58, -112, 8, BUTTER, 3), dot(54, -116, 2.5, WHITE, 0.8),
            block(0, 12, width + 80, 14, STONE, 5, 3)]


def outside(width, height, night=False):
    """The meadow seen through a window, by day or by night, filling a box centred on the origin."""
    w, h = width / 2, height / 2
    dark = (lambda colour: mix(colour, NAVY, 0.55)) if night else (lambda colour: colour)
    sky = [rect(-w, -h, width, height, mix(NAVY, INK, 0.2), 0, 0),
           path(f"M{-w * 0.45} {-h * 0.72}a22 22 0 1 0 26 30a17 17 0 1 1 -26 -30z", LAMP, 0),
           [star(x * w, y * h, 5, LAMP, 0) for x, y in ((0.1, -0.7), (0.45, -0.45), (-0.1, -0.3), (0.75, -0.8))]] \
        if night else [rect(-w, -h, width, height, SKY, 0, 0),
                       cloud([(-w * 0.45, -h * 0.5, 16), (-w * 0.25, -h * 0.58, 22), (-w * 0.05, -h * 0.48, 15)],
                             WHITE, 0)]
    return [sky,
            path(f"M{-w} {h * 0.3}Q{-w * 0.4} {-h * 0.1} {w * 0.1} {h * 0.25}Q{w * 0.6} {h * 0.4} {w} {h * 0.1}V{h}H{-w}z",
                 dark(LEAF), 0),
            path(f"M{-w} {h * 0.55}Q{-w * 0.1} {h * 0.2} {w} {h * 0.5}V{h}H{-w}z", dark(GRASS), 0),
            at(w * 0.5, h * 0.35, rect(-5, -10, 10, 40, BARK, 2, 0),
               cloud([(-14, -24, 16), (6, -36, 19), (18, -18, 14)], dark(LEAF), 0)),
            [dot(x, h * 0.72, 4, c) for x, c in ((-w * 0.6, WHITE), (-w * 0.2, ROSE), (w * 0.2, BUTTER))]]


def room_window(curtain, frame=WHITE, width=300, height=250, night=False):
    """A window with its curtains and sill, about its middle."""
    w, h = width / 2, height / 2
    drape = path(f"M0 {-h - 14}H54Q50 {-h * 0.2} 20 {h * 0.1}Q44 {h * 0.5} 40 {h + 30}H-6Q4 0 0 {-h - 14}z", curtain,
                 3.5)
    folds = line(f"M14 {-h}Q10 {-h * 0.4} 10 {-h * 0.05}M30 {-h}q-2 {h * 0.5} -6 {h * 0.85}", shade(curtain), 2.5)
    return [rect(-w - 16, -h - 16, width + 32, height + 32, frame, 12, 4),
            rect(-w, -h, width, height, SKY, 4, 0), outside(width, height, night), rect(-w, -h, width, height, None, 4, 3.5),
            rect(-5, -h, 10, height, frame, 2, 2.5), rect(-w, -6, width, 12, frame, 2, 2.5),
            glint(f"M{-w + 18} {-h + 50}l32 -32M{8 + 18} {-h + 44}l22 -22", 5),
            both(at(-w - 30, 0, drape), ),
            rod(f"M{-w - 50} {-h - 18}H{w + 50}", WOOD, 5), both(circle(w + 54, -h - 18, 9, BUTTER, 3)),
            block(0, h + 34, width + 60, 18, frame, 6, 3.5), flower(-w * 0.55, h + 8, CORAL, 6),
            tub(-w * 0.55, h + 18, 34, 22, CORAL)]


def pendant(shade_colour, drop=180):
    """A lamp hanging from the ceiling, pivot where its cord meets the ceiling."""
    return [rect(-22, -6, 44, 14, shade(shade_colour), 5, 3), line(f"M0 6V{drop}", INK, 3),
            lit(dome(0, drop + 58, 22, 22, LAMP, 3)),
            solid(path(f"M-18 {drop}H18L70 {drop + 60}H-70z", shade_colour, 3.5), shine=False),
            valance(0, drop + 60, 140, 7, light(shade_colour), drop=4),
            glint(f"M-30 {drop + 22}l16 -14", 3)]


def light_glow():
    """The lamp's light, a soft round glow to lay over the room; its middle is the bulb."""
    return [HALO_RADIAL, ellipse(0, 60, 420, 360, "url(#room-light)", 0)]


HALO_RADIAL = ('<defs><radialGradient id="room-light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="420">'
               '<stop offset="0" stop-color="#ffe58a" stop-opacity="0.4"/>'
               '<stop offset="0.35" stop-color="#ffd35c" stop-opacity="0.16"/>'
               '<stop offset="1" stop-color="#ffd35c" stop-opacity="0"/></radialGradient></defs>')


# Furniture kit. Each draws standing on the middle of its front edge.

def legs(width, height, colour=BARK, inset=14, thick=9):
    return both(block(width / 2 - inset, 0, thick, height, colour, 3, 3))


def slab(width, y, colour, depth=16):
    """A top seen a little from above."""
    return [block(0, y, width, depth, light(colour), 5, 3.5), line(f"M{-width / 2 + 10} {y - depth + 5}h{width * 0.3}",
                                                                   WHITE, 3, 0.7)]


def cabinet(width, height, colour, top=None, feet=12):
    return [legs(width, feet + 2, BARK, 18, 12), solid(block(0, -feet, width, height, colour, 6)),
            slab(width + 14, -feet - height + 4, top or colour)]


def drawers(width, bottom, count, height, colour, knob=BUTTER):
    rows = []
    for i in range(count):
        y = bottom - i * height
        rows += [block(0, y - 6, width - 24, height - 12, light(colour), 5, 3), circle(0, y - height / 2, 5, knob, 2.5)]
    return rows


def cushion(x, y, width, height, colour, radius=14):
    return [solid(rect(x - width / 2, y - height, width, height, colour, radius, 3.5), shine=False),
            glint(f"M{x - width / 2 + 12} {y - height + 10}h{width * 0.3:.1f}", 3)]


def sofa(width, colour, trim, back=120, seat=46):
    arm = 36
    return [legs(width - 20, 16, BARK, 16, 10),
            solid(rect(-width / 2 + arm - 8, -back - seat + 10, width - 2 * arm + 16, back, colour, 30), shine=False),
            [circle(x, -seat - back * 0.45, 4, shade(colour), 0)
             for x in range(round(-width / 2 + arm + 30), round(width / 2 - arm - 20), 40)],
            cushion(0, -14, width - 2 * arm + 6, seat, trim, 16),
            both(solid(rect(width / 2 - arm, -seat - 46, arm, seat + 32, colour, 16), shine=False)),
            block(0, -12, width - 24, 12, shade(colour), 4, 3)]


def armchair(colour, trim, width=130):
    return sofa(width, colour, trim, 110, 44)


def pot(x, y, colour, width=60, height=56):
    return [solid(taper(x, y, width - 14, width, height, colour, 3.5), shine=False),
            block(x, y - height + 8, width + 10, 14, light(colour), 5, 3.5)]


def fronds(x, y, colour=LEAF, spread_=1, count=7):
    return [leaf(x + (i - count // 2) * 5, y, (i - count // 2) * 24 * spread_, 1.3 + 0.2 * (i % 2), colour)
            for i in range(count)]


def frame_picture(width, height, frame, *inside):
    return [rect(-width / 2 - 10, -height / 2 - 10, width + 20, height + 20, frame, 6, 3.5),
            rect(-width / 2, -height / 2, width, height, CREAM, 3, 3), inside]


def round_table(width, colour, cloth=None, height=74):
    parts = [block(0, 0, 46, 10, BARK, 4, 3), block(0, -8, 12, height - 20, BARK, 3, 3)]
    if cloth:
        parts += [path(f"M{-width / 2} {-height}Q{-width / 2 - 8} {-22} {-width / 2 + 6} -18H{width / 2 - 6}"
                       f"Q{width / 2 + 8} -22 {width / 2} {-height}z", cloth, 3.5),
                  valance(0, -26, width - 6, 8, cloth, WHITE, drop=2)]
    return [parts, ellipse(0, -height, width / 2 + 4, 18, colour, 3.5),
            line(f"M{-width / 2 + 16} {-height - 6}q20 -9 50 -10", WHITE, 3, 0.7)]


def teapot(x, y, colour, scale=1):
    return at(x, y, path("M22 -20q24 -6 18 -30", None, 5, ink=INK), line("M22 -20q24 -6 18 -30", colour, 2),
              path("M-22 -16q-20 -4 -18 -26l8 2q0 14 12 16z", colour, 3),
              solid(path("M-24 0Q-34 -34 0 -38Q34 -34 24 0z", colour, 3.5), shine=False),
              dome(0, -36, 15, 9, light(colour), 3), circle(0, -47, 5, BUTTER, 2.5), scale=scale)


def cup(x, y, colour, scale=1):
    return at(x, y, ellipse(0, 0, 18, 5, WHITE, 2.5), path("M-12 -2Q-14 -20 -12 -22H12Q14 -20 12 -2z", colour, 2.5),
              path("M12 -17q10 0 8 8q-2 5 -9 4", None, 2.5), scale=scale)


def cake(x, y, colour, icing=WHITE, scale=1):
    return at(x, y, block(0, 0, 48, 30, colour, 6, 3), path("M-24 -28h48v6q-6 8 -12 0q-6 8 -12 0q-6 8 -12 0q-6 8 -12 0z",
                                                               icing, 2.5),
              circle(0, -36, 7, BERRY, 2.5), scale=scale)


def book_row(x, y, width, height=40):
    colours = (CORAL, SKY, BUTTER, MINT, LILAC, ROSE, NAVY)
    books, left, i = [], x - width / 2, 0
    while left < x + width / 2 - 12:
        w = 12 + (i * 7) % 9
        h = height - (i * 5) % 12
        books.append(rect(left, y - h, w, h, pick(colours, i), 2, 2.5))
        left += w + 1
        i += 1
    return books


def wheel_small(x, y, radius=14, colour=WOOD):
    return [circle(x, y - radius, radius, colour, 3.5), circle(x, y - radius, radius * 0.35, BUTTER, 2.5)]


# Things on the wall

def garland(x1, x2, y, colours, sag=40, count=12):
    """A string of pennants hanging between two nails."""
    knots = [(x1 + (x2 - x1) * t, y + sag * 4 * t * (1 - t)) for t in (i / count for i in range(count + 1))]
    flags = [polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 30)], pick(colours, i), 2.5)
             for i, (a, b) in enumerate(zip(knots, knots[1:]))]
    return [line(trace(knots), INK, 2.5), flags, [circle(x, y, 6, BUTTER, 2.5) for x in (x1, x2)]]


def wall_clock(colour):
    return [circle(0, 0, 40, colour, 4), circle(0, 0, 30, WHITE, 3),
            [dot(*contours.polar(24, a), 2.5) for a in range(0, 360, 90)], line("M0 0V-20M0 0l14 6", INK, 3),
            circle(0, 0, 4, INK, 0)]


def wall_shelf(width, colour, *things):
    return [both(path(f"M{width / 2 - 30} 0v22l-18 -22z", colour, 3)), block(0, 0, width, 14, colour, 4, 3.5),
            things]
