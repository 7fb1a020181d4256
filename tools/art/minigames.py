"""Draws content/Art/Minigames: the whack-a-mole stall (Mole/) and the dice board (Dice/).

The stall is drawn for the canvas, where a unit is a pixel of the 1920 by 1080 layout; the board, the pawn and the die
are world sprites, 100 units to a world unit. Each sprite's pivot is named where it is drawn.
"""

import json
import math
import sys

import contours
from building_kit import *
from people import figure

UNITS = 100
GLOVE = WHITE
CUFF = LILAC
ARM = CREAM
RED = "#e94f4f"
WICKER = "#e0b77a"
EARTH = "#b98a62"


def save_tight(name, *parts):
    box = contours.box(*parts)
    save(f"Minigames/{name}", box, *parts)
    return box


def save_box(name, box, *parts, slice=None):
    save(f"Minigames/{name}", box, *parts, slice=slice)
    return box


# Whack-a-mole: the stall

STALL_WIDTH, STALL_HEIGHT = 1100, 640


def stall_back():
    """The painted cloth behind the baskets, about its middle."""
    w, h = STALL_WIDTH / 2, STALL_HEIGHT / 2
    cloth = [rect(x, -h, 50, STALL_HEIGHT, light(BUTTER), 0, 0) for x in range(round(-w), round(w), 100)]
    hills = [path(f"M{-w} {h * 0.1}Q{-w * 0.5} {-h * 0.4} 0 {h * 0.05}Q{w * 0.5} {-h * 0.45} {w} {h * 0.05}V{h}H{-w}z",
                  LEAF, 0),
             path(f"M{-w} {h * 0.4}Q0 {-h * 0.05} {w} {h * 0.4}V{h}H{-w}z", GRASS, 0),
             [flower(x, h * 0.72 + (i % 2) * 40, pick((WHITE, BUTTER, ROSE), i), 7)
              for i, x in enumerate(range(round(-w) + 60, round(w), 110))]]
    suns = [at(x, -h * 0.55, circle(0, 0, 34, BUTTER, 3.5), star(0, 0, 18, GOLD, 0)) for x in (-w * 0.62, w * 0.62)]
    return [rect(-w, -h, STALL_WIDTH, STALL_HEIGHT, CREAM, 18, 0), cloth, hills, suns,
            cloud([(-60, -h * 0.6, 26), (-20, -h * 0.66, 34), (24, -h * 0.6, 26)], WHITE, 3),
            rect(-w, -h, STALL_WIDTH, STALL_HEIGHT, None, 18, 4)]


def stall_awning():
    """The striped roof of the stall, about the middle of its lower edge."""
    width = STALL_WIDTH + 120
    return [solid(taper(0, 0, width, width - 60, 110, CORAL, 4), stripes(11, None, WHITE), shine=False),
            valance(0, 0, width, 11, CORAL, WHITE, drop=14), block(0, -104, width - 40, 22, WOOD, 8, 4),
            medallion(0, -120, 60, heart(0, 0, 2.4, CORAL), rim=GOLD),
            [bulb(x, -104, 7) for x in range(-520, 521, 80) if abs(x) > 90]]


def stall_counter():
    """The counter across the front of the stall, about the middle of its top edge."""
    width = STALL_WIDTH + 120
    return [solid(block(0, 150, width, 150, WOOD), planks(30), shine=False),
            block(0, 16, width + 20, 26, light(WOOD), 8, 4), bunting(-width / 2 + 20, 30, width / 2 - 20, 30, 14, 26),
            [at(x, 110, star(0, 0, 16, BUTTER)) for x in (-400, 400)], at(0, 104, heart(0, 0, 1.6, CORAL))]


def lamp_post(bulbs):
    """A post of the stall with a column of bulbs, about the middle of its foot; `bulbs` colours them, None for off."""
    height = 760
    parts = [solid(block(0, 0, 64, height, WHITE), planks(40, CORAL), shine=False), block(0, 8, 86, 24, WOOD, 8, 4),
             block(0, -height + 6, 86, 22, WOOD, 8, 4), circle(0, -height - 26, 22, GOLD, 4)]
    for i, colour in enumerate(bulbs):
        y = -60 - i * 78
        if colour:
            parts += [circle(0, y, 30, colour, 0, 0.4), circle(0, y, 16, colour, 3), dot(-5, y - 5, 4.5, WHITE, 0.8)]
        else:
            parts += [circle(0, y, 15, mix(STONE, INK, 0.1), 3)]
    return parts


LAMP_COUNT = 9


def lamp_frames():
    off = [None] * LAMP_COUNT
    warm, hot = BUTTER, RED
    return {"lamp-off": off,
            "lamp-1": [warm if i % 2 == 0 else None for i in range(LAMP_COUNT)],
            "lamp-2": [warm if i % 2 else None for i in range(LAMP_COUNT)],
            "lamp-hurry-1": [hot if i % 2 == 0 else BUTTER for i in range(LAMP_COUNT)],
            "lamp-hurry-2": [BUTTER if i % 2 == 0 else hot for i in range(LAMP_COUNT)]}


# Whack-a-mole: the basket that is a hole

BASKET = 72


def basket_back():
    """The inside of the basket behind the character, about the middle of its mouth."""
    return [ellipse(0, 0, BASKET, 22, light(WICKER), 4), ellipse(0, 3, BASKET - 12, 15, DARK, 0),
            ellipse(0, 8, BASKET - 26, 7, mix(DARK, INK, 0.4), 0)]



def basket_front():
    """The front of the basket, over the character's lower half; about the middle of its mouth."""
    body = f"M{-BASKET} 0Q{-BASKET - 4} 160 -52 176H52Q{BASKET + 4} 160 {BASKET} 0Q0 32 {-BASKET} 0z"
    weave = [line("".join(f"M{-BASKET + 5} {y}Q0 {y + 26} {BASKET - 5} {y}" for y in range(34, 170, 28)), BARK, 3),
             line("".join(f"M{x} {22 + abs(x) * 0.1:.0f}V{166 - abs(x) * 0.14:.0f}" for x in range(-52, 53, 26)), BARK,
                  2.5)]
    return [ellipse(0, 184, BASKET + 10, 13, INK, 0, 0.16), path(body, WICKER, 4), weave,
            path(f"M{-BASKET - 1} 84Q0 116 {BASKET + 1} 84v24Q0 140 {-BASKET - 1} 108z", CORAL, 3.5),
            [dot(x, 104 + 16 * (1 - (x / BASKET) ** 2), 4.5, WHITE) for x in range(-52, 53, 26)],
            path(f"M{-BASKET - 7} 0Q0 40 {BASKET + 7} 0Q0 24 {-BASKET - 7} 0z", light(WICKER), 4),
            glint(f"M{-BASKET + 12} 40q2 36 12 60", 4), yarn(BASKET - 6, 150, 17, MINT)]


# Whack-a-mole: who pops up

POPPERS = {
    "sheep": ("sheep-cream", "fleece-cream", "stripes-red"),
    "rabbit": ("rabbit-white", "bunches-rose", "smock-butter"),
    "alpaca": ("alpaca-caramel", "bob-coral", "jumper-mint"),
    "hedgehog": ("hedgehog-brown", "red-bobble-hat", "dungarees-blue"),
}
POP_SCALE, CHEST = 1.25, -34
POSE_SCALE = 0.64


def popper(look):
    """A townsperson up to the chest, laughing; the basket's mouth is at y = 0."""
    return at(0, -CHEST * POP_SCALE, figure(look, mood="happy", laughing=True), scale=POP_SCALE)


# Whack-a-mole: arm poses, each a back picture (behind the character) and a front one (over the basket)

def glove(x, y, turn=0, colour=GLOVE):
    return at(x, y, rect(-12, 8, 24, 16, CUFF, 5, 5), path("M-14 10Q-20 -18 0 -20Q20 -18 14 10z", colour, 5.5),
              ellipse(-15, -2, 7, 10, colour, 5), line("M-4 -6v8M4 -6v8", mix(colour, INK, 0.2), 3), rotate=turn)


def arm(x1, y1, x2, y2):
    data = f"M{x1} {y1}L{x2} {y2}"
    return [line(data, INK, 22), line(data, ARM, 15)]


def gripping(side):
    """A glove holding the basket's rim."""
    return glove(side * 62, 14, 180 - side * 10)


def pose_wave():
    back = [arm(40, -20, 96, -100), glove(100, -112, 24)]
    return back, [gripping(-1)]


def pose_cheer():
    back = [arm(40, -20, 94, -110), glove(98, -122, 20), arm(-40, -20, -94, -110), glove(-98, -122, -20)]
    front = [at(x, y, sparkle(12)) for x, y in ((-90, -40), (92, -46))]
    return back, front


def pose_yarn():
    back = line("M40 20Q110 -20 80 -90Q60 -130 96 -150", CORAL, 4)
    front = [yarn(0, -14, 36, CORAL), glove(-42, -8, -70), glove(42, -8, 70)]
    return back, front


def pose_flowers():
    back = [leaf(-30, -60, -40, 0.8), leaf(34, -64, 40, 0.8)]
    front = [rod("M-10 10L-20 -40M0 10V-48M10 10L22 -40", LEAF, 3), flower(-22, -50, CORAL, 9), flower(0, -60, BUTTER, 9),
             flower(22, -50, ROSE, 9), glove(0, 4, 180)]
    return back, front


def pose_bell():
    ring = line("M126 -190q12 10 12 26M140 -200q18 16 16 40", INK, 3)
    bell = [rod("M104 -140V-160", WOOD, 6), path("M82 -140Q84 -190 104 -192Q124 -190 126 -140z", GOLD, 3.5),
            circle(104, -136, 7, GOLD, 3)]
    back = [arm(40, -20, 96, -104), glove(100, -114, 10), bell, ring]
    return back, [gripping(-1)]


POSES = {"wave": pose_wave, "cheer": pose_cheer, "yarn": pose_yarn, "flowers": pose_flowers, "bell": pose_bell}


# Whack-a-mole: the warning sign, the hammer and what a hit shows

def warning_board():
    """The sign that shows the pose not to hit, about its middle; the bust and the pose go over its window."""
    return [rod("M-120 150V210M120 150V210", WOOD, 10),
            solid(rect(-170, -170, 340, 330, WOOD, 30), planks(40), shine=False),
            rect(-146, -146, 292, 250, CREAM, 22, 4), circle(0, -22, 118, None, 14, ink=RED),
            both(bulb(150, -150, 9), bulb(150, 140, 9)), rect(-120, 116, 240, 32, CORAL, 16, 3.5)]


def warning_slash():
    """The bar across the sign, laid over the pose."""
    return [line("M-84 62L84 -106", INK, 26), line("M-84 62L84 -106", RED, 16)]


def warning_bust():
    """A plain character in the sign, for the pose to sit on, about its mouth line."""
    return at(0, -40, rect(-70, 40, 140, 50, None, 0, 0), path("M-64 40Q-64 -10 0 -10Q64 -10 64 40z", mix(STONE, WHITE, 0.3), 3.5),
            circle(0, -62, 52, mix(STONE, WHITE, 0.5), 3.5), both(dot(18, -66, 5)), line("M-8 -44q8 6 16 0", INK, 3))


def mallet(scale=1):
    """A toy mallet, its pivot at the end of the handle so that it swings from the hand."""
    head = [solid(rect(-62, -230, 124, 80, CORAL, 18), ribs(4), shine=False),
            both(rect(48, -236, 26, 92, BUTTER, 10, 4)), star(0, -190, 16, BUTTER)]
    return at(0, 0, rod("M0 0V-156", WOOD, 14), block(0, 4, 26, 40, BERRY, 8, 3.5), head, scale=scale)


def hit_burst():
    points = [contours.polar(100 if i % 2 else 56, i * 22.5 - 90) for i in range(16)]
    return [polygon(points, BUTTER, 4), polygon([(x * 0.62, y * 0.62) for x, y in points], LAMP, 0),
            [at(*contours.polar(128, a), star(0, 0, 16, pick((CORAL, MINT, SKY), i)))
             for i, a in enumerate(range(-90, 270, 72))],
            at(0, 0, sparkle(30))]


def wrong_puff():
    return [cloud([(-40, 10, 38), (0, -20, 46), (42, 8, 38), (0, 28, 36)], mix(STONE, INK, 0.15), 4),
            line("M-30 -30L30 30M30 -30L-30 30", INK, 26), line("M-30 -30L30 30M30 -30L-30 30", RED, 16),
            [at(x, -80, line("M-8 0q8 -14 16 0", INK, 3)) for x in (-50, 50)]]


def wrong_flash():
    return [rect(-60, -60, 120, 120, RED, 40, 0), rect(-50, -50, 100, 100, None, 34, 8, ink=WHITE, opacity=0.5)]


def combo_badge():
    """Behind the combo count: a ribbon with folded ends and a star at either side."""
    ends = both(path("M132 -18H204L182 12L204 42H132z", BERRY, 4), path("M132 34L150 42L150 26z", shade(BERRY), 3))
    return [ends, rect(-160, -46, 320, 80, CORAL, 22, 4), rect(-140, -34, 280, 56, light(CORAL), 16, 0),
            both(star(132, -44, 22, BUTTER, 3.5)), glint("M-124 -22h70", 5)]


def combo_step(lit_colour):
    """The plate of one combo bonus label; the label's text says its multiplier."""
    return [rect(-70, -34, 140, 68, lit_colour, 34, 4), glint("M-48 -20h30", 4)]


def hurry_badge():
    """An alarm clock ringing."""
    return [both(at(48, -58, dome(0, 0, 26, 20, GOLD, 4), rotate=30), line("M78 -10q16 8 18 26M86 -36q22 8 28 30",
                                                                           INK, 4)),
            both(rod("M40 52l16 22", INK, 5)), circle(0, 0, 64, CORAL, 4), circle(0, 0, 48, CREAM, 3.5),
            [dot(*contours.polar(38, a), 4) for a in range(0, 360, 90)], line("M0 0V-30M0 0l22 12", INK, 5),
            circle(0, 0, 6, INK, 0), glint("M-44 -26q8 -18 24 -26", 5)]


def milestone_marker(colour=WHITE, reached=False):
    """A score milestone on the track: a flag on a post, about the foot of the post."""
    flag = path("M4 -96q26 -10 48 0q-10 14 0 28q-22 -10 -48 0z", colour, 3.5)
    return [rod("M0 0V-100", WOOD, 6), flag, circle(0, -104, 7, BUTTER, 3),
            reached and at(28, -82, circle(0, 0, 18, MINT, 3.5), line("M-8 0l6 6l10 -12", WHITE, 4))]


def rosette(colour):
    """The prize a reached milestone or lap reward is stamped with."""
    points = [contours.polar(52 if i % 2 else 44, i * 15) for i in range(24)]
    return [both(path("M12 30L34 84L20 80L12 96L0 40z", shade(colour), 3.5)), polygon(points, colour, 4),
            circle(0, 0, 32, light(colour), 3.5), line("M-14 0l10 10l18 -22", INK, 11), line("M-14 0l10 10l18 -22", WHITE, 6)]


def track(colour, fill=False):
    """A bar that stretches: its rounded ends keep their shape."""
    return [rect(-100, -24, 200, 48, colour, 24, 0 if fill else 4),
            fill and line("M-80 -10h120", WHITE, 5, 0.5)]


def life_token(on, emblem):
    colour = CORAL if on else mix(STONE, INK, 0.1)
    return [circle(0, 0, 40, colour, 4), circle(0, 0, 30, light(colour) if on else STONE, 0), emblem(on),
            on and glint("M-24 -16q4 -12 16 -16", 4)]


# Dice board

TILE_W, TILE_H, TILE_DEPTH = 200, 100, 24
CORNER_W, CORNER_H = 280, 140
DIRECTION = (2, 1)
LINE_NODE_COUNT = 6


def slab(width, height, colour, *top_parts, depth=TILE_DEPTH):
    """A rhombus tile seen from above and in front, about the middle of its top."""
    w, h = width / 2, height / 2
    top = [(0, -h), (w, 0), (0, h), (-w, 0)]
    return [polygon([(-w, 0), (0, h), (0, h + depth), (-w, depth)], shade(colour), 3.5),
            polygon([(w, 0), (0, h), (0, h + depth), (w, depth)], mix(colour, INK, 0.35), 3.5),
            polygon(top, colour, 4), polygon([(x * 0.8, y * 0.8) for x, y in top], light(colour), 0),
            top_parts]


def reward_spot(scale=1):
    """Where the node's reward icon stands: a plate; the amount goes on the label in front of it."""
    return at(0, 0, ellipse(0, -6, 44, 22, WHITE, 3.5), ellipse(0, -8, 32, 15, CREAM, 0),
              rect(-34, 14, 68, 24, WHITE, 12, 3), scale=scale)


def tile(colour):
    return slab(TILE_W, TILE_H, colour, reward_spot())


def corner(colour, emblem):
    return slab(CORNER_W, CORNER_H, colour, at(0, -8, emblem))


def start_emblem():
    chequer = [rect(-48 + 16 * i, -30 + 16 * j, 16, 16, INK if (i + j) % 2 else WHITE, 0, 0) for i in range(6)
               for j in range(3)]
    return [rod("M-56 16V-48", WOOD, 5), chequer, rect(-48, -30, 96, 48, None, 0, 3)]


def board_corners(spacing_tile, spacing_corner):
    """The places of the ring's nodes, as the board's tool lays them, about node 0; and the ring's middle."""
    length = (DIRECTION[0] ** 2 + DIRECTION[1] ** 2) ** 0.5
    x, y = DIRECTION[0] / length, DIRECTION[1] / length
    directs = [(-x, y), (x, y), (x, -y), (-x, -y)]
    places, here, previous = [], (0, 0), None
    for side in range(4):
        for i in range(LINE_NODE_COUNT):
            size = spacing_corner if i == 0 else spacing_tile
            step = (directs[side - 1] if i == 0 else directs[side]) if side or i else (0, 0)
            if previous is not None:
                here = (here[0] + step[0] * (previous + size), here[1] + step[1] * (previous + size))
            places.append(here)
            previous = size
    xs, ys = zip(*places)
    return places, ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


def board_background(places, middle):
    """The island the ring lies on, about the ring's middle (world y up turned into drawing y down)."""
    points = [((px - middle[0]) * UNITS, -(py - middle[1]) * UNITS) for px, py in places]
    xs, ys = zip(*points)
    w, h = (max(xs) - min(xs)) / 2 + 190, (max(ys) - min(ys)) / 2 + 95
    island = [(0, -h), (w, 0), (0, h), (-w, 0)]
    inner = [(x * 0.62, y * 0.62) for x, y in island]
    trees = [at(x, y, rod("M0 0V-40", BARK, 8), cloud([(-20, -50, 22), (0, -66, 26), (20, -50, 22)], LEAF, 3.5))
             for x, y in ((-w * 0.9, -h * 0.02), (w * 0.9, -h * 0.02), (0, -h * 0.92))]
    return [polygon([(x * 1.02, y * 1.02 + 80) for x, y in island], INK, 0, 0.14),
            polygon([(-w, 0), (0, h), (0, h + 60), (-w, 60)], EARTH, 4),
            polygon([(w, 0), (0, h), (0, h + 60), (w, 60)], shade(EARTH), 4),
            polygon(island, GRASS, 4), polygon([(x * 0.94, y * 0.94) for x, y in island], None, 3, ink=light(GRASS)),
            polygon(inner, LEAF, 3.5), polygon([(x * 0.8, y * 0.8) for x, y in inner], GRASS, 0),
            ellipse(0, 10, w * 0.22, h * 0.2, SKY, 4), ellipse(-10, 4, w * 0.14, h * 0.1, light(SKY), 0),
            [flower(x * w, y * h, pick((WHITE, BUTTER, ROSE, CORAL), i), 8)
             for i, (x, y) in enumerate(((-0.3, -0.05), (0.3, -0.05), (0, -0.3), (0, 0.32), (-0.18, 0.18), (0.2, 0.2),
                                         (-0.2, -0.2), (0.18, -0.22)))],
            bush(-w * 0.36, h * 0.08, CORAL), bush(w * 0.36, h * 0.08, BUTTER), trees]



def pawn():
    """A sheep on a stand, about the middle of its base."""
    wool = puffs([(-24, -92, 16), (0, -104, 18), (24, -92, 16), (-28, -70, 14), (28, -70, 14), (0, -74, 24)], WHITE, 3.5)
    return [block(0, 0, 84, 20, CORAL, 10, 4), solid(path("M-30 -16Q-16 -40 -18 -60H18Q16 -40 30 -16z", CORAL), shine=False),
            wool, ellipse(0, -78, 20, 17, PEACH, 3.5), both(dot(8, -82, 3), dot(13, -74, 3.5, ROSE)),
            line("M-4 -70q4 4 8 0", INK, 2), both(ellipse(26, -86, 11, 6, PEACH, 3)), glint("M-30 -10h14", 3)]


def pawn_shadow():
    return ground_shadow(44, 12)


PIPS = {1: ((0, 0),), 2: ((-1, -1), (1, 1)), 3: ((-1, -1), (0, 0), (1, 1)), 4: ((-1, -1), (1, -1), (-1, 1), (1, 1)),
        5: ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)), 6: ((-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1))}


def die_face(value):
    """One face of the die, 100 units square about its middle."""
    pips = [heart(0, 2, 1.7, BERRY)] if value == 1 else [dot(x * 27, y * 27, 10, BERRY) for x, y in PIPS[value]]
    return [rect(-50, -50, 100, 100, mix(CREAM, WOOD, 0.45), 0, 0), rect(-46, -46, 92, 92, CREAM, 18, 0), pips,
            glint("M-30 -36h20", 4)]


# The net of the die: where each face sits, in faces of 100 units (front, back, left, right, top, bottom).
NET = {"top": (1, 0), "left": (0, 1), "front": (1, 1), "right": (2, 1), "back": (3, 1), "bottom": (1, 2)}
FACES = {"front": 1, "back": 6, "left": 4, "right": 3, "top": 2, "bottom": 5}


def lap_flag():
    chequer = [rect(4 + 12 * i, -60 + 12 * j, 12, 12, INK if (i + j) % 2 else WHITE, 0, 0) for i in range(4)
               for j in range(3)]
    return [rod("M0 0V-64", WOOD, 5), chequer, rect(4, -60, 48, 36, None, 0, 3)]


def lap_row():
    """The plate behind one lap reward: a ticket with notched ends."""
    return [path("M-80 -53H80A16 16 0 0 0 96 -37V37A16 16 0 0 0 80 53H-80A16 16 0 0 0 -96 37V-37A16 16 0 0 0 -80 -53z",
                 CREAM, 4), line("M-70 18H70", mix(CREAM, WOOD, 0.4), 3), both(circle(96, 0, 10, PAPER, 3.5))]


def result_badge():
    points = [contours.polar(96 if i % 2 else 80, i * 15) for i in range(24)]
    return [polygon(points, BUTTER, 4), circle(0, 0, 66, CREAM, 3.5), glint("M-44 -30q10 -20 30 -28", 5)]


def roll_icon():
    return [at(-20, 8, die_face(5), rotate=-14, scale=0.7), at(24, -14, die_face(3), rotate=16, scale=0.6)]


def layout():
    found = {}

    def note(name, box, use, **more):
        found[name] = dict(size=[box[2], box[3]], pivot=[-box[0], -box[1]], use=use) | more

    # The stall
    note("Mole/stall-back", save_tight("Mole/stall-back", stall_back()), "the cloth behind the baskets; pivot: middle")
    note("Mole/stall-awning", save_tight("Mole/stall-awning", stall_awning()),
         "the roof across the top; pivot: middle of its lower edge")
    note("Mole/stall-counter", save_tight("Mole/stall-counter", stall_counter()),
         "the counter across the front; pivot: middle of its top edge")
    for name, bulbs in lamp_frames().items():
        note(f"Mole/{name}", save_tight(f"Mole/{name}", lamp_post(bulbs)),
             "a post of the stall with its bulbs; pivot: middle of its foot")
    note("Mole/basket-back", save_tight("Mole/basket-back", basket_back()),
         "the hole: inside of the basket, behind the character; pivot: middle of the mouth")
    note("Mole/basket-front", save_tight("Mole/basket-front", basket_front()),
         "the hole: front of the basket, over the character's lower half; pivot: middle of the mouth")
    for name, (head, hair, outfit) in POPPERS.items():
        note(f"Mole/popper-{name}", save_tight(f"Mole/popper-{name}", popper((head, hair, outfit))),
             "a character, up at local y 0 and hidden at -120; pivot: middle of the basket's mouth")
    for index, (name, draw) in enumerate(POSES.items(), 1):
        back, front = (at(0, 0, part, scale=POSE_SCALE) for part in draw())
        note(f"Mole/pose-{name}-back", save_tight(f"Mole/pose-{name}-back", back),
             f"pose {index} (`ID` {index}), behind the character; pivot: middle of the basket's mouth")
        note(f"Mole/pose-{name}-front", save_tight(f"Mole/pose-{name}-front", front),
             f"pose {index} (`ID` {index}), over the basket; pivot: middle of the basket's mouth")
    note("Mole/warning-board", save_tight("Mole/warning-board", warning_board()),
         "the sign of the pose to avoid; pivot: middle")
    note("Mole/warning-bust", save_tight("Mole/warning-bust", warning_bust()),
         "the plain character in the sign; put it and the pose at the sign's (0, -50), y up; pivot: mouth line")
    note("Mole/warning-slash", save_tight("Mole/warning-slash", warning_slash()),
         "the bar over the pose in the sign; pivot: the sign's middle")
    note("Mole/hammer", save_tight("Mole/hammer", mallet()),
         "the hammer; pivot: end of the handle, the point it swings about")
    note("Mole/hit", save_tight("Mole/hit", hit_burst()), "a good hit's impact; pivot: middle")
    note("Mole/wrong", save_tight("Mole/wrong", wrong_puff()), "a wrong hit's impact; pivot: middle")
    note("Mole/wrong-flash", save_box("Mole/wrong-flash", (-60, -60, 120, 120), wrong_flash(), slice=(44, 44, 44, 44)),
         "the wrong-hit flash over the board, sliced: stretch it over the board; pivot: middle")
    note("Mole/combo-badge", save_tight("Mole/combo-badge", combo_badge()), "behind the combo count; pivot: middle")
    note("Mole/combo-step-off", save_tight("Mole/combo-step-off", combo_step(mix(STONE, WHITE, 0.3))),
         "plate of an unlit combo bonus label; pivot: middle")
    note("Mole/combo-step-on", save_tight("Mole/combo-step-on", combo_step(BUTTER)),
         "plate of the lit combo bonus label; pivot: middle")
    note("Mole/hurry-up", save_tight("Mole/hurry-up", hurry_badge()), "the hurry-up badge; pivot: middle")
    note("Mole/milestone", save_tight("Mole/milestone", milestone_marker(WHITE)),
         "a score milestone on the track; pivot: foot of its post")
    note("Mole/milestone-reached", save_tight("Mole/milestone-reached", milestone_marker(BUTTER, True)),
         "a milestone reached; pivot: foot of its post")
    note("Mole/rosette", save_tight("Mole/rosette", rosette(MINT)),
         "the check of a reached milestone row; pivot: middle")
    for name, colour, filled in (("track", mix(STONE, INK, 0.08), False), ("track-fill", WHITE, True)):
        note(f"Mole/{name}", save_box(f"Mole/{name}", (-104, -28, 208, 56), track(colour, filled), slice=(30, 0, 30, 0)),
             "the milestone and timer bar, sliced; the fill is white for a tint; pivot: middle")
    emblem = lambda on: at(0, 2, heart(0, 0, 1.5, BERRY if on else mix(STONE, INK, 0.3)))
    for state in ("on", "off"):
        note(f"Mole/life-{state}", save_tight(f"Mole/life-{state}", life_token(state == "on", emblem)),
             f"a life slot's {state} panel; pivot: middle")
    # The board
    t, c = math.hypot(TILE_W / 2, TILE_H / 2) / UNITS / 2, math.hypot(CORNER_W / 2, CORNER_H / 2) / UNITS / 2
    places, middle = board_corners(t, c)
    for colour_name, colour in (("coral", CORAL), ("mint", MINT), ("butter", BUTTER), ("sky", SKY), ("lilac", LILAC),
                                ("rose", ROSE)):
        note(f"Dice/tile-{colour_name}", save_tight(f"Dice/tile-{colour_name}", tile(light(colour))),
             "a node's tile (`nodeTemplate`), spacing %.3f; the pawn and the icon at (0, 0.07), the amount at (0, -0.26); "
             "pivot: middle of its top" % t)
    for name, colour, emblem in (("start", BUTTER, start_emblem()), ("star", MINT, star(0, 0, 34)),
                                 ("heart", ROSE, heart(0, 0, 2.2)), ("coin", SKY, coin(0, 0, 30))):
        note(f"Dice/corner-{name}", save_tight(f"Dice/corner-{name}", corner(light(colour), emblem)),
             "a corner's tile (`bigTemplate`), spacing %.3f; pivot: middle of its top" % c)
    note("Dice/board", save_tight("Dice/board", board_background(places, middle)),
         "the island under the ring; pivot: the ring's middle, node 0 at (%.2f, %.2f)" % (-middle[0], -middle[1]))
    note("Dice/pawn", save_tight("Dice/pawn", pawn()), "the pawn; pivot: middle of its base")
    note("Dice/pawn-shadow", save_tight("Dice/pawn-shadow", pawn_shadow()), "the pawn's shadow; pivot: middle")
    for face, value in FACES.items():
        note(f"Dice/die-{value}", save_box(f"Dice/die-{value}", (-50, -50, 100, 100), die_face(value)),
             f"the die's face of {value}, its `{face}` face; pivot: middle")
    net = [at(-150 + 100 * i, -100 + 100 * j, die_face(FACES[face])) for face, (i, j) in NET.items()]
    note("Dice/die-net", save_box("Dice/die-net", (-200, -150, 400, 300), net),
         "the six faces as one sheet, folded to a cube: pivot: middle")
    note("Dice/lap-flag", save_tight("Dice/lap-flag", lap_flag()), "a lap count on the track; pivot: foot of its pole")
    note("Dice/lap-row", save_tight("Dice/lap-row", lap_row()), "the plate of one lap reward; pivot: middle")
    note("Dice/lap-check", save_tight("Dice/lap-check", rosette(CORAL)), "a claimed lap reward's stamp; pivot: middle")
    note("Dice/result", save_tight("Dice/result", result_badge()), "behind the thrown number; pivot: middle")
    note("Dice/roll", save_tight("Dice/roll", roll_icon()), "the picture on the roll button; pivot: middle")
    emblem = lambda on: at(0, 0, die_face(5), scale=0.36)
    for state in ("on", "off"):
        note(f"Dice/life-{state}", save_tight(f"Dice/life-{state}", life_token(state == "on", emblem)),
             f"a life slot's {state} panel; pivot: middle")
    found["ring"] = dict(nodes=[[round(x - middle[0], 3), round(y - middle[1], 3)] for x, y in places],
                         direction=list(DIRECTION), lineNodeCount=LINE_NODE_COUNT, tileSpacing=round(t, 3),
                         cornerSpacing=round(c, 3))
    return found


def sprite(name, x, y, order=0, scale=1, **more):
    node = {"name": name.split("/")[-1], "position": [round(x, 3), round(y, 3)],
            "SpriteRenderer": {"sprite": f"Art/Minigames/{name}", "sortingOrder": order}}
    if scale != 1:
        node["scale"] = scale
    for key in ("rotation",):
        if key in more:
            node[key] = more.pop(key)
    node["SpriteRenderer"] |= more
    return node


HOLE_SCALE = 1.4


def mole_preview():
    """The stall with characters up in five of its seven baskets, a hammer striking and the badges beside it."""
    holes = [(-3.2, 0.2), (0, 0.2), (3.2, 0.2), (-4.8, -1.5), (-1.6, -1.5), (1.6, -1.5), (4.8, -1.5)]
    up = {0: ("sheep", "wave"), 2: ("alpaca", "cheer"), 3: ("rabbit", "yarn"), 5: ("hedgehog", "flowers"),
          6: ("sheep", "bell")}
    children = [sprite("Mole/stall-back", 0, 0.4, -10), sprite("Mole/stall-awning", 0, 3.6, 5),
                sprite("Mole/stall-counter", 0, -3.0, 6), sprite("Mole/lamp-1", -6.1, -3.6, 7),
                sprite("Mole/lamp-2", 6.1, -3.6, 7)]
    for i, (x, y) in enumerate(holes):
        order = 0 if y > 0 else 3
        parts = [sprite("Mole/basket-back", x, y, order, HOLE_SCALE)]
        if i in up:
            who, pose = up[i]
            parts += [sprite(f"Mole/pose-{pose}-back", x, y, order + 1, HOLE_SCALE),
                      sprite(f"Mole/popper-{who}", x, y, order + 1, HOLE_SCALE),
                      sprite(f"Mole/pose-{pose}-front", x, y, order + 2, HOLE_SCALE)]
        else:
            parts.append(sprite("Mole/popper-rabbit", x, y - 1.2 * HOLE_SCALE, order + 1, HOLE_SCALE))
        parts.append(sprite("Mole/basket-front", x, y, order + 2, HOLE_SCALE))
        children += parts
    children += [sprite("Mole/hammer", 1.0, -0.6, 9, rotation=-30), sprite("Mole/hit", -0.1, 0.6, 8, scale=0.8),
                 sprite("Mole/wrong", -1.6, -0.2, 8, scale=0.0)]
    children += [sprite("Mole/warning-board", -8.0, 1.6, 0, scale=0.85),
                 sprite("Mole/warning-bust", -8.0, 1.6 - 0.5 * 0.85, 1, scale=0.85),
                 sprite("Mole/pose-bell-back", -8.0, 1.6 - 0.5 * 0.85, 1, scale=0.85),
                 sprite("Mole/pose-bell-front", -8.0, 1.6 - 0.5 * 0.85, 2, scale=0.85),
                 sprite("Mole/warning-slash", -8.0, 1.6, 3, scale=0.85),
                 sprite("Mole/combo-badge", 8.0, 2.6, 0, scale=0.8), sprite("Mole/combo-step-off", 7.3, 1.5, 0, scale=0.8),
                 sprite("Mole/combo-step-on", 8.7, 1.5, 0, scale=0.8), sprite("Mole/hurry-up", 8.0, -0.2, 0, scale=0.9),
                 sprite("Mole/wrong", -8.0, -1.8, 0, scale=0.8)]
    children += [sprite("Mole/track", 0, -4.6, 10, size=[10, 0.48], fit="Sliced"),
                 sprite("Mole/track-fill", -2.0, -4.6, 11, size=[6, 0.48], fit="Sliced", color=CORAL)]
    for i, x in enumerate((-3.5, -1.0, 1.5, 4.0)):
        children.append(sprite("Mole/milestone-reached" if i < 2 else "Mole/milestone", x, -4.6, 12))
    children += [sprite(f"Mole/life-{'on' if i < 3 else 'off'}", -9.1 + 0.62 * i, -3.4, 0, 0.7) for i in range(5)]
    children.append(sprite("Mole/rosette", 8.2, -3.4, 0))
    return children


def dice_preview(found):
    ring = found["ring"]["nodes"]
    colours = ("coral", "mint", "butter", "sky", "lilac", "rose")
    corners = ("start", "star", "heart", "coin")
    children = [sprite("Dice/board", 0, 0.4, -10, scale=0.9)]
    for i, (x, y) in enumerate(ring):
        name = f"Dice/corner-{corners[i // LINE_NODE_COUNT]}" if i % LINE_NODE_COUNT == 0 else \
            f"Dice/tile-{colours[i % len(colours)]}"
        children.append(sprite(name, x * 0.9, y * 0.9 + 0.4, 0, scale=0.9))
    x, y = ring[3]
    children += [sprite("Dice/pawn-shadow", x * 0.9, y * 0.9 + 0.4, 1), sprite("Dice/pawn", x * 0.9, y * 0.9 + 0.4, 2)]
    faces = [f"Art/Minigames/Dice/die-{FACES[face]}" for face in ("front", "back", "left", "right", "top", "bottom")]
    children.append({"name": "Die", "position": [0, 0.9], "rotation": [-25, 35, 10],
                     "CubeRenderer": {"faces": faces, "size": 0.9, "sortingOrder": 5}})
    children += [sprite("Dice/result", 7.6, 2.8, 0, scale=0.8), sprite("Dice/roll", 7.6, 0.8, 0),
                 sprite("Dice/die-net", -7.4, 2.8, 0, scale=0.8)]
    children += [sprite("Mole/track", 0, -4.5, 10, size=[12, 0.48], fit="Sliced"),
                 sprite("Mole/track-fill", -3.0, -4.5, 11, size=[6, 0.48], fit="Sliced", color=MINT)]
    for i, x in enumerate((-4.5, -1.5, 1.5, 4.5)):
        children += [sprite("Dice/lap-row", x, -3.6, 12, scale=0.8), sprite("Dice/lap-flag", x - 0.4, -3.5, 13, scale=0.8)]
        if i < 2:
            children.append(sprite("Dice/lap-check", x + 0.4, -3.8, 14, scale=0.6))
    children += [sprite(f"Dice/life-{'on' if i < 2 else 'off'}", -8.6 + 0.9 * i, -2.2, 0) for i in range(5)]
    return children


def write_scene(name, children, comment):
    scene = {"children": [{"extends": "Templates/Scenes/Room/Camera"}] + children}
    (ART.parent / "Scenes" / f"{name}.json").write_text(f"// {comment}\n" + json.dumps(scene, indent=1) + "\n")


DOC_HEAD = """# Mini-game art

`tools/art/minigames.py` draws `content/Art/Minigames` and writes this page and the scenes `MolePreview` and
`DicePreview` (`build/dev/playtest --scene MolePreview`), which lay the pieces out as the two games would show them.

## Whack-a-mole (`Art/Minigames/Mole`)

The stall is canvas art: a unit is a pixel of the 1920 by 1080 layout. Sizes are width x height; the pivot is measured
from the drawing's top-left corner, and its meaning is in the last column.

- **A hole** (`HoleTemplate`) is a basket, from the back: `basket-back`, then the `backArm` image, then `root` (where
  the character is made), then `basket-front`, then the `frontArm` image and `hammerRoot`. All six share the basket's
  mouth as their origin, so each goes at (0, 0) in the hole.
- **A character** (`CharacterTemplates`) is a `popper-*` sprite at (0, 0) of the object that moves: at local y 0 it is
  up, and at -120 it is wholly inside the basket; nothing of it reaches more than 104 above the mouth. Scale the whole
  hole with `HoleScale` (about 1.4 suits a board of seven), never the character alone.
- **The poses** (`CharacterArms`) are pairs: `pose-NAME-back` for `Back` and `pose-NAME-front` for `Front`, with the
  `ID` given. The gloves are white, so one pose suits every character.
- **The warning view** is `warning-board`, with `warning-bust`, the two pose images and `warning-slash` over it at
  (0, -50) of the board, y up.
- **The hammer effect**: `hammer` stands head up at rotation 0 and swings about the end of its handle: put that end
  beside and below the hole and turn it about 80 degrees, from raised and leaning away to its head on the basket; `hit`
  is its `effect`, at the basket's mouth. `wrong` shows at a wrong hit and `wrong-flash` is the `wrong` image, stretched over the board.
- **The lamps** are the stall's two posts: `LampOffSprite` is `lamp-off`, `LampDefaultSprites` `lamp-1`, `lamp-2`,
  and `LampHurryUpSprites` `lamp-hurry-1`, `lamp-hurry-2`.
- `track` and `track-fill` (white, for `TimerDefaultColor` and `TimerHurryUpColor`, or a milestone fill) are sliced.

| Sprite | Size | Pivot | Use |
|---|---|---|---|
"""

DICE_HEAD = """
## Dice board (`Art/Minigames/Dice`)

The board, the pawn and the die are world art (100 units to a world unit) for the board's own camera; the lap track,
result, roll and life pictures are canvas art like the stall's. Sizes and pivots in the table are drawing units.

- **The ring** is laid by the board's tool with `nodeDirect` ({direction}) and `lineNodeCount` {count}: a diamond of
  {nodes} nodes. A tile's `spacing` is {tile} and a corner's {corner}, so that their edges meet. Node 0, the start corner
  (`corner-start`), is the front corner; the ring's middle is {middle} from it, and `board` goes there.
- **A node** (`nodeTemplate`, `bigTemplate`): the tile is its `boardSpriteRenderer`, whose white `enterColor` look
  comes from a tint, so keep tiles light. `center` and the `rewardIconSpriteRenderer` go at (0, 0.07) (the plate,
  where an extra-large icon fits at scale 0.6), and `rewardAmountText` at (0, -0.26), on the label.
- **The pawn** stands at the node's `center`: `pawn` over `pawn-shadow`, flipped by `Move X`.
- **The die** is a `CubeRenderer` whose `faces` (front, back, left, right, top, bottom) are `die-1`, `die-6`, `die-4`,
  `die-3`, `die-2`, `die-5`: opposite faces add up to seven, as `die-net` shows folded out. A face's `endRotation`
  turns it to the camera: 1 (0, 0, 0), 6 (0, 180, 0), 4 (0, -90, 0), 3 (0, 90, 0), 2 (-90, 0, 0), 5 (90, 0, 0).

| Sprite | Size | Pivot | Use |
|---|---|---|---|
"""

SOUNDS = """
## Sounds

Each game finds its sounds in `content/Audio/Effects`: `mole-pop` (a character up), `hit` (a good hit),
`hammer-thump` (the hammer's `sound`), `wrong-hit`, `combo`, `hurry-up`, `countdown` (the lead-in), `game-start`,
`game-end`, `reward`; `die-roll` and `die-roll-2`, `die-land` and `die-land-2` (the throw's and the landing's lists),
`dice-number` (the number shown), `pawn-hop`, `lap`. The rooms use `furniture-placed`, `decoration-pop`, `dress-up`
and `door`.
"""


def doc(found):
    lines = [DOC_HEAD]
    ring = found["ring"]
    table = lambda prefix: [f"| `{name.split('/')[1]}` | {v['size'][0]} x {v['size'][1]} | {v['pivot'][0]}, {v['pivot'][1]} | "
                            f"{v['use']} |\n" for name, v in found.items() if name.startswith(prefix)]
    lines += table("Mole/")
    middle = [-x for x in ring["nodes"][0]]
    lines.append(DICE_HEAD.format(direction=", ".join(map(str, ring["direction"])), count=ring["lineNodeCount"],
                                  nodes=len(ring["nodes"]), tile=ring["tileSpacing"], corner=ring["cornerSpacing"],
                                  middle=f"({middle[0]:g}, {middle[1]:g})"))
    lines += table("Dice/")
    lines.append(SOUNDS)
    return "".join(lines)


if __name__ == "__main__":
    found = layout()
    (ART.parents[1] / "docs" / "minigame-art.md").write_text(doc(found))
    write_scene("MolePreview", mole_preview(), "The whack-a-mole stall laid out, for looking at its art")
    write_scene("DicePreview", dice_preview(found), "The dice board laid out, for looking at its art")
    if len(sys.argv) > 1:
        from pathlib import Path
        Path(sys.argv[1]).write_text(json.dumps(found, indent=1) + "\n")
