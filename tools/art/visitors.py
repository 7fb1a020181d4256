"""Posy, Puddle and Dazzle in their poses, and the picture on each one's information card."""

from figure_pen import *
from pen import *
from people import figure

POSY = ("hedgehog-brown", "post-cap", "uniform-red")
PUDDLE = ("rabbit-white", "goggles", "jumper-mint")
DAZZLE = ("alpaca-white", "plumes", "gown-plum")
CARD_BOX = (-240, -150, 480, 300)


def coin(x, y, radius=9):
    return [circle(x, y, radius, BUTTER, 2.4), circle(x, y, radius * 0.55, None, 1.6, ink=shade(GOLD))]


def parcel(width, height, colour, ribbon, opened):
    box = [
        rect(-width / 2, -height, width, height, colour, 4, 3),
        rect(-width / 2 + 2, -height + 2, width - 4, 9, shade(colour), 0, 0),
        [
            circle(side * width * 0.3, -height * y, width * 0.04, light(colour), 0)
            for side in (-1, 1)
            for y in (0.2, 0.5)
        ],
        rect(-width * 0.1, -height, width * 0.2, height, ribbon, 0, 2.2),
    ]
    lid = [
        bow(0, -10 - width * 0.09, ribbon, width / 42),
        rect(-width / 2 - 4, -8, width + 8, 13, colour, 4, 3),
        rect(-width * 0.1, -8, width * 0.2, 13, ribbon, 0, 2.2),
        shine(f"M{num(2 - width / 2)} -3h{num(width * 0.14)}", 2.2),
    ]
    if not opened:
        return [ground_shadow(width * 0.65, 6), box, at(0, -height, lid)]
    treasure = [
        coin(-width * 0.26, -height - 3),
        coin(width * 0.26, -height - 2),
        heart(0, -height - 7, 1.4),
        coin(-width * 0.15, -height - 27, 7),
        sparkle(-width * 0.48, -height - 24, 1.1, BUTTER),
    ]
    return [ground_shadow(width * 0.65, 6), treasure, box, at(width * 0.42, -height - 30, lid, rotate=32)]


PARCELS = {"small": (42, 34, MINT, CORAL), "big": (74, 60, ROSE, BUTTER)}


def posy(arms=(30, 30), **face):
    satchel = [
        rope("M10 -37L-13 -19", WOOD, 2.4, 1.4),
        at(
            -19,
            -16,
            rect(-6, -12, 12, 9, WHITE, 1, 1.6),
            rect(-9, -6, 18, 14, WOOD, 4, 2.2),
            strands("M-7 -1q7 4 14 0", WOOD),
            rotate=10,
        ),
    ]
    return [ground_shadow(26, 7), figure(POSY, arms=arms, **face), satchel, flower(-19, -82, 0.8, ROSE)]


def posy_with_parcel(size, opened):
    width = PARCELS[size][0]
    pose = posy((118, 118), mood="happy", laughing=True) if opened else posy((105, 30))
    return [at(-width / 2 - 2, 0, pose), at(32, 2, parcel(*PARCELS[size], opened))]


def balloon(**pose):
    """The origin is in the middle of the whole balloon."""

    def gore(half):
        return f"M0 -122C{num(half * 1.3)} -122 {num(half * 1.3)} -42 {num(half * 0.3)} -6H{num(-half * 0.3)}C{num(-half * 1.3)} -42 {num(-half * 1.3)} -122 0 -122z"

    envelope = [
        path(gore(76), SKY, 3.5),
        path(gore(52), CREAM, 2.2),
        path(gore(22), CORAL, 2.2),
        shine("M-64 -84q5 -17 21 -26", 4),
        rect(-26, -10, 52, 10, BUTTER, 5, 3),
        [
            polygon([(x - 7, y), (x + 7, y), (x, y + 13)], colour, 1.8)
            for (x, y, _), colour in zip(along("M-57 -62Q0 -44 57 -62", 7), (BUTTER, ROSE, MINT) * 3)
        ],
        line("M-66 -65Q0 -42 66 -65", INK, 2),
    ]
    basket = [
        path("M-32 90H32L27 120Q0 125 -27 120z", WOOD, 3),
        strands("M-28 103H28M-27 113H27M-15 96v23M0 96v24M15 96v23", WOOD),
        rect(-36, 86, 72, 10, PATH, 5, 3),
        both(line("M-35 94v7", INK, 2), ellipse(-36, 108, 6, 8, PAPER, 2.4)),
    ]
    return [both(line("M-23 -2L-33 88", INK, 2.2)), at(0, 106, figure(PUDDLE, **pose), scale=0.9), envelope, basket]


def tap_sign():
    """A board with a tapping hand; the pivot is the foot of its stick."""
    hand = path("M-4 2V-12Q0 -17 3 -12V-3Q14 -3 13 4Q13 13 4 14Q-4 14 -11 3Q-9 -2 -4 2z", WHITE, 2.2)
    return [
        rect(-3, -34, 6, 34, WOOD, 3, 2.6),
        rect(-26, -76, 52, 48, BUTTER, 12, 3),
        at(0, -48, line("M-8 -15l-5 -3M-1 -20v-4M7 -15l5 -3", CORAL, 2.6), hand),
    ]


def note(x, y, colour, size=1, rotate=0):
    return at(
        x,
        y,
        path("M3 0V-18Q12 -16 12 -9Q9 -12 5 -12V0z", colour, 2),
        ellipse(0, 0, 5.5, 4.4, colour, 2),
        scale=size,
        rotate=rotate,
    )


def dazzle(lean=0, **pose):
    microphone = [ellipse(22, 0, 9, 3, SLATE, 2), line("M22 0V-34l-4 -6", INK, 2.6), circle(16, -43, 5, SILVER, 2.2)]
    boa = wool([(x, y, 3.6) for x, y, _ in along("M-17 -22Q-18 -40 -8 -37", 5)], ROSE, 1.6)
    return [ground_shadow(30, 7), at(0, 0, figure(DAZZLE, **pose), both(boa), rotate=lean), microphone]


def dazzle_singing(side):
    arms = (112, 50) if side < 0 else (60, 112)
    return [
        dazzle(side * 4, mood="shut" if side < 0 else "happy", laughing=True, arms=arms),
        note(side * 44, -86, MINT, 1, side * 12),
        note(-side * 44, -62, BUTTER, 0.8, -side * 12),
    ]


def cloud(x, y, size=1):
    return at(
        x,
        y,
        wool([(-34, 4, 15), (-12, -8, 22), (16, -3, 19), (37, 6, 13), (0, 8, 14)], WHITE, 2, "#dcecf5"),
        scale=size,
    )


def tree(x, y, size=1, colour=LEAF):
    crown_of_leaves = wool([(-24, -62, 24), (24, -62, 24), (0, -88, 29), (0, -58, 24)], colour)
    return at(
        x,
        y,
        ground_shadow(34, 8),
        rect(-7, -44, 14, 44, BARK, 3, 3),
        crown_of_leaves,
        shine("M-18 -97q4 -10 14 -12"),
        [circle(px, py, 3.5, CORAL, 1.8) for px, py in ((-24, -62), (12, -88), (22, -58))],
        scale=size,
    )


def card(backdrop, *parts):
    return [rect(-238, -148, 476, 296, backdrop, 24, 0), parts, rect(-238, -148, 476, 296, None, 24)]


def card_ground(colour, top):
    return path(
        f"M-238 {top}Q-110 {top - 36} 20 {top - 8}Q140 {top - 34} 238 {top - 4}V124Q238 148 214 148H-214Q-238 148 -238 124z",
        colour,
        0,
    )


def posy_card():
    return card(
        GLASS,
        cloud(-150, -100),
        cloud(160, -104, 0.8),
        card_ground(GRASS, 56),
        tree(-182, 58, 0.9),
        ellipse(10, 112, 200, 26, PATH, 0),
        at(188, 96, parcel(*PARCELS["small"], False), scale=1.2),
        at(-74, 120, posy((112, 30), laughing=True), scale=1.9),
        at(78, 122, parcel(*PARCELS["big"], True), scale=1.45),
        flower(-204, 118, 1.3),
        flower(196, 126, 1.2, ROSE),
    )


def puddle_card():
    return card(
        GLASS,
        circle(178, -92, 42, light(BUTTER), 0, 0.5),
        circle(178, -92, 29, BUTTER, 0),
        cloud(-160, -80, 1.15),
        cloud(150, -8),
        cloud(-130, 24, 0.7),
        both(path("M-238 84Q-130 70 -60 148H-214Q-238 148 -238 124z", GRASS, 0)),
        tree(-196, 116, 0.55),
        tree(-142, 130, 0.4, ROSE),
        tree(190, 120, 0.55, ROSE),
        at(42, 100, tap_sign(), rotate=22),
        at(0, -2, balloon(mood="happy", laughing=True, arms=(115, 115)), scale=1.1, rotate=-4),
        coin(-70, 76, 12),
        coin(-96, 98, 10),
        coin(128, 88, 11),
    )


def dazzle_card():
    curtain = [
        path("M-214 -148H-150Q-150 -30 -208 20Q-186 60 -190 100H-238V-124Q-238 -148 -214 -148z", BERRY, 3),
        strands("M-180 -140Q-180 -50 -216 8M-210 -140Q-208 -60 -226 4", BERRY, 3),
        rope("M-233 22L-208 18", GOLD, 5, 2.4),
    ]
    return card(
        "#6c5b9e",
        [
            star(x, y, r, BUTTER, 0)
            for x, y, r in ((-118, -108, 9), (112, -112, 11), (-150, 30, 7), (152, 44, 8), (70, -128, 5))
        ],
        path("M-238 92H238V124Q238 148 214 148H-214Q-238 148 -238 124z", WOOD, 3),
        path("M-36 -148H36L112 120H-112z", CREAM, 0, 0.28),
        ellipse(0, 120, 112, 19, light(BUTTER), 0, 0.8),
        both(curtain),
        at(0, 122, dazzle_singing(-1), scale=2),
        note(118, -54, ROSE, 1.8, 12),
        sparkle(-104, 40, 1.8),
        sparkle(104, 56, 1.4),
    )


if __name__ == "__main__":
    poses = {
        "posy": posy(),
        "posy-wave": posy((112, 30), mood="happy", laughing=True),
        "puddle": balloon(arms=(70, 70)),
        "puddle-blink": balloon(arms=(70, 70), mood="shut"),
        "puddle-happy": balloon(mood="happy", laughing=True, arms=(115, 115)),
        "tap-sign": tap_sign(),
        "dazzle": dazzle(),
        "dazzle-sing-1": dazzle_singing(-1),
        "dazzle-sing-2": dazzle_singing(1),
        "note": note(0, 0, WHITE, 1.5),
    }
    for size in PARCELS:
        for state, opened in (("closed", False), ("open", True)):
            poses[f"parcel-{size}-{state}"] = parcel(*PARCELS[size], opened)
            poses[f"posy-{size}-{state}"] = posy_with_parcel(size, opened)
    for name, parts in poses.items():
        save_fitted("Visitors/" + name, parts)
    for name, draw in (("posy", posy_card), ("puddle", puddle_card), ("dazzle", dazzle_card)):
        save(f"Visitors/{name}-card", CARD_BOX, draw())
