"""The townspeople's hair and hats. A hairdo is a cut, sometimes with something worn on top."""

from anatomy import DOWN, EDGE, SIDE, UP
from figure_pen import *
from pen import *


def fleece(view, colour):
    locks = {
        DOWN: [(-17, -73, 8.5), (17, -73, 8.5), (-7, -79, 10.5), (7, -79, 10.5), (0, -73, 7)],
        SIDE: [(-19, -70, 7), (-13, -77, 9), (13, -74, 8), (2, -79, 11)],
        UP: [
            (-17, -73, 8.5),
            (17, -73, 8.5),
            (-7, -79, 10.5),
            (7, -79, 10.5),
            (-15, -59, 9),
            (15, -59, 9),
            (-7, -51, 9),
            (7, -51, 9),
            (0, -65, 13),
        ],
    }
    return [
        wool(locks[view], colour, EDGE),
        shine("M-13 -81q2 -4 6 -4", 2.2),
        curl(8, -66 if view == UP else -79, colour, 0.7),
    ]


def afro(view, colour):
    crest = sized(ring(-3 if view == SIDE else 0, -72, 21, 18, 6, 175, 365), 9.5) + [
        (-8, -75, 9),
        (7, -75, 9),
        (0, -82, 10),
    ]
    if view == UP:
        crest += [(-16, -56, 10), (16, -56, 10), (0, -52, 11), (0, -66, 17)]
    return [
        wool(crest, colour, EDGE),
        shine("M-19 -85q2 -5 7 -6", 2.2),
        curl(10, -86, colour, 0.8),
        curl(-6, -77, colour, 0.7),
    ]


def tuft(view, colour):
    return at(
        4 if view == SIDE else 0,
        0,
        wool([(-8, -76, 6), (8, -76, 6), (0, -79, 8)], colour, 2.4),
        shine("M-4 -81q1 -2 4 -3", 1.8),
    )


def _smooth(view, colour, shapes, lines):
    return [path(shapes[view], colour, EDGE), strands(lines[view], colour, 1.6), shine("M-16 -74q3 -6 9 -7", 2.2)]


def parted(view, colour):
    return _smooth(
        view,
        colour,
        {
            DOWN: "M-25 -58C-28 -93 28 -93 25 -58Q8 -62 0 -73Q-8 -62 -25 -58z",
            SIDE: "M-20 -48C-38 -84 16 -98 23 -67Q10 -64 4 -70Q-2 -52 -20 -48z",
            UP: "M-25 -56C-28 -93 28 -93 25 -56Q20 -43 0 -43Q-20 -43 -25 -56z",
        },
        {DOWN: "M0 -83v9", SIDE: "M2 -79Q-4 -66 -15 -60", UP: "M0 -83v36M-9 -70q-5 8 -4 18M9 -70q5 8 4 18"},
    )


def bob(view, colour):
    return _smooth(
        view,
        colour,
        {
            DOWN: "M-19 -45Q-29 -42 -28 -54C-31 -96 31 -96 28 -54Q29 -42 19 -45Q22 -56 18 -66H-18Q-22 -56 -19 -45z",
            SIDE: "M-2 -43Q-28 -38 -27 -54C-30 -94 24 -94 24 -66H2Q-3 -56 -2 -43z",
            UP: "M0 -41Q-30 -40 -28 -54C-31 -96 31 -96 28 -54Q30 -40 0 -41z",
        },
        {
            DOWN: "M-8 -68v-6M1 -68v-8M9 -68v-6",
            SIDE: "M-10 -68q-3 10 -1 22M12 -68v-6",
            UP: "M-12 -62v16M0 -60v15M12 -62v16",
        },
    )


def quiff(view, colour):
    return _smooth(
        view,
        colour,
        {
            DOWN: "M-23 -62C-28 -86 -6 -90 6 -89Q14 -90 18 -97Q24 -90 21 -85L29 -86Q29 -74 23 -62Q16 -72 0 -69Q-16 -72 -23 -62z",
            SIDE: "M-21 -52C-32 -80 -10 -88 6 -88Q20 -88 27 -96Q38 -74 18 -68Q4 -72 0 -62Q-8 -52 -21 -52z",
            UP: "M-24 -56L-29 -86L-21 -85Q-24 -90 -18 -97Q-14 -90 -6 -89C10 -90 29 -84 24 -56Q0 -38 -24 -56z",
        },
        {DOWN: "M-6 -74Q6 -74 16 -84", SIDE: "M-4 -74Q14 -74 24 -84", UP: "M8 -56Q6 -72 -8 -82M-8 -54Q-8 -66 -16 -74"},
    )


def bun(view, colour):
    x = -14 if view == SIDE else 0
    return [circle(x, -88, 9.5, colour, EDGE), curl(x, -90, colour, 0.8), parted(view, colour)]


def bunches(view, colour):
    if view == SIDE:
        return [parted(view, colour), pompom(-19, -80, 10, colour)]
    return [both(pompom(-23, -80, 10, colour)), parted(view, colour)]


def plaits(view, colour):
    plait = [
        tassel(-25, -37, colour, 10),
        braid("M-22 -56L-25 -41", colour, 3, 11, 9),
        circle(-25, -37, 2.4, CORAL, 1.6),
    ]
    return [at(6, 0, plait) if view == SIDE else both(plait), parted(view, colour)]


def bare(view, colour):
    return []


def _worn(draw):
    """A hat is drawn around the top of the head; from the side it tips back a little."""

    def hat(view, colour):
        return at(0, -79, draw(view, colour), rotate=-7 if view == SIDE else 0, flip=view == UP)

    return hat


@_worn
def top_hat(view, colour):
    return [
        ellipse(0, -4, 20, 5, colour, EDGE),
        path("M-12 -5L-14 -28Q0 -32 14 -28L12 -5Q0 -1 -12 -5z", colour, EDGE),
        path("M-12.6 -12Q0 -8 12.6 -12L12 -5Q0 -1 -12 -5z", BUTTER, 1.8),
        line("M-9 -25l0.6 9", light(colour), 2.2),
    ]


@_worn
def sun_hat(view, colour):
    return [
        ellipse(0, 1, 32, 7.5, colour, EDGE),
        path("M-16 0C-17 -22 17 -22 16 0Q0 5 -16 0z", colour, EDGE),
        path("M-15.6 -5Q0 -1 15.6 -5L16 0Q0 5 -16 0z", CORAL, 1.8),
        flower(12, -4, 0.7),
        shine("M-10 -10q2 -3 6 -4", 2),
    ]


@_worn
def chef_hat(view, colour):
    return [
        wool([(-13, -17, 8), (13, -17, 8), (0, -21, 10), (0, -12, 9)], colour, EDGE),
        rect(-14, -10, 28, 11, colour, 3, EDGE),
        strands("M-6 -7v5M0 -7v5M6 -7v5", colour, 1.4),
    ]


@_worn
def peaked_cap(view, colour):
    peak = {
        DOWN: path("M-18 3Q0 17 18 3z", SLATE, 2.4),
        SIDE: path("M6 3H18Q29 4 30 9Q14 10 6 3z", SLATE, 2.4),
        UP: None,
    }[view]
    badge = None if view == UP else circle(13 if view == SIDE else 0, -6, 3.2, GOLD, 1.6)
    return [
        peak,
        path("M-19 4L-23 -8Q0 -21 23 -8L19 4Q0 7 -19 4z", colour, EDGE),
        strands("M-18 0Q0 3 18 0", colour),
        badge,
    ]


@_worn
def beret(view, colour):
    return at(
        3,
        -3,
        rope("M0 -10v-4", colour, 1.5, 2),
        path("M-19 5C-34 -16 36 -18 21 5Q0 0 -19 5z", colour, EDGE),
        shine("M-15 -4q4 -3 9 -4", 2),
        rotate=9,
    )


@_worn
def bobble_hat(view, colour):
    return [
        pompom(0, -20, 6.5, CREAM, 2.2),
        path("M-21 4C-22 -22 22 -22 21 4z", colour, EDGE),
        line("M-13 -6l4 -3l4 3l5 -3l5 3l4 -3l4 3", CREAM, 1.8),
        rect(-23, 0, 46, 9, light(colour), 4.5, EDGE),
    ]


@_worn
def nightcap(view, colour):
    return [
        path("M21 5C20 -26 -26 -30 -33 -2L-22 -6L-21 5z", colour, EDGE),
        star(4, -9, 4, BUTTER, 0),
        star(-13, -10, 3, BUTTER, 0),
        rect(-23, 1, 46, 8, CREAM, 4, EDGE),
        pompom(-33, 0, 5.5, CREAM, 2.2),
    ]


@_worn
def pointed_hat(view, colour):
    return [
        ellipse(0, 0, 28, 6.5, colour, EDGE),
        path("M-15 -1Q-9 -30 13 -36Q8 -22 15 -1Q0 4 -15 -1z", colour, EDGE),
        star(0, -11, 6, BUTTER, 0),
        circle(5, -24, 1.6, BUTTER, 0),
    ]


@_worn
def coronet(view, colour):
    return crown(0, -5, 1.05, 0, colour)


@_worn
def garland(view, colour):
    return [flower(x, y, 0.7, colour if i % 2 else WHITE) for i, (x, y, _) in enumerate(along("M-21 5Q0 -9 21 5", 5))]


@_worn
def ribbon(view, colour):
    return bow(-9 if view == SIDE else 13, -4, colour, 1, -15 if view == SIDE else 22)


@_worn
def goggles(view, colour):
    lenses = {DOWN: (-8, 8), SIDE: (16,), UP: ()}[view]
    return [
        rope("M-22 6Q0 -1 22 6", colour, 3.5, 2),
        [[circle(x, 2, 7, colour, 2.2), circle(x, 2, 4.2, GLASS, 1.4)] for x in lenses],
    ]


@_worn
def plumes(view, colour):
    feathers = [
        at(0, -3, ellipse(0, -15, 5, 13, fill, 2.2), strands("M0 -5v-16", fill, 1.4), rotate=turn)
        for turn, fill in ((-34, colour), (34, colour), (0, light(colour)))
    ]
    return [feathers, pearls("M-20 5Q0 -6 20 5", 9, 2.3, GOLD), star(0, -3, 6.5, GOLD, 2)]


def maple_leaf(x, y, size=1, rotate=0, outline=1.8):
    half = [(0, -10), (3, -4), (7, -6), (6, -1), (10, 0), (5, 4), (5, 7), (0, 5)]
    return at(
        x,
        y,
        polygon(half + [(-px, py) for px, py in reversed(half)], CORAL, outline),
        line("M0 -3V10", INK, outline * 0.7),
        scale=size,
        rotate=rotate,
    )


@_worn
def mayors_hat(view, colour):
    return [at(0, 79, top_hat(DOWN, colour)), maple_leaf(11, -14, 0.85, 20)]


HAIR = {
    "fleece-cream": (fleece, CREAM),
    "fleece-lilac": (fleece, LILAC),
    "fleece-mint": (fleece, MINT),
    "afro-rose": (afro, ROSE),
    "afro-sky": (afro, SKY),
    "tuft-cream": (tuft, CREAM),
    "tuft-ginger": (tuft, GINGER),
    "bob-lilac": (bob, LILAC),
    "bob-coral": (bob, CORAL),
    "quiff-sky": (quiff, SKY),
    "quiff-butter": (quiff, BUTTER),
    "bun-silver": (bun, SILVER),
    "bun-cocoa": (bun, COCOA),
    "bunches-mint": (bunches, MINT),
    "bunches-rose": (bunches, ROSE),
    "plaits-ginger": (plaits, GINGER),
    "plaits-butter": (plaits, BUTTER),
    "mayors-hat": (fleece, CREAM, mayors_hat, TEAL),
    "top-hat": (parted, SILVER, top_hat, SLATE),
    "plum-top-hat": (fleece, BUTTER, top_hat, PLUM),
    "sun-hat": (plaits, COCOA, sun_hat, BUTTER),
    "straw-hat": (bare, None, sun_hat, PATH),
    "chef-hat": (fleece, GINGER, chef_hat, WHITE),
    "navy-cap": (parted, COCOA, peaked_cap, NAVY),
    "post-cap": (bare, None, peaked_cap, CORAL),
    "sailor-cap": (parted, GINGER, peaked_cap, WHITE),
    "beret": (bob, BUTTER, beret, BERRY),
    "green-beret": (bare, None, beret, LEAF),
    "bobble-hat": (bare, None, bobble_hat, TEAL),
    "red-bobble-hat": (plaits, CREAM, bobble_hat, BERRY),
    "nightcap": (parted, CREAM, nightcap, NAVY),
    "star-hat": (bob, SILVER, pointed_hat, PLUM),
    "crown": (fleece, ROSE, coronet, GOLD),
    "golden-crown": (bob, BUTTER, coronet, GOLD),
    "garland": (bob, MINT, garland, ROSE),
    "sky-garland": (plaits, ROSE, garland, SKY),
    "ribbon": (bob, COCOA, ribbon, BERRY),
    "blue-ribbon": (fleece, BUTTER, ribbon, SKY),
    "goggles": (parted, CORAL, goggles, WOOD),
    "plumes": (fleece, LILAC, plumes, BERRY),
    "peacock-plumes": (bob, SKY, plumes, TEAL),
}


def hair(name, view):
    pieces = HAIR[name]
    return [draw(view, colour) for draw, colour in zip(pieces[::2], pieces[1::2])]
