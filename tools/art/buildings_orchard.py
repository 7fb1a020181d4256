"""The buildings of the orchard."""

from building_kit import *


def braid_studio():
    braid = [path("M0 84q-20 18 -14 34q8 -2 10 -8q2 8 6 10q4 -4 5 -11q4 5 9 5q2 -16 -16 -30z", BUTTER, 3),
             [at(side * 7, y + side * 5, ellipse(0, 0, 12, 17, GOLD if side > 0 else BUTTER, 3), rotate=side * 35)
              for y in (72, 50, 28, 6) for side in (1, -1)], bow(0, 88, ROSE, 0.7)]
    parting = path("M0 -268C-80 -276 -126 -210 -124 -124C-70 -126 -14 -170 0 -226z", BUTTER)
    body = [
        solid(circle(0, -282, 33, BUTTER), ribs(4, GOLD)), block(0, -260, 56, 16, ROSE, 8),
        solid(arch(0, 0, 204, 250, "#efe4fb"), band(-17, 0, LILAC, True), shine=False),
        both(parting, line("M-14 -250C-60 -246 -100 -200 -108 -142M-16 -226C-36 -190 -60 -164 -88 -148", GOLD, 3.5)),
        glint("M-96 -210q12 -28 38 -42", 5), [flower(x, y, WHITE, 6) for x, y in ((52, -242), (76, -224), (94, -200))],
        porthole(0, -150, 18, LILAC),
        shop_window(-32, -56, 100, 54, wig_stand(-24, 0, CORAL, "buns"), wig_stand(24, 0, SKY, "bob")),
        awning(-32, -97, 116, PLUM), door(60, CORAL), lantern(60, -94, PLUM),
    ]
    moving = [Moving("braid", x, -134, braid, "sway", 5, 2.6, behind=True, phase=phase)
              for x, phase in ((-122, 0), (122, 0.3))]
    return Building("braid-studio", 136, 60, body, moving,
                    [table(LILAC), wig_stand(-12, -30, BUTTER, "buns"), spool(20, -30, 10, 24, ROSE)])


def strawberry(x, y, scale=1):
    return at(x, y, path("M0 20C-26 6 -22 -16 0 -14C22 -16 26 6 0 20z", BERRY, 3 / scale),
              [dot(a, b, 1.4, LAMP) for a, b in ((-9, -2), (0, 0), (9, -2), (-5, 8), (5, 8))],
              path("M0 -21l4 5l10 -1l-6 8l-5 -2l-3 5l-3 -5l-5 2l-6 -8l10 1z", LEAF, 2.5 / scale), scale=scale)


def jam_cottage():
    def gingham(contour, _):
        return [line(f"M{left + 7:.0f} {y}H{right - 7:.0f}", CORAL, 11, 0.45) for y in (-242, -220)
                for left, right in [contours.span(contour, y)]]

    spoon = at(0, 0, rod("M0 20V-50", WOOD, 7), ellipse(0, -68, 18, 25, WOOD), ellipse(0, -68, 11, 17, BERRY, 0),
               glint("M-5 -76v7", 3), rotate=18)
    body = [
        solid(path("M-78 0Q-102 0 -102 -26V-150Q-102 -178 -76 -190H76Q102 -178 102 -150V-26Q102 0 78 0z", BERRY),
              spots(light(BERRY), 2.5, 22), band(-190, -160, GLASS), band(-136, -78, CREAM, True)),
        solid(taper(0, -178, 216, 160, 26, WHITE), stripes(9, light(CORAL), None), shine=False),
        valance(0, -178, 216, 9, light(CORAL), WHITE, drop=0),
        solid(block(0, -204, 172, 50, WHITE, 14), stripes(9, light(CORAL), None), gingham, shine=False),
        rod("M-84 -204H84", LEAF, 5), bow(-46, -204, LEAF, 0.8),
        both(window(64, -110, 28, 36)), strawberry(0, -106, 1.15), door(0, BUTTER, 46, 70),
        bush(-92, 4, BERRY), leaf(104, 0, 40), leaf(100, 0, 0), strawberry(92, -14, 0.85),
    ]
    return Building("jam-cottage", 128, 0, body, [Moving("spoon", 38, -246, [spoon], "sway", 12, 2.4, behind=True)],
                    [jar(-14, 0, BERRY), jar(14, 0, PLUM), jar(0, -32, GOLD, ROSE)])


def acorn_bank():
    vault = [circle(0, 0, 13, None, 3), rod("M-15 0h30M0 -15v30", GOLD, 2), circle(0, 0, 5, BUTTER, 2.5)]
    body = [
        rod("M-44 -236q-4 -26 -22 -36", BARK, 12), leaf(-60, -256, -72, 1.5),
        solid(path("M-98 -160C-112 -70 -84 -14 -52 0H52C84 -14 112 -70 98 -160z", CRUST),
              ribs(6, mix(CRUST, BARK, 0.3))),
        solid(path("M-108 -142C-138 -146 -116 -248 0 -248C116 -248 138 -146 108 -142Q0 -128 -108 -142z", BARK),
              tiles(26)),
        rect(-4, -234, 60, 13, GOLD, 6, 3), line("M5 -227h42", INK, 4),
        medallion(0, -176, 27, coin(0, 0, 14), rim=GOLD),
        both(window(68, -100, 26, 36, GOLD)), arch(0, 0, 88, 96, STONE),
        [dot(*polar(37, a, 0, -52), 2.5, BARK) for a in range(-180, 1, 30)], arch(0, 0, 62, 82, STEEL, 3.5),
        both(column(54, 0, 62, CREAM, 13)), step(84),
    ]
    moving = [Moving("coin", 28, -274, [coin(0, 0, 25), glint("M-17 -7q3 -9 11 -11", 3)], "bob", 8, 1.8),
              Moving("handle", 0, -42, vault, "sway", 70, 4), twinkle(72, -284)]
    stacks = [[block(x, -8 * i, 28, 8, BUTTER, 3, 2.5) for i in range(count)] for x, count in ((-18, 3), (6, 6))]
    return Building("acorn-bank", 112, 0, body, moving, [stacks, coin(24, -12, 13)])


def honey_hut():
    straw = "#f7cf72"
    bee = [ellipse(-4, -13, 6, 9, WHITE, 2.5), ellipse(5, -12, 5, 8, WHITE, 2.5), ellipse(0, 0, 15, 11, BUTTER, 3),
           line("M-6 -8v16M1 -9v18", INK, 3.5), dot(9, -2, 1.8), line("M-15 0h-4")]
    coils = [solid(block(0, -34 * i, width, 40, straw, 20), shine=i > 2)
             for i, width in enumerate((216, 224, 212, 188, 150, 96))]
    honey = ("M-62 -186Q-56 -220 0 -220Q56 -220 62 -186v14a8 8 0 0 1 -16 0q-7 -14 -14 0v22a9 9 0 0 1 -18 0v-22"
             "q-10 -14 -20 -2"
             "a8 8 0 0 1 -16 0q-7 -12 -14 0v10a8 8 0 0 1 -16 0v-14q-10 0 -10 -8z")

    def cell(x, y):
        corners = [[polar(r, a, x, y) for a in range(0, 360, 60)] for r in (23, 16)]
        return [polygon(corners[0], WOOD, 3), lit(polygon(corners[1], GLASS, 3), glint(f"M{x - 8} {y}l5 -8", 3))]

    body = [
        at(8, -210, rod("M0 0V-40", WOOD, 6),
           [block(0, y, w, 11, WOOD, 5, 3) for y, w in ((-34, 26), (-44, 36), (-54, 36), (-64, 24))],
           rotate=22),
        coils, line("".join(f"M{x} {y}v9" for x,
                            y in ((-84, -22), (-58, -18), (64, -20), (-92, -56), (-28, -94), (30, -92), (-66, -126),
                                                       (62, -124), (88, -56))), shade(straw), 2.5),
        path(honey, "#f7a52e", 3.5), glint("M-46 -196q10 -14 30 -16"), cell(-62, -78), cell(62, -78), cell(-4, -122),
        door(0, CORAL),
        [[line(f"M{x} 2v-{h}", shade(LEAF), 4), flower(x, -h, c, 6)]
         for x, h, c in ((-116, 40, WHITE), (-98, 20, ROSE), (114, 30, LILAC))],
    ]
    moving = [Moving("bee", -106, -190, bee, "bob", 12, 1.3),
              Moving("bee", 112, -168, bee, "slide", 14, 2.3, phase=0.4)]
    hive = [both(block(16, 0, 6, 14, BARK, 1, 3)), solid(block(0, -10, 46, 40, WHITE, 3, 3), planks(13), shine=False),
            taper(0, -50, 60, 8, 18, BUTTER, 3), arch(0, -12, 12, 12, DARK, 0)]
    return Building("honey-hut", 130, 0, body, moving, hive)


def tv_house():
    aerial = [rod("M0 0L-46 -68M0 0L40 -78", STEEL, 2), circle(-46, -68, 8, BUTTER, 3), circle(40, -78, 8, MINT, 3)]
    programme = [path("M-102 -112Q-66 -146 -26 -118Q14 -140 48 -116Q46 -98 28 -98H-82Q-100 -98 -102 -112z", GRASS, 0),
                 circle(22, -176, 12, BUTTER, 2.5), rect(-104, -204, 154, 108, None, 24)]
    sheep = [line("M-10 14v12M10 14v12", INK, 4),
             cloud([(-15, 0, 13), (0, -7, 14), (0, 6, 13), (13, 0, 13)], outline=2.5),
             ellipse(22, -6, 12, 11, PEACH, 2.5), face(23, -8, 0.6), puffs([(17, -17, 5), (25, -18, 5)], WHITE, 2)]
    body = [
        both(taper(112, 0, 8, 20, 84, BARK)), wall(0, 184, 92, CREAM, planks()), solid(dome(0, -218, 30, 26, STEEL)),
        solid(block(0, -80, 256, 142, CORAL, 28)), rect(-112, -212, 170, 124, CREAM, 30, 3),
        lit(rect(-104, -204, 154, 108, GLASS, 24), programme, glint("M-92 -172q0 -18 18 -20")),
        [[circle(90, y, 14, c, 3), line(f"M90 {y}l6 -8")] for y, c in ((-188, BUTTER), (-152, MINT))],
        line("M76 -122h28M76 -112h28M76 -102h28", INK, 3), door(0, SKY, 44, 70), both(porthole(58, -46, 13)),
    ]
    moving = [Moving("aerial", 0, -236, aerial, "sway", 9, 3, behind=True),
              Moving("sheep", -40, -146, sheep, "bob", 7, 0.9)]
    popcorn = [cloud([(-13, -46, 8), (0, -52, 10), (13, -46, 8)], LAMP, 2.5),
               solid(taper(0, 0, 30, 44, 42, WHITE, 3), stripes(5, CORAL, None), shine=False),
               star(0, -20, 9, outline=2)]
    return Building("tv-house", 138, 0, body, moving, popcorn)


def apple(x, y):
    return [line(f"M{x} {y - 6}l2 -7"), circle(x, y, 8, CORAL, 2.5), dot(x - 3, y - 3, 2, WHITE, 0.8)]


def treehouse():
    crown = [(-112, -218, 38), (-92, -268, 42), (-42, -302, 46), (24, -308, 46), (82, -276, 44), (114, -222, 40),
             (0, -240, 80),
             (-66, -206, 36), (70, -206, 36), (-62, -246, 46), (62, -250, 46)]
    swing = [line("M-16 0V92M16 0V92", BARK, 3), block(0, 99, 46, 9, CORAL, 4, 3)]
    body = [
        cloud(crown, LEAF, 4), glint("M-120 -278q6 -18 24 -22M-70 -322q12 -16 30 -16", 5),
        [apple(x, y) for x, y in ((-120, -224), (-88, -270), (-30, -322), (48, -312), (96, -268), (124, -218))],
        rod("M20 -96Q60 -128 136 -132", BARK, 11), leaf(136, -134, 50, 0.8),
        solid(path("M-66 0Q-38 -22 -38 -80L-52 -136H52L38 -80Q38 -22 66 0z", BARK), shine=False),
        line("M-22 -118q4 16 0 28M20 -112q-4 12 0 22", shade(BARK)),
        at(0, -140, solid(block(0, 0, 124, 78, PATH), planks(15), shine=False),
           gable(0, -76, 132, 54, PATH, CORAL, planks(15)),
           porthole(0, -94, 10), both(window(29, -50, 28, 34))),
        rod("M-98 -2L-88 -136M-72 -2L-62 -136" + "".join(f"M{-96 + i * 1.7:g} {-22 - i * 23}h25" for i in range(5)),
            WOOD, 3),
        railing(12, -140, 132, 22, CREAM), block(-6, -130, 184, 12, WOOD), bunting(-54, -129, 56, -129, 6, 4),
        door(0, MINT, 42, 68),
    ]
    picnic = [solid(taper(0, 3, 76, 62, 18, WHITE, 3), stripes(7, CORAL, None), shine=False),
              line("M-26 -30a16 20 0 0 1 32 0", INK, 4),
              tub(-10, -6, 40, 24), apple(24, -12)]
    return Building("treehouse", 132, 0, body, [Moving("swing", 108, -128, swing, "sway", 11, 2.4, behind=True)],
                    picnic)


BUILDINGS = (braid_studio, jam_cottage, acorn_bank, honey_hut, tv_house, treehouse)
