"""Small shapes shared by the interface, icon, effect and treasure scripts. Each is centred on the origin."""

from math import cos, radians, sin

from pen import *

RED = "#f04c4c"
PLANK = "#dca66b"
AMBER = "#d99e2b"
HEART = "M0 40C-20 26 -44 8 -44 -14C-44 -42 -10 -48 0 -22C10 -48 44 -42 44 -14C44 8 20 26 0 40z"


def centred(width, height):
    """The box of a sprite whose pivot is its centre."""
    return (-width / 2, -height / 2, width, height)


def polar(radius, degrees):
    """A point at an angle measured clockwise from straight up."""
    return radius * sin(radians(degrees)), -radius * cos(radians(degrees))


def around(count, *parts):
    """Copies of the parts turned evenly about the origin."""
    return [at(0, 0, parts, rotate=360 * i / count) for i in range(count)]


def star_points(outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, 180 * i / tips) for i in range(tips * 2)]


def tube(data, colour, width, outline=4):
    """A thick stroke with an outline of its own."""
    return [line(data, INK, width + 2 * outline), line(data, colour, width)]


def shine(data, width=4):
    return line(data, WHITE, width, 0.8)


def twinkle(x, y, radius, fill=WHITE, outline=0):
    """A four-pointed glint."""
    r, k = num(radius), num(radius * 0.16)
    return at(x, y, path(f"M0 -{r}Q{k} -{k} {r} 0Q{k} {k} 0 {r}Q-{k} {k} -{r} 0Q-{k} -{k} 0 -{r}z", fill, outline))


def fade(name, colour, stops):
    """A round gradient about the origin; `stops` are (radius, opacity), outermost last. Fill with url(#name)."""
    reach = stops[-1][0]
    marks = [f'<stop offset="{num(r / reach)}" stop-color="{colour}" stop-opacity="{num(a)}"/>' for r, a in stops]
    return [f'<defs><radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{reach}">', marks,
            "</radialGradient></defs>"]


def coin(outline=4):
    return [circle(0, 0, 43, BUTTER, outline), circle(0, 0, 30, "#ffe18a", 4, ink="#e8b53e"),
            line("M13 12C-2 25 -19 14 -18 -1C-17 -20 12 -22 14 -5C15 6 0 9 -3 0", AMBER, 5.5),
            shine("M-34 -13A36 36 0 0 1 -17 -32")]


def heart(outline=4, fill=CORAL):
    return [path(HEART, fill, 0), path("M0 40C20 26 44 8 44 -14Q44 -26 36 -32C40 -4 14 18 -8 34z", shade(fill), 0, 0.5),
            path(HEART, None, outline), shine("M-33 -15Q-32 -26 -21 -27", 5)]


def gem(outline=4):
    edge = [(-24, -34), (24, -34), (45, -9), (0, 42), (-45, -9)]
    return [polygon(edge, SKY, 0), path("M-24 -34H24L45 -9H-45z", light(SKY), 0), path("M17 -9H45L0 42z", "#6fb0d6", 0),
            line("M-45 -9H45M-24 -34L-17 -9L0 42L17 -9L24 -34M-17 -9L0 -34L17 -9", "#4f7fa8", 2.5),
            polygon(edge, None, outline), twinkle(-26, -14, 9)]


def star(outline=4, fill=BUTTER):
    edge = star_points(47, 25)
    return at(0, 4, polygon(edge, fill, outline), polygon(star_points(27, 14), light(fill), 0), shine("M-7 -21L-2 -31"))


def note(fill=LILAC):
    heads = [(-24, 27, 14), (21, 18, 14)]
    stems = "M-14 26V-28L31 -38V17M-14 -20L31 -30"
    return [line(stems, INK, 16), puffs(heads, fill, 4), line(stems, fill, 8),
            shine("M-31 24q2 -5 7 -5M14 15q2 -5 7 -5", 3)]


def leaf(fill=LEAF, outline=4):
    return [path("M-22 18C-26 -12 0 -22 24 -20C26 6 8 26 -22 18z", fill, outline),
            line("M-16 13L10 -8", shade(fill), 3)]
