"""The wigs of both salons on their mannequin head, and the peg they stand on.

Each wig is drawn around the middle of the face and returns what lies behind the face and what lies in front of it.
"""

from figure_pen import *
from pen import *

BOX = (-60, -60, 120, 120)
FACE_Y = 13
TOAST = "#eda04f"
STRAW = "#f0cf85"


def cap(colour):
    """Smooth hair with a centre parting."""
    return [
        path("M-24 6C-31 -38 31 -38 24 6Q8 0 0 -13Q-8 0 -24 6z", colour, 3),
        both(strands("M0 -25V-14M-6 -19Q-10 -8 -18 -3", colour)),
        shine("M-19 -11Q-16 -19 -10 -22"),
    ]


def swept_cap(colour):
    return [
        path("M-24 8C-32 -38 32 -38 24 8Q14 0 10 -12Q-4 0 -18 -1z", colour, 3),
        strands("M8 -21Q0 -10 -14 -7M14 -17Q16 -8 20 -3", colour),
        shine("M-18 -13Q-14 -21 -6 -23"),
    ]


def curly_fringe(colour):
    return wool([(-15, -11, 7), (15, -11, 7), (-6, -16, 9), (6, -16, 9)], colour, 2.4)


def nape(colour):
    return ellipse(0, -3, 25, 21, shade(colour), 3)


def roll(x, y, width, colour, height=11):
    return [
        rect(x - width / 2, y - height / 2, width, height, colour, height / 2, 2.5),
        curl(x - width / 2 + height / 2 + 1, y, colour, 0.7),
        shine(f"M{num(x)} {num(y - 2)}h{num(width / 4)}", 2),
    ]


def ringlet(x, y, colour, turns=5):
    return [
        at(x, y + i * 8, ellipse(0, 0, 10 - i, 5.6, light(colour) if i % 2 else colour, 2.4), rotate=-18)
        for i in reversed(range(turns))
    ]


def cloud_puff():
    return (
        wool(sized(ring(0, -10, 27, 24, 9, -90), 13) + [(0, -10, 26)], ROSE),
        [curly_fringe(ROSE), shine("M-26 -27q3 -7 10 -8"), curl(22, -24, ROSE), curl(-29, 0, ROSE), curl(2, -35, ROSE)],
    )


def pom_poms():
    return (
        [both(pompom(-30, -27, 20, MINT), curl(-33, -30, MINT)), nape(MINT)],
        [cap(MINT), both(bow(-19, -19, ROSE, 0.8, -45))],
    )


def soft_bob():
    return (
        [
            path("M0 -36C-34 -36 -38 -4 -36 14Q-34 28 -16 25H16Q34 28 36 14C38 -4 34 -36 0 -36z", LILAC, 3),
            path("M-22 -4Q-27 14 -17 23.5H17Q27 14 22 -4z", shade(LILAC), 0),
            both(strands("M-29 -4Q-32 10 -27 19", LILAC)),
        ],
        [
            path("M-22 -4C-24 -32 24 -32 22 -4z", LILAC, 0),
            line("M-22 -4Q0 -1 22 -4"),
            strands("M-10 -5v-9M1 -4v-11M11 -5v-9", LILAC),
            shine("M-26 -16Q-21 -28 -9 -30"),
            heart(22, -17, 0.9, ROSE),
        ],
    )


def quiff():
    return (
        nape(SKY),
        [
            path(
                "M-22 9C-32 -16 -24 -38 0 -42Q18 -44 27 -55Q33 -44 29 -37Q37 -38 42 -43Q43 -22 24 -14L22 9L16 -7Q0 -13 -16 -6z",
                SKY,
                3,
            ),
            strands("M-14 -13Q-4 -28 28 -36M2 -16Q22 -19 33 -29", SKY, 2.5),
            shine("M-19 -21Q-13 -35 3 -36"),
        ],
    )


def ringlets():
    return (
        nape(BUTTER),
        [
            both(ringlet(-36, -4, BUTTER), ringlet(-24, 2, BUTTER)),
            at(0, -2, cap(BUTTER), scale=1.15),
            both(bow(-29, -15, SKY, 0.95, -50)),
        ],
    )


def beehive():
    coils = [
        ellipse(0, y, rx, 10, GINGER if i % 2 else light(GINGER), 3)
        for i, (y, rx) in enumerate(((-59, 12), (-49, 21), (-38, 27), (-26, 29)))
    ]
    bee = at(
        37,
        -53,
        ellipse(-2, -7, 4, 5, WHITE, 1.8),
        ellipse(4, -6, 3, 4, WHITE, 1.8),
        ellipse(0, 0, 9, 6, BUTTER, 2),
        line("M-1 -5v10M4 -4v8", INK, 2.4),
        circle(-5, -1, 1, INK, 0),
        rotate=-15,
    )
    return (
        [nape(GINGER), coils],
        [swept_cap(GINGER), rope("M-22 -15Q0 -32 22 -15", TEAL, 4, 2), bee, shine("M-14 -52q3 -3 7 -4")],
    )


def candy_swirl():
    tiers = [path("M-15 -42C-20 -58 2 -56 3 -70C20 -62 20 -50 15 -42z", ROSE, 3)]
    for y, width, colour in ((-42, 46, WHITE), (-29, 62, MINT), (-15, 72, ROSE)):
        tiers.append(
            at(
                0,
                y,
                rect(-width / 2, -9, width, 18, colour, 9, 3),
                shine(f"M{9 - width / 2} -3h10"),
                [strands(f"M{x} 6q6 -3 7 -12", colour) for x in range(-width // 2 + 20, width // 2 - 8, 12)],
                rotate=-8,
            )
        )
    return (
        both(pompom(-24, 4, 12, ROSE)),
        [tiers, circle(-13, -58, 6, BERRY, 2.4), line("M-14 -64q0 -5 -5 -6", INK, 2)],
    )


def pompadour():
    return (
        nape(NAVY),
        [
            both(path("M-24 -12L-23 14L-16 11L-15 -10z", NAVY, 2.6)),
            path("M-24 -6C-46 -30 -30 -58 4 -59C50 -62 58 -22 28 -12Q0 -5 -24 -6z", NAVY, 3),
            line(
                "M-20 -13C-30 -38 -2 -52 22 -48C44 -42 36 -18 20 -22C8 -26 14 -39 23 -35M-8 -13Q-12 -30 4 -38",
                light(NAVY),
                2.6,
            ),
            shine("M-26 -35Q-20 -50 -3 -53"),
            rope("M4 -9C-6 -4 0 6 5 1", NAVY, 2.5, 1.8),
            sparkle(46, -58, 1.1, BUTTER),
        ],
    )


def cauliflower():
    leaf = [
        path("M-12 22C-42 26 -56 0 -52 -24C-30 -20 -18 -4 -12 22z", LEAF, 3),
        line("M-18 18Q-38 6 -47 -17M-33 6l-11 -1M-38 -2l3 -9", light(LEAF), 2),
    ]
    florets = (
        (0, -50, 18),
        (-24, -42, 17),
        (24, -42, 17),
        (-32, -22, 14),
        (32, -22, 14),
        (0, -32, 16),
        (-14, -18, 15),
        (14, -18, 15),
    )
    return (
        [ellipse(0, -22, 30, 26, PAPER, 0), circle(0, -2, 25, shade(LEAF), 3)],
        [both(at(-3, 3, leaf)), [[pompom(x, y, r, CREAM), curl(x, y, CREAM, 0.8)] for x, y, r in florets]],
    )


def judge():
    sides = both([roll(-30 - i * 2, -12 + i * 11, 26 + i * 2, SILVER, 13) for i in reversed(range(5))])
    return (
        rect(-26, -10, 52, 40, shade(SILVER), 8, 3),
        [
            path("M-28 -8C-34 -52 34 -52 28 -8Q0 -16 -28 -8z", SILVER, 3),
            sides,
            roll(0, -38, 34, SILVER, 12),
            roll(0, -27, 44, SILVER, 12),
            roll(0, -15, 40, SILVER, 12),
            bow(0, 29, SLATE, 1.1),
        ],
    )


def lion_mane():
    def ruff(radius, colour, turn):
        lock = path(f"M-11 {22 - radius}Q-15 {8 - radius} 0 {-radius}Q15 {8 - radius} 11 {22 - radius}", colour, 2.8)
        return [[at(0, -9, lock, rotate=turn + i * 30) for i in range(12)], circle(0, -9, radius - 16, colour, 0)]

    ear = [circle(-22, -32, 9, BUTTER, 2.6), circle(-22, -32, 4, ROSE, 0)]
    return (
        [ruff(52, CORAL, 0), ruff(44, GINGER, 15), both(ear), circle(0, -5, 27, BUTTER, 2.6)],
        [
            path("M-20 -4Q-22 -24 0 -30Q22 -24 20 -4L11 -11L7 -3L0 -11L-7 -3L-11 -11z", BUTTER, 2.6),
            shine("M-13 -17q3 -5 8 -7"),
        ],
    )


def royal_tower():
    tower = [
        (-24, -12, 14),
        (24, -12, 14),
        (-23, -28, 13),
        (23, -28, 13),
        (-14, -42, 12),
        (14, -42, 12),
        (0, -45, 11),
        (0, -22, 24),
    ]
    return (
        [both(ringlet(-30, 6, LILAC)), wool(tower, light(LILAC))],
        [
            both(roll(-35, -2, 26, light(LILAC))),
            curly_fringe(light(LILAC)),
            pearls("M-32 -30Q0 -14 32 -30", 12),
            pearls("M-22 -45Q0 -33 22 -45", 8, colour=GOLD),
            crown(0, -51, 1.05),
            both(flower(-34, -29, 1, BERRY), sparkle(-47, -48, 1.1, BUTTER)),
        ],
    )


def pigtails():
    return (
        nape(GINGER),
        [
            both(
                tassel(-44, 24, GINGER, 35),
                braid("M-23 0Q-34 6 -42 21", GINGER, 4, 16, 13),
                bow(-44, 24, MINT, 0.7, 35),
            ),
            cap(GINGER),
        ],
    )


def long_plait():
    return (
        nape(COCOA),
        [
            tassel(2, 35, COCOA, 80),
            braid("M22 -2C42 18 30 36 6 35", COCOA, 7, 20, 13),
            bow(2, 35, CORAL, 0.75, 85),
            at(0, -1, swept_cap(COCOA), scale=1.1),
        ],
    )


def top_knot():
    pins = both(rope("M-27 -56L16 -32", WOOD, 2.5, 2), circle(-28, -57, 4.5, CORAL, 2.2))
    return (
        [
            nape(SLATE),
            pins,
            circle(0, -42, 17, SLATE, 3),
            line("M-11 -34Q-12 -50 2 -54M-2 -32Q-2 -46 10 -49", light(SLATE), 2),
        ],
        [cap(SLATE), rect(-12, -31, 24, 7, CORAL, 3, 2.4), flower(19, -19, 0.9, ROSE)],
    )


def crown_braid():
    return (
        [ellipse(0, -8, 31, 30, BUTTER, 3)],
        [
            cap(BUTTER),
            braid("M-28 10C-46 -46 46 -46 28 10", BUTTER, 13, 19),
            [flower(x, y, 0.75, SKY, WHITE) for x, y in ((-30, -16), (0, -35), (30, -16))],
        ],
    )


def pretzel():
    dough = "M-22 -20C10 -34 14 -62 32 -58C56 -52 42 -22 0 -22C-42 -22 -56 -52 -32 -58C-14 -62 -10 -34 22 -20"
    return (
        nape(TOAST),
        [
            cap(TOAST),
            rope(dough, TOAST, 10),
            [at(x, y, line("M0 -1.5v3", WHITE, 2.2), rotate=turn + 30) for x, y, turn in along(dough, 24)],
        ],
    )


def fishtail():
    fin = at(
        -35,
        30,
        path("M0 0Q-14 -14 -22 -6Q-14 0 -13 3Q-14 8 -12 14Q0 12 0 0z", MINT, 2.6),
        strands("M-4 0l-10 -5M-4 3l-5 6", MINT),
    )
    return (
        nape(TEAL),
        [
            fin,
            braid("M0 -34C-12 -62 -60 -40 -34 4Q-26 18 -33 28", TEAL, 13, 23, 11),
            swept_cap(TEAL),
            pearls("M-10 -29Q0 -34 9 -29", 4, 3),
            [circle(x, y, r, GLASS, 1.6) for x, y, r in ((32, -30, 4), (40, -44, 6), (29, -56, 3))],
        ],
    )


def long_hair(colour):
    return [
        path(
            "M0 -36C-30 -36 -34 -16 -35 -4C-46 6 -36 14 -43 24Q-48 38 -30 41Q-18 42 -14 32H14Q18 42 30 41Q48 38 43 24C36 14 46 6 35 -4C34 -16 30 -36 0 -36z",
            colour,
            3,
        ),
        rect(-19, 0, 38, 30, shade(colour), 6, 0),
        both(strands("M-28 -4C-36 8 -28 14 -35 26Q-37 32 -32 35M-23 14Q-27 24 -23 33", colour)),
    ]


def daisy_chain():
    return (
        long_hair(GRASS),
        [
            cap(GRASS),
            rope("M-32 -8Q0 -42 32 -8", LEAF, 2, 1.5),
            [flower(x, y, 1.15) for x, y, _ in along("M-33 -9Q0 -46 33 -9", 5)],
            both(flower(-36, 14, 0.85), flower(-30, 32, 0.7)),
        ],
    )


def rainbow_locks():
    def arch(r):
        return f"M{-r} 26V-8C{-r} {num(-12 - r * 1.33)} {r} {num(-12 - r * 1.33)} {r} -8V26"

    bands = list(zip((44, 38, 32, 26, 20), (CORAL, BUTTER, MINT, SKY, LILAC)))
    return (
        [
            line(arch(44), INK, 12.5),
            path(arch(18), shade(LILAC), 3),
            [line(arch(r), colour, 6.5) for r, colour in bands],
            shine("M-40 -28Q-34 -47 -16 -54", 2.5),
        ],
        [
            at(0, -2, cap(LILAC), scale=0.9),
            both(wool([(-45, 30, 9), (-34, 26, 11), (-22, 32, 8), (-35, 35, 7)], WHITE, 2.6)),
        ],
    )


def mermaid():
    wave = [rope("M-26 -6C-50 0 -34 16 -48 22C-56 28 -50 38 -43 33", MINT, 8, 2.6)]
    shell = at(
        0,
        -30,
        path("M-6 2L-20 -12Q-20 -22 -11 -20Q-8 -30 0 -25Q8 -30 11 -20Q20 -22 20 -12L6 2z", ROSE, 2.6),
        strands("M0 -2V-21M-3 -2L-10 -17M3 -2L10 -17", ROSE),
    )
    return (
        [both(wave), long_hair(SKY), shell],
        [
            swept_cap(SKY),
            pearls("M-29 -15Q0 -42 29 -15", 11, 3),
            star(29, -6, 11, CORAL, rotate=15),
            pearls("M-33 8Q-30 20 -32 32", 4),
            sparkle(-44, -36),
            sparkle(45, -42, 1.2),
        ],
    )


def basket_weave():
    weave = [
        rect(x - 6, y, 12, 8, WOOD if (x // 12 + row) % 2 else STRAW, 3, 1.8)
        for row, y in enumerate((-33, -25, -17))
        for x in range(-24 + row // 2 * 6, 25, 12)
    ]
    fruit = [
        flower(-19, -43, 1.2, ROSE),
        flower(19, -43, 1.2, LILAC),
        circle(0, -44, 9, BERRY, 2.4),
        path("M0 -52q3 -8 10 -5q-3 6 -10 5", LEAF, 1.8),
        shine("M-5 -45q1 -3 3 -4", 2),
    ]
    return (
        [
            nape(STRAW),
            braid("M-30 -36C-34 -73 34 -73 30 -36", STRAW, 14, 11),
            both(braid("M-24 -6C-58 8 -40 48 -22 14", STRAW, 10, 13)),
        ],
        [
            cap(STRAW),
            fruit,
            path("M-34 -34H34L26 -8H-26z", BARK, 3),
            weave,
            braid("M-33 -35H33", PATH, 10, 11),
            both(bow(-26, -4, BERRY, 0.85, -20)),
        ],
    )


def shooting_star():
    trails = [
        rope(d, colour, 8, 2.6)
        for d, colour in (
            ("M28 -52C-30 -72 -62 -30 -49 22", PLUM),
            ("M28 -48C-22 -60 -50 -26 -40 34", SKY),
            ("M28 -44C-14 -48 -38 -22 -30 24", BUTTER),
        )
    ]
    return (
        [trails, nape(NAVY), rope("M14 -18Q22 -28 28 -44", NAVY, 12)],
        [
            tassel(27, 28, NAVY),
            braid("M23 0Q30 12 27 26", NAVY, 4, 14, 11),
            swept_cap(NAVY),
            star(33, -48, 22, GOLD, 3, 14),
            star(32, -49, 11, light(BUTTER), 0, 14),
            star(-8, -14, 5, BUTTER, 0),
            star(27, 28, 6),
            sparkle(47, -12, 1.2),
            sparkle(-50, -58),
            sparkle(46, 14, 0.8, BUTTER),
        ],
    )


def golden_cascade():
    falls = both(
        [
            [
                tassel(x, y + 1, GOLD),
                braid(f"M-8 -36C{x} -{top} {x} -10 {x} {y}", GOLD, 10, 17, 11),
                circle(x, y + 1, 3.2, BERRY, 1.8),
            ]
            for x, y, top in ((-50, 22, 58), (-38, 29, 42), (-26, 29, 26))
        ]
    )
    return (
        [ellipse(0, -8, 40, 30, shade(GOLD), 3), falls, circle(0, -38, 14, GOLD, 3)],
        [
            cap(GOLD),
            pearls("M-23 -14Q0 -2 23 -14", 9, 2.2),
            polygon([(0, -13), (5, -6), (0, 1), (-5, -6)], SKY, 1.8),
            crown(0, -41, 1.4, colour=light(BUTTER)),
            both(sparkle(-46, -54, 1.4), sparkle(-30, -62, 0.8, BUTTER)),
        ],
    )


WIGS = [
    cloud_puff,
    pom_poms,
    soft_bob,
    quiff,
    ringlets,
    beehive,
    candy_swirl,
    pompadour,
    cauliflower,
    judge,
    lion_mane,
    royal_tower,
    pigtails,
    long_plait,
    top_knot,
    crown_braid,
    pretzel,
    fishtail,
    daisy_chain,
    rainbow_locks,
    mermaid,
    basket_weave,
    shooting_star,
    golden_cascade,
]


def on_mannequin(wig):
    behind, in_front = wig()
    face = [
        ellipse(0, 2, 19, 21, CREAM, 3),
        both(ellipse(-11, 13, 3.4, 2.2, ROSE, 0), line("M-11 7q3.5 3.5 7 0", INK, 1.7)),
    ]
    return [behind, face, in_front]


def peg():
    """Shares the wigs' origin and goes behind them."""
    return [
        ellipse(0, 66, 21, 6, BARK, 3),
        ellipse(0, 63, 21, 6, WOOD, 3),
        rect(-5, 28, 10, 36, WOOD, 4, 3),
        ellipse(0, 49, 8, 4, light(WOOD), 2.6),
        line("M-15 63h5", light(WOOD), 2),
    ]


if __name__ == "__main__":
    for wig in WIGS:
        save("Wigs/" + wig.__name__.replace("_", "-"), BOX, at(0, FACE_Y, on_mannequin(wig)))
    save_fitted("Wigs/peg", peg())
