"""The cars and the bus, facing right, with the origin on the road under the middle.

A body includes its shadow and wheel arches. Wheels and the headlight's glow are separate sprites so that they can
turn and light up; `CARS` says where they go.
"""

from figure_pen import *
from pen import *
from wigs import cloud_puff, on_mannequin

TYRE = "#6f5a5e"
WHEEL_RADIUS = 15
LAMP = "#fff0a8"


def wheel(hub=CREAM):
    return [
        circle(0, 0, WHEEL_RADIUS - 1.5, TYRE, 3),
        circle(0, 0, 7.5, hub, 2),
        [circle(x, y, 1.3, INK, 0) for x, y in ring(0, 0, 3.6, 3.6, 4, 45)],
    ]


def pane(data, x, y):
    """A window with a glint at (x, y)."""
    return [path(data, GLASS, 3), line(f"M{x} {y}l5 -7", WHITE, 2.6)]


def porthole(x, y, radius):
    return [circle(x, y, radius, GLASS, 3), line(f"M{x - 5} {y + 1}l5 -6", WHITE, 2.6)]


def bumpers(half, colour=STONE):
    return both(rect(half - 12, -24, 18, 9, colour, 4.5, 3))


def door(x, colour, top=-43):
    return [strands(f"M{x} {top}V-21", colour), line(f"M{x + 6} {top + 6}h7", INK, 2.6)]


def runabout():
    return [
        path("M-60 -16C-68 -100 30 -104 40 -52Q64 -50 62 -16z", MINT, 3.5),
        line("M-54 -22H56", shade(MINT), 7),
        pane("M-44 -50Q-38 -72 -14 -74V-50z", -31, -56),
        pane("M-6 -50V-74Q22 -73 30 -50z", 2, -58),
        door(-10, MINT),
        shine("M-53 -46q1 -8 4 -14"),
        bumpers(62),
        rope("M-24 -82l-5 -14", INK, 0.5, 1),
        flower(-30, -99, 0.9, ROSE),
    ]


def taxi():
    checks = [rect(-60 + i * 7, -42 + i % 2 * 5, 7, 5, SLATE, 0, 0) for i in range(17)]
    return [
        rect(-18, -93, 30, 14, CREAM, 5, 3),
        heart(-3, -86, 0.6, CORAL, 0),
        path(
            "M-68 -16V-40Q-68 -50 -52 -50L-40 -76Q-38 -81 -30 -81H20Q27 -81 30 -75L42 -51Q70 -50 70 -34V-16z",
            BUTTER,
            3.5,
        ),
        line("M-63 -22H65", shade(BUTTER), 7),
        pane("M-42 -52L-32 -73H-8V-52z", -28, -58),
        pane("M0 -52V-73H21L32 -52z", 6, -58),
        checks,
        bumpers(69),
    ]


def pickup():
    load = [
        [
            circle(x, y, r, colour, 3),
            strands(
                f"M{x - r + 4} {y - 4}q{r - 4} -5 {2 * r - 9} 6M{x - r + 4} {y + 3}q{r - 4} -4 {2 * r - 11} 6", colour
            ),
            shine(f"M{x - 6} {y - 9}l5 -2", 2),
        ]
        for x, y, r, colour in ((-38, -76, 14, LILAC), (-55, -57, 15, ROSE), (-22, -58, 16, BUTTER))
    ]
    return [
        load,
        path("M-74 -16V-50H-4V-78Q-4 -86 4 -86H28Q36 -86 39 -78L47 -54Q74 -54 74 -34V-16z", CORAL, 3.5),
        line("M-69 -22H69", shade(CORAL), 7),
        rect(-77, -54, 73, 10, WOOD, 3, 3),
        pane("M5 -55V-77H29L37 -55z", 12, -61),
        door(1, CORAL, -48),
        shine("M52 -48q8 0 12 3"),
        bumpers(74),
    ]


def wig_van():
    return [
        at(-14, -112, on_mannequin(cloud_puff), scale=0.55),
        path("M-74 -16V-84Q-74 -98 -60 -98H30Q44 -98 50 -84L60 -56Q74 -52 74 -36V-16z", LILAC, 3.5),
        line("M-69 -22H69", shade(LILAC), 7),
        pane("M20 -57V-86H34Q39 -86 41 -81L49 -57z", 26, -66),
        rect(-62, -85, 68, 40, CREAM, 12, 3),
        rect(-50, -74, 44, 8, CORAL, 3, 2),
        line("".join(f"M{x} -65v10" for x in range(-47, -7, 6)), INK, 2.4),
        door(14, LILAC, -52),
        bumpers(74),
    ]


def carrot_racer():
    tops = [
        at(-62, -38, ellipse(-16, 0, 19, 7, LEAF, 3), strands("M-6 0h-20", LEAF), rotate=turn) for turn in (48, -12, 18)
    ]
    return [
        tops,
        rect(-36, -76, 14, 26, BARK, 6, 3),
        pane("M8 -54L2 -76Q22 -72 28 -50z", 11, -59),
        rope("M-2 -54l-7 -9", INK, 1, 1),
        path("M-50 -60Q20 -60 80 -34Q86 -28 78 -24Q20 -12 -50 -15C-74 -16 -74 -60 -50 -60z", GINGER, 3.5),
        strands("M-44 -57q4 6 3 12M18 -50q3 5 2 10M40 -43q2 3 2 7M8 -20q3 -4 3 -9", GINGER, 2.6),
        circle(-14, -37, 11, CREAM, 2.6),
        star(-14, -37, 7, CORAL, 0),
        shine("M-60 -42q1 -8 6 -11"),
    ]


def camper():
    return [
        rect(-50, -112, 42, 18, WOOD, 4, 3),
        line("M-40 -111v16M-18 -111v16", BARK, 3),
        rect(-4, -108, 34, 14, CORAL, 7, 3),
        curl(23, -101, CORAL),
        path("M-76 -16V-72Q-76 -95 -54 -95H42Q74 -95 76 -52V-16z", CREAM, 3.5),
        path("M-76 -16V-52H44Q62 -50 76 -30V-16z", SKY, 3.5),
        line("M-71 -22H71", shade(SKY), 7),
        [[pane(f"M{x} -60V-84h28V-60z", x + 13, -66), path(f"M{x} -84h11q-2 10 -11 15z", ROSE, 2)] for x in (-64, -26)],
        pane("M12 -60V-84H42Q60 -82 64 -60z", 24, -66),
        door(7, SKY, -48),
        flower(-12, -37, 1),
        bumpers(76),
    ]


def teapot():
    return [
        rope("M-42 -70C-84 -84 -82 -30 -46 -32", ROSE, 7, 3.5),
        path("M42 -58Q58 -58 62 -82H78Q76 -36 46 -26z", ROSE, 3.5),
        circle(0, -102, 7, BUTTER, 3),
        path("M-26 -84Q0 -110 26 -84z", CREAM, 3.5),
        path("M-48 -16C-68 -50 -48 -86 -22 -86H22C48 -86 68 -50 48 -16z", ROSE, 3.5),
        line("M-45 -22H45", shade(ROSE), 7),
        porthole(-18, -58, 14),
        porthole(19, -58, 14),
        [circle(x, y, 3, CREAM, 0) for x, y in ((0, -36), (-44, -46), (44, -58), (0, -77), (-14, -30), (14, -30))],
        shine("M-45 -60q3 -10 11 -16"),
        wool([(76, -96, 5), (69, -100, 6), (63, -97, 4)], WHITE, 2),
        bumpers(50),
    ]


def gold_car():
    return [
        crown(-18, -84, 1.2, colour=light(BUTTER)),
        circle(-78, -42, 13, TYRE, 3),
        path(
            "M-76 -16V-44Q-76 -54 -62 -54V-74Q-62 -85 -50 -85H12Q22 -85 24 -76L28 -56H70Q80 -56 80 -44V-16z", GOLD, 3.5
        ),
        line("M-71 -22H75", "#eba62f", 7),
        pane("M-53 -55V-76H-23V-55z", -44, -61),
        pane("M-15 -55V-76H13L18 -55z", -6, -61),
        line("M-66 -47H24M36 -50H64", light(light(BUTTER)), 3),
        [rope(f"M{x - 24} -17C{x - 22} -46 {x + 22} -46 {x + 24} -17", light(BUTTER), 4, 2.4) for x in (-44, 48)],
        star(2, -34, 8, WHITE, 2),
        star(68, -64, 7, WHITE, 2),
        bumpers(79, light(BUTTER)),
        sparkle(46, -84, 1.5),
        sparkle(-78, -82, 1.1),
    ]


def bus():
    return [
        wool([(x, -122 - i % 2 * 5, 14) for i, x in enumerate(range(-100, 101, 20))], WHITE, 3.5),
        path("M-124 -16V-100Q-124 -120 -104 -120H96Q122 -120 124 -70V-16z", CREAM, 3.5),
        path("M-124 -16V-62H124V-16z", BERRY, 3.5),
        line("M-119 -22H119", shade(BERRY), 7),
        line("M-121 -52H121", BUTTER, 4),
        [pane(f"M{x} -72V-107h32V-72z", x + 8, -90) for x in (-110, -70, -30)],
        pane("M64 -72V-107H94Q111 -104 113 -72z", 74, -90),
        rect(14, -108, 38, 90, BUTTER, 5, 3),
        line("M33 -108v90"),
        [rect(x, -100, 9, 44, GLASS, 4, 2.2) for x in (19, 38)],
        heart(-24, -38, 1.1, CREAM, 0),
        bumpers(124),
    ]


# name: (drawing, x of the rear and front wheel, headlight)
CARS = {
    "car-1": (runabout, (-34, 34), (57, -37)),
    "car-2": (taxi, (-40, 42), (67, -37)),
    "car-3": (pickup, (-44, 44), (71, -37)),
    "car-4": (wig_van, (-44, 44), (71, -38)),
    "car-5": (carrot_racer, (-40, 40), (69, -31)),
    "car-6": (camper, (-46, 44), (73, -42)),
    "car-7": (teapot, (-28, 28), (55, -38)),
    "gold-car": (gold_car, (-44, 48), (79, -42)),
    "bus": (bus, (-74, 84), (122, -40)),
}


def body(name):
    draw, axles, lamp = CARS[name]
    arches = [path(f"M{x - 18} -16C{x - 18} -39 {x + 18} -39 {x + 18} -16z", INK, 0) for x in axles]
    return [ground_shadow(lamp[0] + 8, 8, 0, -1), draw(), arches, ellipse(*lamp, 4.5, 6.5, LAMP, 2.6)]


def assembled(name):
    return [body(name), [at(x, -WHEEL_RADIUS, wheel(GOLD if name == "gold-car" else CREAM)) for x in CARS[name][1]]]


def save_glow():
    fade = (
        f'<defs><linearGradient id="beam" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="120" y2="0"><stop offset="0" stop-color="{LAMP}" '
        f'stop-opacity="0.85"/><stop offset="1" stop-color="{LAMP}" stop-opacity="0"/></linearGradient></defs>'
    )
    save(
        "Cars/headlight-glow",
        (-14, -24, 136, 64),
        fade,
        path("M0 -5L120 -22V38L0 5z", "url(#beam)", 0),
        circle(0, 0, 13, LAMP, 0, 0.35),
        circle(0, 0, 7, "#fffbe0", 0, 0.9),
    )


def reward_bubble():
    """The pivot is the tip of the tail; an icon goes 50 above it."""
    return [
        path("M0 0L-10 -15C-52 -22 -46 -86 0 -86C46 -86 52 -22 10 -15z", WHITE, 3.5),
        circle(0, -50, 29, light(light(BUTTER)), 0),
        sparkle(33, -78, 1.4, BUTTER, 1.6),
    ]


if __name__ == "__main__":
    for name in CARS:
        save_fitted(f"Cars/{name}-body", body(name))
        save_centred(f"Cars/{name}", assembled(name))
    save_fitted("Cars/wheel", wheel())
    save_fitted("Cars/gold-wheel", wheel(GOLD))
    save_fitted("Cars/reward-bubble", reward_bubble())
    save_glow()
