"""The heads, eyes and feet of the townspeople. Everything is drawn around the point between the feet."""

from figure_pen import *
from pen import *

DOWN, UP, SIDE = VIEWS = ("down", "up", "side")
EDGE = 2.8


def skull(view, fur, snout=27):
    """A round head; from the side it runs out into a snout."""
    if view == SIDE:
        shape = f"M0 -79C14 -79 21 -71 22 -61Q{snout + 1} -58 {snout} -51C{snout - 2} -42 12 -39 0 -39C-29 -39 -29 -79 0 -79z"
    else:
        shape = "M0 -79C16 -79 24 -68 24 -56C24 -44 13 -39 0 -39C-13 -39 -24 -44 -24 -56C-24 -68 -16 -79 0 -79z"
    return [
        path(shape, fur, 0),
        path("M-20 -48Q0 -37 20 -48Q15 -39 0 -39Q-15 -39 -20 -48z", INK, 0, 0.1),
        path(shape, None, EDGE),
    ]


def cheeks(view):
    blush = {DOWN: (-16, 16), UP: (), SIDE: (6,)}[view]
    return [ellipse(x, -50, 4.2, 2.7, ROSE, 0) for x in blush]


def muzzle(view, nose, snout=27, mouth=True):
    if view == DOWN:
        return [
            line("M-4.4 -48.5q2.2 3 4.4 -0.6q2.2 3.6 4.4 0.6", INK, 1.6) if mouth else None,
            ellipse(0, -52, 2.5, 1.8, nose, 0),
        ]
    if view == SIDE:
        return [line("M16 -48q3 3 6 1", INK, 1.6), ellipse(snout - 1.5, -55, 2.6, 2.3, nose, 0)]
    return []


def ear(x, y, turn, length, width, fur, inside):
    """Grows upward from (x, y) before it is turned."""
    return at(
        x,
        y,
        ellipse(0, -length, width, length, fur, EDGE),
        ellipse(0, -length, width * 0.4, length * 0.62, ROSE, 0) if inside else None,
        rotate=turn,
    )


def tail(view, radius, colour):
    return {DOWN: None, UP: pompom(0, -16, radius, colour, 2.2), SIDE: pompom(-18, -19, radius, colour, 2.2)}[view]


def sheep(view, fur, mouth=True):
    skin = mix(fur, CORAL, 0.14)
    if view == SIDE:
        return [
            tail(view, 5, CREAM),
            skull(view, fur),
            ear(-7, -61, -115, 12, 6, skin, True),
            cheeks(view),
            muzzle(view, BERRY),
        ]
    return [
        both(ear(-17, -64, -108, 12, 6.5, skin, view == DOWN)),
        skull(view, fur),
        tail(view, 5, CREAM),
        cheeks(view),
        muzzle(view, BERRY, mouth=mouth),
    ]


def rabbit(view, fur, mouth=True):
    if view == SIDE:
        ears = [ear(4, -76, -4, 20, 6.5, shade(fur), False), ear(-6, -74, -18, 20, 7, fur, True)]
    else:
        ears = both(ear(-10, -75, -11, 20, 7, fur, view == DOWN))
    teeth = rect(-2, -48, 4, 4, WHITE, 1, 1.2) if view == DOWN and mouth else None
    return [ears, skull(view, fur, 25), tail(view, 6, WHITE), cheeks(view), teeth, muzzle(view, BERRY, 25, mouth)]


def alpaca(view, fur, mouth=True):
    pale = mix(fur, WHITE, 0.7)
    if view == SIDE:
        return [
            tail(view, 5, fur),
            ear(-9, -76, -22, 13, 5, fur, True),
            puffs([(-17, -66, 6), (-18, -56, 6), (-13, -47, 6)], fur, EDGE),
            skull(view, fur, 29),
            puffs([(-14, -64, 8), (-15, -56, 8), (-11, -48, 7)], fur, 0, fur),
            ellipse(22, -51, 6, 5.5, pale, 0),
            cheeks(view),
            muzzle(view, INK, 29),
        ]
    fluff = puffs(
        [(x * side, y, r) for side in (-1, 1) for x, y, r in ((15, -70, 7), (20, -60, 6), (19, -50, 6), (9, -49, 9))]
        + [(0, -59, 19.5)],
        fur,
        EDGE,
    )
    snout = (
        ellipse(0, -49, 8.5, 7, pale, 1.2, ink=shade(fur)) if view == DOWN else [curl(-9, -55, fur), curl(9, -51, fur)]
    )
    return [
        both(ear(-17, -73, -20, 14, 5.5, fur, view == DOWN)),
        fluff,
        snout,
        tail(view, 5, fur),
        cheeks(view),
        muzzle(view, INK, mouth=mouth),
    ]


def quills(x, y, rx, ry, colour):
    tips, dips = ring(x, y, rx, ry, 16, -90), ring(x, y, rx * 0.82, ry * 0.82, 16, -78.75)
    return polygon([p for pair in zip(tips, dips) for p in pair], colour, EDGE)


def hedgehog(view, colour, mouth=True):
    fur = "#fbe3c4"
    if view == UP:
        marks = "".join(
            f"M{x - 3} {y}l3 5l3 -5"
            for x, y in ((-15, -62), (0, -58), (15, -62), (-8, -48), (8, -48), (-8, -74), (8, -74))
        )
        return [quills(0, -32, 19, 17, colour), quills(0, -63, 35, 29, colour), line(marks, light(colour), 2)]
    if view == SIDE:
        return [
            quills(-8, -62, 29, 29, colour),
            line("M-27 -70l-3 -1M-28 -58h-3M-22 -46l-3 2", light(colour), 2),
            at(4, 0, skull(view, fur, 26)),
            circle(-10, -68, 5.5, fur, 2.2),
            cheeks(view),
            muzzle(view, INK, 32),
        ]
    return [
        quills(0, -65, 35, 28, colour),
        both(circle(-21, -73, 6, fur, 2.2), circle(-21, -73, 2.5, ROSE, 0)),
        skull(view, fur),
        cheeks(view),
        muzzle(view, INK, mouth=mouth),
    ]


HEADS = {
    "sheep-cream": (sheep, "#fde6cf"),
    "sheep-toffee": (sheep, "#e8c2a0"),
    "rabbit-white": (rabbit, "#fffaf2"),
    "rabbit-fawn": (rabbit, "#f1d2ac"),
    "rabbit-grey": (rabbit, "#e0dbe3"),
    "alpaca-white": (alpaca, "#fff3e2"),
    "alpaca-caramel": (alpaca, "#f2c994"),
    "hedgehog-brown": (hedgehog, COCOA),
    "hedgehog-grey": (hedgehog, "#aa9da6"),
}


def head(name, view, mouth=True):
    species, colour = HEADS[name]
    return species(view, colour, mouth)


EYES = {
    "open": [ellipse(0, 0, 2.8, 3.8, INK, 0), circle(-0.8, -1.5, 1.1, WHITE, 0)],
    "shut": line("M-3.4 0q3.4 3.4 6.8 0", INK, 2),
    "happy": line("M-3.4 1.5q3.4 -6 6.8 0", INK, 2.2),
}


def eyes(mood, view):
    return [at(x, -57, EYES[mood]) for x in {DOWN: (-10, 10), UP: (), SIDE: (12,)}[view]]


def foot():
    return rect(-4.8, -14, 9.6, 14, BARK, 4.2, EDGE)
