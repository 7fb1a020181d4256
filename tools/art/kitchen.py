"""Draws Art/Icons/Kitchen: the eight ingredients and the twelve dishes made from pairs of them; and Art/Kitchen: the
pantry behind them and the laid place where a dish comes out."""

from motifs import *

ORANGE = "#f7a04b"
APPLE = "#ee6a5f"
BERRY = "#8f7fd6"
HONEY = "#f7b93e"
CRUST = "#e8b874"


def food(name, *parts):
    save(f"Icons/Kitchen/{name}", centred(100, 100), parts)


def garnish(draw, x, y, scale, rotate=0):
    return at(x, y, draw(2.8 / scale), scale=scale, rotate=rotate)


def clover(outline=4):
    blade = [path("M0 0C-34 -18 -18 -46 0 -31C18 -46 34 -18 0 0z", LEAF, outline), line("M0 -9V-22", GRASS, 4)]
    return [tube("M0 0Q2 28 12 41", LEAF, 4, outline * 0.8), at(0, -6, around(4, blade), rotate=45)]


def carrot(outline=4):
    tops = [at(0, -20, ellipse(0, -15, 7, 15, LEAF, outline), rotate=turn) for turn in (-32, 32, 0)]
    return at(0, 0, tops, path("M-18 -12C-18 -30 18 -30 18 -12Q14 24 3 50Q0 54 -3 50Q-14 24 -18 -12z", ORANGE, outline),
              line("M-15 2h11M13 13H4M-9 26h7", shade(ORANGE), 3), rotate=38)


def apple(outline=4):
    return [line("M0 -22Q0 -34 -6 -41", INK, outline + 2),
            path("M0 -22C-50 -44 -50 38 -12 42Q0 38 12 42C50 38 50 -44 0 -22z", APPLE, outline),
            path("M2 -29Q8 -48 28 -42Q22 -26 2 -29z", LEAF, outline * 0.8), shine("M-27 2Q-28 -12 -18 -16", 5)]


def berry(outline=4):
    fruit = [[circle(x, y, 20, BERRY, outline), shine(f"M{x - 12} {y - 3}q1 -8 9 -9"),
              at(x + 4, y + 4, polygon(star_points(5, 2.5), shade(shade(BERRY)), 0))] for x,
             y in ((-2, -10), (-21, 21), (21, 19))]
    return [at(20, -27, leaf(outline=outline * 1.2), scale=0.8), fruit]


def mushroom(outline=4):
    return [path("M-13 0H13L18 34Q18 43 0 43Q-18 43 -18 34z", CREAM, outline),
            path("M-43 2C-43 -54 43 -54 43 2Q43 11 0 11Q-43 11 -43 2z", CORAL, outline),
            [circle(x, y, r, CREAM, 0) for x, y, r in ((-23, -9, 7), (0, -24, 8), (23, -8, 8), (0, 0, 4))]]


def jar(filling, cloth):
    return [rect(-33, -24, 66, 68, filling, 20),
            path("M-26 -40H26L34 -16L20 -20L10 -14L0 -20L-10 -14L-20 -20L-34 -16z", cloth),
            line("M-28 -30H28"), ellipse(0, 15, 21, 17, CREAM, 3), shine("M-26 -6V4")]


def plate():
    return [ellipse(0, 28, 46, 14, WHITE), ellipse(0, 27, 35, 8, GLASS, 0)]


def bowl(colour, filling, *toppings):
    """The toppings sit in the bowl, behind its front wall."""
    return [rect(-18, 32, 36, 11, shade(colour), 4), ellipse(0, -2, 44, 15, filling), toppings,
            path("M-44 -2C-40 16 40 16 44 -2C44 50 -44 50 -44 -2z", colour),
            [circle(x, y, 3.5, CREAM, 0) for x, y in ((-22, 21), (0, 25), (22, 21))]]


def steam(y):
    return [line(f"M{x} {y}q-6 -6 0 -11t0 -11", mix(INK, CREAM, 0.45), 4) for x in (-18, 0, 18)]


def draw_ingredients():
    for draw in (clover, carrot, apple, berry, mushroom):
        food(draw.__name__, draw())
    food("honey", jar(HONEY, CREAM), at(0, 15, polygon([polar(11, a) for a in range(0, 360, 60)], HONEY, 2.5)))
    food("milk", path("M-13 -36V-24L-26 -6V36q0 9 9 9H17q9 0 9 -9V-6L13 -24V-36z", WHITE),
         rect(-17, -45, 34, 12, SKY, 5), rect(-26, 4, 52, 26, SKY, 0, 3), path("M0 8Q14 25 0 26Q-14 25 0 8z", WHITE, 0))
    grains = [at(0, y, ellipse(0, -10, 6, 11, BUTTER, 2.5), rotate=turn) for y in (-42, -26, -10) for turn in (-42, 42)]
    ear = [line("M0 26V-44", INK, 3.5), ellipse(0, -54, 5.5, 10, BUTTER, 2.5), grains]
    food("oats", [at(0, 20, ear, rotate=turn, scale=size) for turn, size in ((-33, 0.9), (33, 0.9), (0, 1))],
         rect(-10, 17, 20, 9, CORAL, 4, 3))


def draw_bowls():
    food("clover-salad", bowl(WOOD, GRASS,
                              puffs([(-27, -9, 11), (-11, -19, 13), (10, -20, 13), (27, -9, 11), (0, -2, 16)], GRASS),
                              [circle(x, y, 7, ORANGE, 2.5) for x, y in ((-23, -3), (22, -6), (6, 2))],
                              garnish(clover, -2, -23, 0.45)))
    food("carrot-soup", steam(-22), bowl(SKY, ORANGE, line("M-20 -2q10 -9 22 -4t16 2", CREAM, 4)),
         garnish(carrot, 32, 26, 0.4))
    food("mushroom-stew", steam(-24),
         bowl(MINT, WOOD, garnish(mushroom, -17, -6, 0.38, -15), garnish(mushroom, 17, -4, 0.34, 15)))
    food("porridge", tube("M14 -4L35 -38", WOOD, 6, 3),
         bowl(ROSE, CREAM, path("M-32 2Q-22 -26 0 -22Q22 -24 32 2Q0 20 -32 2z", PAPER, 3),
                                                         line("M-14 -7q5 -11 17 -7t-3 10", HONEY, 5)))


def draw_bakes():
    food("apple-pie", path("M-42 8L-33 36H33L42 8z", SKY), path("M-40 6C-34 -34 34 -34 40 6z", CRUST),
         line("M-17 -11l-4 7M0 -13v8M17 -11l4 7", APPLE, 5), puffs([(x, 8, 7) for x in range(-36, 37, 12)], CRUST),
         garnish(apple, 0, -31, 0.32))
    food("berry-tart", path("M-42 2L-33 34H33L42 2z", CRUST),
         line("M-24 14l3 18M-8 16l1 16M8 16l-1 16M24 14l-3 18", shade(CRUST)),
         ellipse(0, 0, 43, 14, CREAM), [garnish(berry, x, y, 0.42) for x, y in ((0, -19), (-20, -9), (20, -9))])
    food("carrot-cake", plate(), rect(-33, -14, 66, 46, "#d98f52", 8), line("M-30 17H30", CREAM, 5),
         path("M-36 -10q0 -12 12 -12H24q12 0 12 12V0q-6 10 -14 0q-7 12 -15 0q-7 12 -15 0q-7 12 -14 0q-8 10 -14 0z",
              CREAM, 3.5),
         garnish(carrot, 0, -29, 0.42, 30))
    food("honey-pancakes", plate(), [rect(-35, y, 70, 16, CRUST, 8, 3.5) for y in (16, 3, -10)],
         ellipse(0, -11, 35, 12, CRUST, 3.5),
         path("M-24 -12C-24 -24 24 -24 24 -12V4q-5 7 -9 0V-4H4V14q-5 7 -10 0V-4Q-24 -4 -24 -12z", HONEY, 2.5),
         rect(-9, -28, 18, 14, light(BUTTER), 3, 3))
    biscuit = [circle(0, 0, 28, CRUST), [at(*polar(r, a), ellipse(0, 0, 4.5, 2.5, fill, 0), rotate=a) for r, a, fill in
                                         ((17, 10, CREAM), (16, 80, BARK), (18, 150, CREAM), (16, 215, BARK),
                                          (17, 290, CREAM), (2, 0, BARK))]]
    food("oat-biscuits", at(15, -14, biscuit), at(-15, 14, biscuit, rotate=50))


def draw_treats():
    food("berry-shake", tube("M8 -14L16 -41H29", MINT, 4, 3),
         puffs([(-15, -17, 10), (0, -25, 12), (15, -17, 10)], WHITE),
         path("M-27 -13H27L20 39q-1 6 -7 6H-13q-6 0 -7 -6z", light(BERRY)), shine("M-17 -3L-14 26"),
         garnish(berry, 24, 28, 0.42))
    food("clover-tea", steam(-22), plate(), tube("M28 -4C48 -8 46 18 24 18", CREAM, 4, 3),
         path("M-33 -10C-33 46 33 46 33 -10z", CREAM), ellipse(0, -10, 33, 8, GRASS), garnish(clover, 0, 15, 0.3))
    food("toffee-apple", rect(-4, -47, 8, 40, PAPER, 4, 3), ellipse(0, 37, 36, 8, HONEY),
         path("M0 -16C-44 -34 -44 36 -10 39H10C44 36 44 -34 0 -16z", APPLE),
         path("M-33 4Q-22 14 -12 4Q0 16 12 4Q22 14 33 4Q32 37 10 39H-10Q-32 37 -33 4z", HONEY, 3.5),
         shine("M-23 -3Q-22 -11 -14 -12"), path("M0 -30L-16 -38V-23zM0 -30L16 -38V-23z", MINT, 3))


def draw_pantry():
    """The kitchen's cupboard, 620 by 480 as the popup lays it out: boards behind a scalloped valance, a mark on the
    planks where each of the six ingredients of a kind stands (hidden under those the player has), and a row of jars
    on its floor below the lower plank."""
    inside = BARK
    boards = [line(f"M{x} 30V458", shade(inside), 3, 0.55) for x in (124, 248, 372, 496)]
    spots = [rect(56 + column * 170 + 12, 40 + row * 194 + 14, 126, 136, INK, 20, 0, 0.14)
             for row in range(2) for column in range(3)]
    valance = [path(f"M21 19H599V30{''.join('q-17 18 -34 0' for _ in range(17))}z", CORAL, 3),
               line("M24 22H596", WHITE, 3, 0.5)]
    jars = [at(x, 431, jar(filling, cloth), scale=0.62)
            for x, filling, cloth in ((98, HONEY, CREAM), (204, APPLE, CREAM), (310, light(BERRY), SKY),
                                      (416, ORANGE, CREAM), (522, MINT, ROSE))]
    save("Kitchen/pantry", (0, 0, 620, 480), rect(2, 2, 616, 476, WOOD, 28), rect(19, 19, 582, 442, inside, 16, 3),
         boards, spots, valance, line("M24 408H596", INK, 5, 0.18), jars)


def draw_dish_stand():
    """Where the dish comes out: an empty plate on a checked cloth, 200 by 184. The dish's picture stands on the plate."""
    bands = [rect(6, y, 188, 20, CORAL, 0, 0, 0.16) for y in (20, 60, 100, 140)]
    bands += [rect(x, 6, 20, 172, CORAL, 0, 0, 0.16) for x in (20, 60, 100, 140)]
    save("Kitchen/dish-stand", (0, 0, 200, 184), rect(2, 2, 196, 180, CREAM, 18, 0), bands,
         ellipse(100, 122, 80, 24, INK, 0, 0.14), ellipse(100, 116, 80, 24, WHITE, 4),
         ellipse(100, 114, 56, 14, mix(GLASS, WHITE, 0.5), 0), shine("M40 108Q46 100 60 97"),
         rect(1.5, 1.5, 197, 181, None, 18, 3))


if __name__ == "__main__":
    draw_pantry()
    draw_dish_stand()
    draw_ingredients()
    draw_bowls()
    draw_bakes()
    draw_treats()
