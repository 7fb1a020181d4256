"""Draws Art/Icons. Every icon is 100 units square with its pivot in the centre."""

from motifs import *

STEEL = "#b8c2cc"
CURRENCIES = {"coin": (coin, PLANK), "heart": (heart, ROSE), "gem": (gem, LILAC), "star": (star, SKY)}
BOX_COLOURS = {"mint": (MINT, CREAM), "sky": (SKY, BUTTER), "lilac": (LILAC, ROSE), "gold": (BUTTER, CORAL)}


def icon(name, *parts):
    save(f"Icons/{name}", centred(100, 100), parts)


def small(draw, x, y, scale, rotate=0):
    """A motif made smaller, with an outline that stays readable."""
    return at(x, y, draw(3.2 / scale), scale=scale, rotate=rotate)


def arrow(fill, outline=4):
    """Points up."""
    return path("M0 -40L36 0H16V38H-16V0H-36z", fill, outline)


def rise(x=29, y=24):
    return small(lambda outline: arrow(MINT, outline), x, y, 0.5)


def cloud():
    return [puffs([(-26, 8, 18), (-6, -10, 24), (19, -2, 18), (29, 11, 15), (-6, 11, 16), (12, 11, 16)], WHITE, 4),
            line("M-30 18q5 3 11 1", GLASS, 4)]


def wig():
    return [path("M-36 36V-4C-36 -54 36 -54 36 -4V36q0 4 -5 4H-31q-5 0 -5 -4z", LILAC),
            ellipse(0, 14, 22, 26, CREAM, 3), path("M-24 6Q-26 -22 0 -22Q26 -22 24 6Q8 2 0 -12Q-8 2 -24 6z", LILAC, 0),
            line("M-22 5Q-8 2 0 -12Q8 2 22 5", INK, 3), shine("M-26 -16Q-22 -29 -10 -33")]


def sheep(wool=WHITE):
    ear = at(31, 6, ellipse(0, 0, 15, 8, "#ffe6d0", 3.5), ellipse(2, 0, 7, 3, ROSE, 0), rotate=20)
    eyes = [[circle(x, 14, 3.6, INK, 0), ellipse(x * 1.6, 23, 5, 3.5, ROSE, 0)] for x in (-11, 11)]
    return [ear, at(0, 0, ear, flip=True), ellipse(0, 12, 29, 28, "#ffe6d0"),
            puffs([(-22, -12, 11), (-13, -25, 12), (4, -28, 13), (19, -20, 11), (23, -10, 9), (7, -11, 11),
                   (-8, -11, 11)],
                  wool, 3.5), eyes, line("M-5 24q5 5 10 0")]


def present(colour, ribbon):
    loop = path("M0 -22C8 -50 36 -46 28 -29Q22 -20 0 -22z", ribbon)
    return [rect(-34, -6, 68, 50, colour, 7, 0), rect(-34, -2, 68, 9, shade(colour), 0, 0),
            rect(-34, -6, 68, 50, None, 7),
            rect(-8, -6, 16, 50, ribbon), loop, at(0, 0, loop, flip=True), rect(-41, -22, 82, 22, colour, 6),
            rect(-9, -22, 18, 22, ribbon), circle(0, -25, 7, ribbon), shine("M-33 -14H-19")]


def sack(colour):
    return [path("M-13 -22L-24 -42Q-12 -48 -6 -42Q0 -48 7 -42Q14 -48 24 -42L13 -22z", colour),
            path("M-13 -24C-46 -4 -52 44 -18 44H18C52 44 46 -4 13 -24z", colour), rect(-18, -29, 36, 10, CREAM, 5, 3),
            shine("M-30 10Q-28 -2 -20 -10")]


def speaker():
    return [path("M-42 -15H-24L2 -36V36L-24 15H-42z", SKY), line("M-24 -15V15"), shine("M-16 -11L-6 -19")]


def padlock(shackle):
    return [tube(shackle, STEEL, 6), rect(-34, -8, 68, 52, BUTTER, 11, 5), circle(0, 13, 7, INK, 0),
            line("M0 14V28", INK, 6), shine("M-25 12V4q0 -3 4 -3")]


def draw_currencies():
    for name, (draw, cloth) in CURRENCIES.items():
        icon(name, draw())
        icon(f"{name}-small", small(draw, 14, -8, 0.6, 12), small(draw, -14, 12, 0.64, -10))
        heap = [(0, -22, 0), (-16, 1, -14), (17, 1, 12), (-27, 24, -10), (27, 24, 10), (0, 26, 0)]
        icon(f"{name}-medium", [small(draw, x, y, 0.44, turn) for x, y, turn in heap], twinkle(34, -28, 10, BUTTER, 2))
        icon(f"{name}-large", sack(cloth), circle(0, 11, 22, CREAM, 0), small(draw, 0, 11, 0.42),
             small(draw, -33, 33, 0.3, -15), small(draw, 33, 33, 0.3, 15))
    icon("ticket", at(0, 0, path("M-42 -25H42V-9A9 9 0 0 0 42 9V25H-42V9A9 9 0 0 0 -42 -9z", ROSE),
                      line("M20 -18v5m0 7v4m0 7v4m0 6v3"), path("M-18 -13L4 0L-18 13z", CREAM, 3), rotate=-16))
    for name, (colour, ribbon) in BOX_COLOURS.items():
        icon(f"box-{name}", present(colour, ribbon))
    icon("gift", present(CORAL, BUTTER))
    icon("chest", rect(-41, -4, 82, 42, WOOD, 6), path("M-41 -2V-14Q-41 -37 -18 -37H18Q41 -37 41 -14V-2z", PLANK),
         [rect(x, -37, 12, 75, BUTTER, 2, 3) for x in (-30, 18)], rect(-44, -8, 88, 11, BUTTER, 5, 3.5),
         path("M-11 -11H11V8Q11 17 0 20Q-11 17 -11 8z", CREAM, 3.5), line("M0 0V8", INK, 5), shine("M-9 -28H3"))


def draw_menus():
    icon("hammer", at(2, -2, rect(-6, -14, 12, 62, WOOD, 5), rect(-29, -38, 58, 30, SKY, 8), shine("M-20 -30H0"),
                      rotate=35))
    icon("wig", wig())
    icon("quest", rect(-30, -38, 60, 74, CREAM, 2), line("M-16 -16H16M-16 -2H16M-16 12H2", INK, 4),
         rect(-38, -45, 76, 16, PAPER, 8), rect(-38, 28, 76, 16, PAPER, 8), circle(24, 22, 11, CORAL, 3))
    icon("shop", line("M-17 -16C-19 -52 19 -52 17 -16", INK, 5), path("M-33 -20H33L39 42H-39z", ROSE),
         small(heart, 0, 12, 0.42), shine("M-26 -11L-28 8"))
    icon("menu", [rect(-36, y - 8, 72, 16, fill, 8) for y, fill in ((-26, CORAL), (0, BUTTER), (26, MINT))])
    teeth = [polar(r, a + da) for a in range(0, 360, 45) for r, da in ((33, -15), (45, -9), (45, 9), (33, 15))]
    icon("settings", polygon(teeth, STEEL), circle(0, 0, 23, light(STEEL), 0), circle(0, 0, 13, CREAM))
    icon("bell", circle(0, -39, 6, CORAL), circle(0, 34, 10, CORAL),
         path("M-38 30Q-42 24 -34 18C-24 8 -34 -36 0 -36C34 -36 24 8 34 18Q42 24 38 30z", BUTTER),
         line("M-26 18H26", AMBER), shine("M-18 -4Q-18 -22 -7 -26"))
    icon("camera", path("M-20 -22L-13 -36H13L20 -22z", CREAM), rect(-44, -24, 88, 62, MINT, 12),
         circle(0, 7, 22, CREAM),
         circle(0, 7, 13, SKY, 3), circle(-4, 3, 3.5, WHITE, 0), circle(31, -11, 5, BUTTER, 2.5))
    icon("album", rect(-35, -30, 70, 74, CREAM, 9), path("M12 30V47L19 42L26 47V30z", CORAL, 2.5),
         rect(-35, -44, 70, 75, LILAC, 9), line("M-21 -44V31"), small(star, 7, -8, 0.44))
    icon("mail", rect(-44, -31, 88, 62, CREAM, 9), line("M-41 27L-12 0M41 27L12 0"),
         path("M-41 -28Q-39 -31 -35 -31H35Q39 -31 41 -28L0 10z", PAPER), small(heart, 0, 7, 0.28))
    icon("cloud", cloud())
    for name, fill, turn in (("up", MINT, 0), ("down", CORAL, 180)):
        icon(f"cloud-{name}", at(0, -9, cloud()), small(lambda outline: arrow(fill, outline), 0, 20, 0.62, turn))
    icon("globe", circle(0, 0, 42, SKY),
         path("M-34 -24Q-22 -40 -4 -41Q4 -26 -8 -20Q-4 -8 -16 -4Q-4 4 -8 16Q-14 30 -22 24Q-24 4 -41 -4z", GRASS, 3),
         path("M36 -21Q16 -24 14 -10Q4 2 18 8Q14 24 24 34Q50 12 36 -21z", GRASS, 3), circle(0, 0, 42, None))
    icon("share", line("M24 -27L-26 0L24 27", INK, 7), circle(-26, 0, 16, CORAL), circle(24, -27, 16, BUTTER),
         circle(24, 27, 16, MINT))
    icon("save", tube("M-36 14V36H36V14", SKY, 9), small(lambda outline: arrow(MINT, outline), 0, -12, 0.76, 180))
    icon("exit", rect(-40, -42, 52, 84, BARK, 7), path("M-40 -38L-10 -30V46L-40 40z", WOOD), circle(-18, 8, 3, INK, 0),
         small(lambda outline: arrow(CORAL, outline), 23, 0, 0.58, 90))


def draw_controls():
    icon("music", note())
    icon("play", path("M-26 -36L38 0L-26 36z", CREAM, 5))
    icon("pause", [rect(x, -34, 22, 68, CREAM, 7, 5) for x in (-29, 7)])
    icon("fast-forward", [path(f"M{x} -30L{x + 42} 0L{x} 30z", CREAM) for x in (-41, 2)])
    icon("favourite-on", heart(fill=ROSE))
    icon("favourite-off", path(HEART, CREAM, ink=mix(INK, CREAM, 0.4)))
    icon("speaker", speaker(), line("M16 -14Q26 0 16 14M28 -28Q50 0 28 28", INK, 6))
    icon("speaker-off", speaker(), tube("M19 -11L40 11M40 -11L19 11", CORAL, 5, 3))
    icon("lock", padlock("M-19 -8V-20C-19 -46 19 -46 19 -20V-8"))
    icon("lock-open", padlock("M-19 -8V-24C-19 -46 14 -47 18 -28"))
    marks = {"check": ("M-32 2L-11 24L33 -24", MINT), "cross": ("M-26 -26L26 26M26 -26L-26 26", CORAL),
             "plus": ("M-31 0H31M0 -31V31", MINT), "minus": ("M-31 0H31", CORAL)}
    for name, (data, colour) in marks.items():
        icon(name, tube(data, colour, 16))
        icon(f"{name}-white", line(data, WHITE, 15))
    icon("info", circle(0, 0, 42, SKY), circle(0, -21, 7, WHITE, 0), line("M0 -2V24", WHITE, 12))
    icon("question", circle(0, 0, 42, LILAC), line("M-14 -13C-13 -31 16 -30 15 -12C14 -2 0 -3 0 8", WHITE, 10),
         circle(0, 25, 6, WHITE, 0))
    icon("exclamation", circle(0, 0, 42, CORAL), line("M0 -24V4", WHITE, 12), circle(0, 23, 7, WHITE, 0))
    for name, turn in dict(up=0, right=90, down=180, left=270).items():
        icon(f"arrow-{name}", at(0, 0, arrow(CREAM), rotate=turn))
    icon("back", path("M-42 -12L-8 -42V-25C52 -28 58 42 -4 40H-20V18H-2C22 18 22 -2 -8 0V16L-42 -12z", CREAM))
    icon("level-up", [path(f"M0 {y}L34 {y + 28}V{y + 48}L0 {y + 22}L-34 {y + 48}V{y + 28}z", fill)
                      for y, fill in ((-6, MINT), (-43, BUTTER))])


def draw_time():
    icon("clock", circle(0, 0, 43, CORAL), circle(0, 0, 33, CREAM, 3), around(4, line("M0 -27V-24")),
         line("M0 -17V0L14 9", INK, 5))
    glass = "M-25 -36C-25 -10 -6 -8 -6 0C-6 8 -25 10 -25 36H25C25 10 6 8 6 0C6 -8 25 -10 25 -36z"
    icon("hourglass", path(glass, GLASS, 0), path("M-19 -18H19L2 -2V18L22 35H-22L-2 18V-2z", BUTTER, 0),
         path(glass, None), [rect(-33, y, 66, 12, WOOD, 6) for y in (-45, 33)])
    icon("moon", path("M-2 -42A42 42 0 1 0 40 14A34 34 0 0 1 -2 -42z", BUTTER), shine("M-35 4Q-36 -14 -24 -25"),
         twinkle(24, -20, 15, CREAM, 3))
    icon("calendar", rect(-40, -34, 80, 76, CREAM, 10), path("M-40 -10V-24q0 -10 10 -10H30q10 0 10 10V-10z", CORAL),
         [rect(x - 4, -44, 8, 20, STEEL, 4, 3) for x in (-20, 20)],
         [rect(x - 7, y, 14, 13, MINT if (x, y) == (21, 19) else PATH, 3, 0) for x in (-21, 0, 21) for y in (0, 19)])


def draw_features():
    icon("ad", line("M-16 -42L0 -26L16 -42M-26 36L-30 44M26 36L30 44", INK, 4),
         [circle(x, -42, 4, BUTTER, 2.5) for x in (-16, 16)],
         rect(-44, -26, 88, 64, CORAL, 13), rect(-35, -17, 56, 46, GLASS, 9, 3), path("M-15 -6L6 6L-15 18z", WHITE, 3),
         [circle(32, y, 4, BUTTER, 2.5) for y in (-6, 10)])
    icon("door", path("M-30 38V-14C-30 -54 30 -54 30 -14V38z", MINT), circle(0, -13, 13, GLASS),
         circle(18, 14, 4.5, BUTTER, 3), rect(-39, 34, 78, 11, STONE, 5))
    icon("sofa", line("M-30 28V37M30 28V37", INK, 7), rect(-36, -32, 72, 48, ROSE, 16),
         [circle(x, -13, 3, shade(ROSE), 0) for x in (-13, 13)],
         rect(-34, 4, 68, 25, light(ROSE), 7), line("M0 4V29"), [rect(x, -8, 18, 38, ROSE, 9) for x in (-46, 28)])
    icon("paint-roller", tube("M26 -27H39V0H0V14", STEEL, 3, 3), rect(-8, 12, 16, 34, CORAL, 6),
         path("M-32 -42H22q8 0 8 8V-20q0 8 -8 8H-14V-4q-5 8 -10 0V-12H-32q-8 0 -8 -8V-34q0 -8 8 -8z", MINT),
         shine("M-30 -33H0"))
    icon("character", sheep())
    icon("hanger", tube("M0 -6V-14C18 -20 12 -38 0 -38Q-10 -38 -11 -29", STEEL, 4, 3),
         tube("M0 -6L40 22H-40z", WOOD, 6, 3.5),
         path("M0 -4L-17 -13V7zM0 -4L17 -13V7z", ROSE, 3), circle(0, -3, 5, ROSE, 3))
    icon("bus", path("M-45 26V-18q0 -12 12 -12H28q17 0 17 26V26z", BUTTER), rect(-43, 8, 86, 7, CORAL, 0, 0),
         [rect(x, -20, 19, 20, GLASS, 4, 3) for x in (-36, -10, 16)],
         [[circle(x, 27, 11, "#6b5555"), circle(x, 27, 4, CREAM, 0)] for x in (-24, 24)])
    icon("pot", tube("M-34 8H-42M34 8H42", STEEL, 5, 3), path("M-35 -4H35V24q0 18 -18 18H-17q-18 0 -18 -18z", CORAL),
         circle(0, -27, 7, BUTTER), path("M-34 -8Q0 -40 34 -8z", light(CORAL)), rect(-40, -10, 80, 10, CREAM, 5),
         [circle(x, 20, 5, CREAM, 0) for x in (-18, 0, 18)],
         line("M-27 -26q-6 -6 0 -10t0 -9M27 -26q-6 -6 0 -10t0 -9", INK, 3))
    icon("mission", rect(-36, -38, 72, 84, WOOD, 9), rect(-27, -28, 54, 65, CREAM, 4, 3),
         rect(-16, -45, 32, 18, STEEL, 6),
         [[line(f"M-19 {y}l5 5l8 -10", LEAF, 5), line(f"M2 {y}H18", INK, 4)] for y in (-10, 6, 22)])
    icon("blessing", twinkle(-6, 4, 40, BUTTER, 4), twinkle(-6, 4, 17), twinkle(29, -27, 17, ROSE, 3),
         twinkle(31, 31, 12, SKY, 3))
    icon("die", at(0, 0, rect(-35, -35, 70, 70, WHITE, 15), circle(0, 0, 7, CORAL, 0),
                   around(4, circle(17, 17, 6.5, INK, 0)), rotate=14))
    icon("mallet", at(0, 0, rect(-6, -10, 12, 56, BUTTER, 5), rect(-25, -35, 50, 32, CORAL, 5),
                      [rect(x, -38, 12, 38, CREAM, 5) for x in (-32, 20)], shine("M-12 -27H6"), rotate=-35))
    icon("customer", at(0, 6, sheep(ROSE), scale=0.94),
         at(8, -24, rect(-15, -19, 30, 22, LILAC, 5, 3), rect(-15, -6, 30, 6, BUTTER, 0, 2),
            rect(-24, 0, 48, 7, LILAC, 3.5, 3), rotate=12))
    icon("experience", [at(0, 0, path("M4 10L18 46L24 34L36 36L22 4z", CORAL, 3.5), flip=flip) for flip in (False,
                                                                                                            True)],
         polygon([(x, y - 10) for x, y in star_points(36, 31, 12)], MINT), circle(0, -10, 23, CREAM, 0),
         small(star, 0, -11, 0.42))
    icon("trophy", tube("M-24 -30H-40Q-42 -4 -18 0M24 -30H40Q42 -4 18 0", BUTTER, 4, 3), rect(-7, 8, 14, 24, AMBER),
         path("M-28 -42H28V-16C28 22 -28 22 -28 -16z", BUTTER), rect(-25, 29, 50, 15, WOOD, 5),
         at(0, -16, polygon(star_points(13, 6.5), CREAM, 2.5)), shine("M-20 -33V-16"))


def draw_stats():
    icon("stat-income", small(coin, -7, -6, 0.86), rise())
    icon("stat-wig-price", at(-8, -6, wig(), scale=0.9), small(coin, -29, 29, 0.38), rise())
    icon("stat-hearts", small(heart, -6, -6, 0.86), rise())


if __name__ == "__main__":
    draw_currencies()
    draw_menus()
    draw_controls()
    draw_time()
    draw_features()
    draw_stats()
