"""The townspeople's clothes, arms included. An outfit is a garment, its colour and the colour of its trim."""

from anatomy import EDGE, SIDE, UP
from figure_pen import *
from pen import *

ARMS_AT_REST = (30, 30)
SIDE_WIDTH = 0.8


def _trunk(colour, hem=18, bottom=-13):
    shape = f"M-13 -43H13Q{hem - 1} -28 {hem} {bottom}Q0 {bottom + 6} {-hem} {bottom}Q{1 - hem} -28 -13 -43z"
    return [
        path(shape, colour, 0),
        path(f"M8 -43H13Q{hem - 1} -28 {hem} {bottom}L{hem - 7} {bottom + 2}z", shade(colour), 0, 0.55),
        path(shape, None, EDGE),
    ]


def _buttons(colour, *xs):
    return [circle(x, y, 1.7, colour, 0) for x in xs for y in (-29, -21)]


# Each garment gives what is seen from every side, then what is only on its front.


def smock(colour, trim):
    return _trunk(colour), [both(path("M0 -39Q-4 -30 -12 -37z", trim, 1.6)), _buttons(trim, 0)]


def dress(colour, trim):
    frill = puffs([(x, -10 - abs(x) * 0.16, 3.2) for x in range(-18, 19, 6)], trim, 2)
    return [
        frill,
        _trunk(colour, 21, -15),
        [circle(x, y, 1.7, trim, 0) for x, y in ((-13, -19), (-4, -17), (5, -21), (13, -18), (-7, -24))],
    ], bow(0, -32, trim, 0.55)


def apron(colour, trim):
    return [_trunk(colour), line("M-14 -27H14", trim, 2.6)], [
        path("M-7 -38H7V-28L12 -25V-14Q0 -11 -12 -14V-25L-7 -28z", trim, 1.8),
        heart(0, -20, 0.55, colour, 0),
    ]


def dungarees(colour, trim):
    return (
        [
            _trunk(colour),
            path("M-16.5 -25H16.5L18 -13Q0 -7 -18 -13z", trim, 2.4),
            both(rope("M-7 -40V-26", trim, 2.4, 1.4)),
        ],
        [rect(-9, -32, 18, 12, trim, 2, 1.8), both(circle(-5.5, -29, 1.5, BUTTER, 0))],
    )


def stripes(colour, trim):
    return [
        _trunk(colour),
        line("M-13 -33Q0 -30 13 -33M-14.5 -26Q0 -22 14.5 -26M-15.5 -18Q0 -14 15.5 -18", trim, 3),
    ], None


def jumper(colour, trim):
    return (
        [
            _trunk(colour),
            line("M-14 -21l4 -4l5 4l5 -4l5 4l5 -4l4 4", CREAM, 2),
            rope("M-12 -39Q0 -34 12 -39", trim, 5, 2),
        ],
        rect(4, -36, 7, 15, trim, 2, 2),
    )


def suit(colour, trim):
    return _trunk(colour), [
        path("M-8 -41L0 -21L8 -41z", WHITE, 1.8),
        line("M0 -21v10", INK, 1.6),
        bow(0, -35, trim, 0.55),
        circle(4, -18, 1.5, GOLD, 0),
    ]


def uniform(colour, trim):
    return [_trunk(colour), line("M-15.5 -18Q0 -14 15.5 -18", SLATE, 3.4)], [
        at(0, -4, _buttons(trim, -5, 5)),
        rect(-3, -19, 6, 6, trim, 1, 1.4),
    ]


def sailor(colour, trim):
    return [
        _trunk(colour),
        line("M-15.5 -16Q0 -12 15.5 -16", trim, 2.4),
        path("M-14 -41L0 -28L14 -41z", trim, 1.8),
    ], bow(0, -28, CORAL, 0.5)


def pyjamas(colour, trim):
    return [_trunk(colour), [star(x, y, 3.4, trim, 0) for x, y in ((-8, -31), (8, -28), (-10, -18), (9, -17))]], [
        line("M0 -39v28", shade(colour), 1.6),
        _buttons(WHITE, 0),
    ]


def gown(colour, trim):
    return (
        [
            _trunk(colour, 25, -9),
            line("M-20 -17Q-13 -9 -7 -16Q0 -8 7 -16Q13 -9 20 -17", trim, 2.6),
            line("M-15 -28Q0 -24 15 -28", trim, 3),
            sparkle(-10, -21, 0.5, WHITE, 0),
        ],
        [pearls("M-9 -37Q0 -29 9 -37", 6, 1.8), sparkle(9, -21, 0.5, WHITE, 0)],
    )


def robe(colour, trim):
    ermine = [
        rope("M-21 -11Q0 -5 21 -11", WHITE, 4, 2),
        [circle(x, -8.5 - abs(x) * 0.08, 1, INK, 0) for x in (-15, -7, 7, 15)],
    ]
    return [_trunk(colour, 23, -10), ermine], [
        rope("M0 -38V-9", WHITE, 5, 1.6),
        line("M-11 -38Q0 -24 11 -38", trim, 2.4),
        star(0, -28, 5.5, trim, 1.6),
    ]


def sash(colour, trim):
    return _trunk(colour), [
        rope("M-11 -38L13 -17", trim, 5, 1.5),
        circle(3, -25, 4.6, GOLD, 1.8),
        circle(3, -25, 1.8, CREAM, 0),
    ]


OUTFITS = {
    "smock-coral": (smock, CORAL, CREAM),
    "smock-sky": (smock, SKY, WHITE),
    "smock-butter": (smock, BUTTER, WHITE),
    "dress-rose": (dress, ROSE, WHITE),
    "dress-mint": (dress, MINT, CREAM),
    "dress-berry": (dress, BERRY, CREAM),
    "apron-coral": (apron, CORAL, CREAM),
    "apron-lilac": (apron, LILAC, WHITE),
    "apron-leaf": (apron, LEAF, PAPER),
    "dungarees-blue": (dungarees, CREAM, NAVY),
    "dungarees-green": (dungarees, BUTTER, LEAF),
    "stripes-bee": (stripes, BUTTER, SLATE),
    "stripes-red": (stripes, WHITE, CORAL),
    "jumper-mint": (jumper, MINT, CORAL),
    "jumper-lilac": (jumper, LILAC, BUTTER),
    "suit-slate": (suit, SLATE, BERRY),
    "suit-plum": (suit, PLUM, GOLD),
    "suit-gold": (suit, GOLD, BERRY),
    "uniform-navy": (uniform, NAVY, GOLD),
    "uniform-red": (uniform, CORAL, GOLD),
    "sailor": (sailor, WHITE, NAVY),
    "pyjamas-sky": (pyjamas, SKY, CREAM),
    "pyjamas-night": (pyjamas, NAVY, BUTTER),
    "gown-rose": (gown, ROSE, WHITE),
    "gown-teal": (gown, TEAL, BUTTER),
    "gown-gold": (gown, GOLD, WHITE),
    "gown-plum": (gown, PLUM, GOLD),
    "robe-berry": (robe, BERRY, GOLD),
    "robe-navy": (robe, NAVY, GOLD),
    "mayors-sash": (sash, TEAL, CORAL),
}


def _arm(x, lift, colour):
    return at(x, -35, circle(0, 14, 3.8, WOOD, 2.2), path("M-4.4 12V2Q0 -5 4.4 2V12z", colour, 2.4), rotate=lift)


def outfit(name, view, arms=ARMS_AT_REST):
    """`arms` is how far the left and the right arm of the picture are lifted, in degrees."""
    garment, colour, trim = OUTFITS[name]
    all_round, front = garment(colour, trim)
    if view == SIDE:
        return [narrowed(SIDE_WIDTH, all_round), at(9, 0, narrowed(0.4, front)), _arm(-1, arms[0] - 22, colour)]
    return [_arm(-14.5, arms[0], colour), _arm(14.5, -arms[1], colour), all_round, None if view == UP else front]
