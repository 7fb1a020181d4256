"""The title picture, the logo, the loading screen's sheep and the application icon."""

import random

import anatomy
import cars
import wigs
from cast import CUSTOMERS, TOWNSPEOPLE
from figure_pen import *
from hairdos import hair
from pen import *
from people import figure, looks
from visitors import balloon, cloud, tree

TITLE_BOX = (-1280, -720, 2560, 1440)
LOOKS = dict(looks(TOWNSPEOPLE | CUSTOMERS))


def window(x, y, width=44, height=50):
    return [
        rect(x - width / 2, y - height / 2, width, height, GLASS, 12),
        line(f"M{x} {y - height / 2}v{height}M{x - width / 2} {y}h{width}"),
        rect(x - width / 2 - 5, y + height / 2 - 2, width + 10, 12, WOOD, 4, 3),
        [circle(x + dx, y + height / 2 - 4, 5, colour, 2) for dx, colour in ((-14, ROSE), (0, BUTTER), (14, CORAL))],
    ]


def front_door(x, colour):
    return at(
        x,
        0,
        path("M-25 0V-56C-25 -90 25 -90 25 -56V0z", colour),
        circle(0, -56, 10, GLASS, 3),
        circle(14, -30, 3, BUTTER, 2),
        rect(-32, -5, 64, 10, STONE, 5, 3),
    )


def cottage(roof, wall, door):
    return [
        ground_shadow(112, 13),
        rect(36, -196, 26, 60, STONE, 3),
        path("M-82 0V-110L0 -188L82 -110V0z", wall),
        path("M-80 -108L0 -184L80 -108V-92L0 -166L-80 -92z", INK, 0, 0.1),
        rope("M-96 -104L0 -194L96 -104", roof, 20, 4),
        circle(0, -128, 15, GLASS),
        line("M0 -143v30M-15 -128h30"),
        window(-40, -60),
        front_door(38, door),
    ]


def salon():
    tiles = "".join(f"M{-132 - row * 12} {-208 + row * 24}" + "q12 14 24 0" * (11 + row) for row in range(3))
    awning = [
        path(f"M{x} -132h27v26q-13.5 18 -27 0z", WHITE if i % 2 else CORAL, 3)
        for i, x in enumerate(range(-138, 50, 27))
    ]
    display = [
        at(x, -70, wigs.peg(), wigs.on_mannequin(wig), scale=0.52)
        for x, wig in ((-100, wigs.soft_bob), (-44, wigs.pom_poms), (12, wigs.ringlets))
    ]
    return [
        ground_shadow(190, 16),
        rect(84, -266, 32, 50, STONE, 3),
        rect(78, -274, 44, 14, shade(STONE), 4),
        rect(-152, -140, 304, 140, CREAM, 3),
        rect(-152, -22, 304, 22, PAPER, 3),
        rect(-132, -116, 178, 88, GLASS, 8),
        display,
        awning,
        path("M-176 -134L-142 -230H142L176 -134z", CORAL),
        strands(tiles, CORAL, 3),
        front_door(100, MINT),
        circle(0, -222, 60, WOOD),
        circle(0, -222, 49, CREAM, 3),
        at(0, -213, wigs.on_mannequin(wigs.cloud_puff), scale=1.02),
    ]


def mill():
    sail = [
        rect(4, -150, 42, 112, CREAM, 3, 3.5),
        strands("M25 -148v108M6 -122h38M6 -94h38M6 -66h38", PAPER, 2.6),
        rope("M0 0V-156", WOOD, 5),
    ]
    return [
        ground_shadow(104, 13),
        path("M-78 0L-52 -196H52L78 0z", PAPER),
        path("M32 -194H50L76 -2H48z", INK, 0, 0.1),
        path("M-62 -190C-62 -286 62 -286 62 -190z", SKY),
        front_door(0, SKY),
        [at(0, -208, sail, rotate=28 + turn) for turn in range(0, 360, 90)],
        circle(0, -208, 13, BUTTER),
    ]


def yarn_house():
    needles = [
        [rope(f"M{x} -170L{tip} -280", WOOD, 6), circle(tip, -282, 12, colour)]
        for x, tip, colour in ((10, 24, MINT), (30, 88, CORAL))
    ]
    return [
        ground_shadow(112, 13),
        needles,
        path("M-66 0C-150 -70 -104 -206 0 -206C104 -206 150 -70 66 0z", ROSE),
        strands(
            "M-78 -168Q0 -194 78 -168M-98 -138Q0 -168 98 -138M-106 -108Q0 -140 106 -108M-100 -70Q-70 -50 -44 -8M100 -70Q70 -50 44 -8",
            ROSE,
            4,
        ),
        shine("M-82 -146q16 -32 46 -42", 6),
        both(circle(-62, -88, 18, GLASS)),
        front_door(0, BUTTER),
    ]


def street_lamp(x, y):
    return at(
        x,
        y,
        ground_shadow(18, 5),
        rect(-4, -120, 8, 120, BARK, 3, 3),
        path("M-11 -116L-15 -146H15L11 -116z", cars.LAMP, 3),
        path("M-21 -146L0 -164L21 -146z", MINT, 3),
    )


def bush(x, y, size=1, colour=LEAF):
    return at(
        x,
        y,
        wool([(-28, -14, 18), (28, -14, 18), (0, -24, 26)], colour),
        flower(-20, -20, 0.9),
        flower(14, -32, 0.9, ROSE),
        scale=size,
    )


def sky():
    glow = (
        '<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="-720" x2="0" y2="60">'
        f'<stop offset="0" stop-color="{SKY}"/><stop offset="0.65" stop-color="{GLASS}"/><stop offset="1" stop-color="{CREAM}"/></linearGradient></defs>'
    )
    clouds = (
        (-620, -190, 2),
        (560, -440, 1.7),
        (900, -130, 2.1),
        (-1110, -330, 2.4),
        (-330, -620, 2),
        (1130, -520, 2.4),
        (330, -650, 1.6),
        (-900, -300, 1.2),
    )
    return [
        glow,
        rect(-1280, -720, 2560, 900, "url(#sky)", 0, 0),
        circle(-760, -410, 104, light(BUTTER), 0, 0.4),
        circle(-760, -410, 72, mix(BUTTER, WHITE, 0.2), 0),
        [cloud(*c) for c in clouds],
        line("M-560 -440q12 -14 22 0q10 -14 22 0M-500 -474q9 -10 16 0q8 -10 17 0", INK, 3.5, 0.6),
        at(770, -330, balloon(mood="happy", laughing=True, arms=(115, 115)), scale=1.1, rotate=4),
    ]


def hills():
    def land(ridge, colour):
        return path(ridge + "V720H-1280z", colour, 0)

    distant = [
        [
            rect(x - 3, y - 12, 6, 16, "#8fc4a0", 2, 0),
            puffs([(x - 11, y - 20, 12), (x + 11, y - 20, 12), (x, y - 33, 14)], "#9fd2a8", 0, "#9fd2a8"),
        ]
        for x, y in ((-900, -56), (-840, -56), (-280, 22), (230, -30), (290, -36), (1010, -22), (1080, -34))
    ]
    return [
        land("M-1280 -10Q-900 -120 -520 -20Q-240 50 60 -14Q380 -80 700 -24Q1000 10 1280 -90", "#bfe3c0"),
        distant,
        land("M-1280 70Q-900 0 -500 60Q0 10 480 66Q900 -10 1280 60", light(GRASS)),
        land("M-1280 150Q-700 90 0 130Q700 90 1280 150", GRASS),
    ]


def meadow():
    chance = random.Random(7)
    parts = []
    for _ in range(150):
        x, y = round(chance.uniform(-1260, 1260)), round(chance.uniform(170, 710))
        parts.append(
            chance.choice(
                [line(f"M{x} {y}l-3 -10M{x + 7} {y}l3 -12", LEAF, 3)] * 3
                + [ellipse(x, y + 14, 90, 16, LEAF, 0, 0.14), circle(x, y, 4, CREAM, 0), circle(x, y, 4, ROSE, 0)]
            )
        )
    lane = "M-1340 330Q-640 270 0 322Q640 372 1340 300"
    pebbles = [ellipse(x, y + chance.uniform(-42, 42), 8, 4, shade(PATH), 0, 0.4) for x, y, _ in along(lane, 44)]
    return [parts, line(lane, mix(PATH, WOOD, 0.35), 136), line(lane, PATH, 126), pebbles]


def village():
    return [
        [
            tree(x, y, size, colour)
            for x, y, size, colour in (
                (-1170, 220, 1.9, LEAF),
                (-900, 170, 1.5, ROSE),
                (-590, 150, 1.3, LEAF),
                (-250, 170, 1.5, LEAF),
                (262, 176, 1.6, ROSE),
                (610, 170, 1.4, LEAF),
                (915, 220, 1.7, LEAF),
                (1220, 200, 1.6, ROSE),
            )
        ],
        at(-1020, 230, cottage(LILAC, CREAM, CORAL)),
        at(1070, 232, cottage(CORAL, CREAM, SKY)),
        at(-745, 222, cottage(MINT, CREAM, CORAL), scale=1.1),
        at(-425, 222, mill(), scale=1.05),
        at(0, 246, salon(), scale=1.2),
        at(450, 262, yarn_house(), scale=1.1),
        at(745, 262, cottage(BUTTER, "#fde6cf", LILAC), scale=1.1),
        street_lamp(-290, 240),
        street_lamp(226, 268),
        bush(-580, 230),
        bush(610, 270, 0.9),
    ]


def crowd():
    def person(name, x, y, flip=False, **pose):
        return at(x, y, ground_shadow(24, 7), figure(LOOKS[name], **pose), scale=1.55, flip=flip)

    cheer = dict(mood="happy", laughing=True, arms=(112, 112))
    return [
        at(-770, 346, cars.assembled("car-3"), scale=1.35),
        person("crumpet", -520, 342, view=anatomy.SIDE, stride=1),
        person("curly", -330, 350, mood="happy"),
        person("conker", -170, 358, arms=(112, 30)),
        person("maple", 0, 374, **cheer),
        person("floss", 170, 378, mood="happy", laughing=True),
        person("tuba", 340, 382),
        person("bobbin", 560, 386, True, view=anatomy.SIDE, stride=-1),
        person("thistle-2", 720, 380, True, view=anatomy.SIDE, stride=1),
    ]


def foreground():
    blooms = (
        (-700, 470, WHITE),
        (-640, 506, ROSE),
        (-560, 464, LILAC),
        (600, 500, WHITE),
        (690, 478, ROSE),
        (-300, 640, WHITE),
        (260, 660, ROSE),
        (520, 610, LILAC),
        (-620, 650, ROSE),
    )
    return [
        bush(-880, 530, 2.3),
        bush(890, 540, 2.2),
        bush(-1150, 680, 2.6),
        bush(1130, 690, 2.6),
        [flower(x, y, 1.9, colour) for x, y, colour in blooms],
    ]


# The strokes of each letter, on a baseline at y 0, and the width it takes up.
LETTERS = (
    (("M0 -152Q60 -166 124 -156", "M62 -156Q56 -80 62 0"), 128, CORAL),
    (("M0 -88V-38C0 14 74 10 74 -40", "M74 -88V0"), 142, BUTTER),
    (("M78 -160C40 -178 22 -156 22 -120V0", "M-4 -88H62"), 128, MINT),
    (("M20 -134V-34Q20 10 62 -4", "M-4 -88H58"), 120, SKY),
    (("M0 -88Q8 -30 30 0Q52 -30 64 -66Q76 -30 98 0Q120 -30 128 -88",), 194, LILAC),
    (("M0 -84V0",), 64, ROSE),
    (("M72 -80C-22 -126 -22 38 72 -8",), 138, BUTTER),
    (("M0 -160V0", "M68 -92L8 -46L74 0"), 74, CORAL),
)


# The same name in Hangul, for players who read Korean: 터 프 트 윅. Its strokes lie closer together than the letters'
# do, so its tufts are finer; the ieung of the last syllable is the ball of yarn that dots the i of the other, and its
# final consonant hangs below the line like a descender.
HANGUL = (
    (("M80 -214H8V-30H88", "M8 -122H74", "M128 -122H176", "M176 -236V4"), 252, CORAL),
    (("M16 -218H176", "M62 -218V-128", "M130 -218V-128", "M6 -128H186", "M-4 -30H196"), 252, MINT),
    (("M176 -226H14V-100H184", "M14 -163H166", "M-4 -22H196"), 252, SKY),
    (("M0 -100H140", "M70 -100V-56", "M188 -242V-60", "M12 0H170V44"), 210, LILAC),
)
HANGUL_BALL = (3 * 252 + 62, -190)


def woolly(strokes, colour, radius=21):
    stops = [stop for data in strokes for stop in along(data, round(length(data) / (radius + 5)) + 1)]
    return [(x, y, radius + i % 2 * 3) for i, (x, y, _) in enumerate(stops)], [
        curl(x - 1, y - 2, colour, 1.4 * radius / 21) for x, y, _ in stops[1::3]
    ]


def lettering(letters, radius, middle):
    """Woollen letters along a gentle smile, each tilted a little, on a white halo."""
    halo, wools, x = [], [], 0
    for i, (strokes, width, colour) in enumerate(letters):
        tufts, curls = woolly(strokes, colour, radius)
        tilt = 2.5 if i % 2 else -2.5
        y = ((x - middle) / middle) ** 2 * 22
        halo.append(at(x, y + 3, [circle(px, py, r + 19, WHITE, 0) for px, py, r in tufts], rotate=tilt))
        wools.append(
            at(
                x,
                y,
                at(0, 6, [circle(px, py, r + 5, INK, 0) for px, py, r in tufts]),
                wool(tufts, colour, 5),
                curls,
                rotate=tilt,
            )
        )
        x += width
    return halo, wools


def logo():
    halo, letters = lettering(LETTERS, 21, 440)
    return [
        puffs(sized(along("M90 -46Q480 -80 930 -36", 19), 58), WHITE, 0, WHITE),
        halo,
        circle(716, -150, 47, WHITE, 0),
        letters,
        at(716, -152, yarn_ball(ROSE)),
    ]


def logo_ko():
    halo, letters = lettering(HANGUL, 17, 430)
    x, y = HANGUL_BALL
    return [
        puffs(sized(along("M80 -60Q480 -96 900 -50", 19), 64), WHITE, 0, WHITE),
        halo,
        circle(x, y, 66, WHITE, 0),
        letters,
        at(x, y, yarn_ball(ROSE), scale=1.35),
    ]


def yarn_ball(colour):
    return [
        circle(0, 0, 30, colour, 5),
        strands("M-24 -12Q0 -14 18 20M-12 -24Q12 -18 26 8M-26 4Q-12 0 -2 2M-18 19Q-6 10 7 11", colour, 3.5),
        shine("M6 -21q8 2 12 8", 4),
    ]


def trotting_sheep(frame):
    swing, hop = ((28, 0), (6, -7), (-24, 0), (-4, -7))[frame]

    def leg(x, turn, colour):
        return at(x, -30, rect(-5.5, 0, 11, 30, colour, 5, 3), rotate=turn)

    fleece = sized(ring(-6, -52, 32, 17, 10), 14) + [(-6, -52, 26)]
    head = at(
        38,
        -8 + swing / 12,
        anatomy.skull(anatomy.SIDE, "#fde6cf"),
        anatomy.ear(-7, -61, -118 - hop * 4, 12, 6, "#fbd8c1", True),
        anatomy.cheeks(anatomy.SIDE),
        anatomy.muzzle(anatomy.SIDE, BERRY),
        anatomy.eyes("happy" if hop else "open", anatomy.SIDE),
        at(0, hop / 3, hair("afro-rose", anatomy.SIDE)),
    )
    return [
        ground_shadow(50 + hop, 7),
        at(
            0,
            hop,
            leg(-18, -swing, shade(BARK)),
            leg(20, swing, shade(BARK)),
            leg(-28, swing, BARK),
            leg(10, -swing, BARK),
            pompom(-54, -62 + hop / 2, 10, WHITE, 3),
            wool(fleece, WHITE),
            curl(-26, -54, WHITE, 1.3),
            curl(-6, -42, WHITE, 1.2),
            curl(-4, -66, WHITE),
            head,
        ),
    ]


def icon():
    face = [
        anatomy.head("sheep-cream", anatomy.DOWN),
        hair("afro-rose", anatomy.DOWN),
        anatomy.eyes("open", anatomy.DOWN),
        bow(0, -37, BUTTER, 0.9),
    ]
    return [
        rect(-124, -124, 248, 248, MINT, 56, 7),
        circle(0, 0, 104, light(MINT), 0),
        at(0, 176, face, scale=2.65),
        sparkle(-88, 72, 2.2, WHITE, 0),
        sparkle(90, -84, 2, WHITE, 0),
    ]


if __name__ == "__main__":
    save("Intro/title", TITLE_BOX, sky(), hills(), meadow(), village(), crowd(), foreground())
    save_centred("Intro/logo", logo())
    save_centred("Intro/logo-ko", logo_ko())
    for frame in range(4):
        save(f"Intro/sheep-{frame + 1}", (-76, -68, 152, 136), at(0, 56, trotting_sheep(frame)))
    save("Intro/icon", (-128, -128, 256, 256), icon())
