"""The buildings of the village green."""

from building_kit import *


def town_hall():
    maple = path("M0 -17l5 8l5 -2l-1 9l8 -3l-2 7l2 3l-11 6h-12l-11 -6l2 -3l-2 -7l8 3l-1 -9l5 2z", CORAL, 2.5)
    bell = [circle(0, 30, 4, BARK, 2.5), path("M-14 27q5 -6 5 -15q0 -10 9 -10q9 0 9 10q0 9 5 15z", BUTTER, 3)]
    body = [
        wall(0, 288, 122, CREAM, bricks), roof(0, -120, 312, 60, SKY),
        solid(block(0, -185, 64, 84, CREAM), shine=False), arch(0, -218, 38, 42, DARK, 3),
        solid(dome(0, -270, 38, 40, SKY), ribs(4)), block(0, -264, 84, 10, WHITE, 5, 3.5),
        both(window(108, -68, 32, 48, flowers=True)),
        wall(0, 144, 140, PAPER), double_door(0, CORAL), bunting(-52, -124, 52, -124, 6, 7), both(column(60, 0, 134)),
        gable(0, -142, 156, 62, CREAM, CORAL), block(0, -131, 172, 12, WHITE, 5, 3.5),
        at(0, -167, line("M0 8v9"), maple), both(bush(136, 4)),
    ]
    notices = [both(block(24, 0, 7, 40, BARK, 2, 3)), block(0, -22, 64, 42, WOOD, 4, 3),
               taper(0, -62, 78, 56, 13, SKY, 3),
               block(-13, -30, 20, 25, WHITE, 1, 2), block(14, -35, 19, 19, BUTTER, 1, 2),
               line("M-18 -47h10M-18 -40h10", BARK, 2)]
    return Building("town-hall", 168, 0, body, [Moving("bell", 0, -256, bell, "sway", 16, 1.8), flag(0, -308, CORAL)],
                    notices)


def curl_salon():
    hair = [(-112, -146, 25), (-104, -184, 31), (-72, -216, 35), (-26, -236, 38), (26, -236, 38), (72, -216, 35),
            (104, -184, 31), (112, -146, 25), (-68, -162, 28), (-23, -164, 30), (23, -164, 30), (68, -162, 28),
            (0, -196, 56), (-54, -192, 36), (54, -192, 36)]
    roller = [solid(rect(-22, -12, 44, 24, MINT, 6, 3), ribs(5), shine=False), both(rect(18, -15, 7, 30, WHITE, 3, 3))]
    scissors = both(line("M-5 5L8 -12", INK, 3), circle(6, 8, 4, None, 3, ink=BERRY))
    body = [
        wall(0, 232, 150, CREAM), rod("M-116 -112H-166", BARK, 2),
        shop_window(-38, -60, 124, 58, wig_stand(-39, 0, ROSE, "bob"), wig_stand(0, 0, MINT, "buns"),
                    wig_stand(39, 0, CORAL)),
        awning(-38, -104, 140, CORAL), door(72, MINT), lantern(72, -96, CORAL), cloud(hair, LILAC, 4),
        [curl(x, y, LILAC, 1.15)
         for x, y in ((-108, -146), (-66, -158), (-22, -160), (24, -160), (68, -158), (112, -146),
                                               (-102, -186), (104, -184), (-20, -240))],
        glint("M-94 -226q7 -14 22 -16M-50 -250q7 -13 22 -15", 5),
        at(-66, -200, roller, rotate=-28), at(68, -196, roller, rotate=24), porthole(0, -204, 16, WHITE),
    ]
    moving = [Moving("bow", 58, -254, [at(0, 0, bow(0, 0, CORAL, 1.4), rotate=20)], "sway", 8, 2.4),
              hanging_sign(-146, -110, scissors)]
    return Building("curl-salon", 146, 72, body, moving, easel(wig_stand(0, 22, LILAC, scale=0.85)))


def wool_mill():
    sail = [solid(rect(3, -112, 34, 82, CREAM, 3, 3), band(-112, -93, CORAL), planks(21, BARK), ribs(2, BARK),
                  shine=False),
            rod("M0 0V-116", BARK, 3)]
    sails = [[at(0, 0, sail, rotate=25 + 90 * i) for i in range(4)],
             cloud([(*polar(10, a), 8) for a in range(0, 360, 60)]),
             circle(0, 0, 7, BUTTER, 3)]
    body = [
        cloud([(84, -100, 15), (104, -92, 14), (120, -80, 11)]), wall(88, 76, 72, CREAM),
        solid(path("M44 -102L136 -72v11H44z", CORAL), shine=False), porthole(97, -38, 12),
        solid(path("M-78 0Q-58 -90 -48 -200H48Q58 -90 78 0z", PATH), bricks, band(-20, 0, STONE, True)),
        solid(dome(0, -198, 58, 72, SKY), tiles(20)), block(0, -191, 124, 11, shade(SKY), 5),
        block(0, -88, 148, 9, WOOD, 4, 3), railing(0, -96, 132, 20, WOOD), door(0, SKY),
        both(porthole(46, -56, 8, bars=False)),
        sack(-86, 2, cloud([(-9, -40, 9), (2, -46, 11), (11, -39, 8)], outline=3)),
    ]
    sacks = [sack(x, y, cloud([(-9, -40, 9), (2, -46, 11), (11, -39, 8)], colour, 3))
             for x, y, colour in ((16, -4, ROSE), (-16, 1, WHITE))]
    return Building("wool-mill", 136, 0, body, [Moving("sails", 0, -216, sails, "spin", 360, 9)], sacks)


def yarn_house():
    strands = ("M-62 -196Q10 -204 84 -174M-88 -170Q10 -182 104 -144M-104 -142Q0 -158 111 -112M-110 -114Q-84 -50 -30 -6"
               "M-109 -78Q-88 -34 -54 -4M-88 -142Q-70 -96 -34 -62M110 -84Q84 -36 44 -4M92 -116Q70 -70 32 -36"
               "M-56 -146Q-46 -122 -30 -104")
    needle = [rod("M0 20V-84", WOOD, 5)]
    body = [
        rod("M70 -8q30 10 42 -6q8 -16 -6 -16q-12 4 -2 22q8 10 22 2", ROSE, 3), yarn(132, -14, 16, MINT),
        solid(path("M-56 0A116 112 0 1 1 56 0z", ROSE), lambda *_: line(strands, shade(ROSE), 4)),
        porthole(-64, -84, 16, CREAM), porthole(64, -84, 16, CREAM), door(0, BUTTER), awning(0, -90, 70, MINT, 5),
        at(0, -150, circle(0, 0, 21, BUTTER), circle(0, 0, 14, None, 2.5, ink=GOLD),
           [dot(x, y, 2.6) for x in (-5, 5) for y in (-5, 5)]),
    ]
    moving = [Moving(name, x, y,
                     [at(0, 0, needle, circle(0, -88, 11, colour, 3.5), dot(-3, -92, 3, WHITE, 0.7), rotate=lean)],
                     "sway", 7, 1.4, behind=True, phase=phase)
              for name, x, y, lean, colour, phase in (("needle-left", 14, -200, -6, MINT, 0),
                                                      ("needle-right", 44, -192, 26, CORAL, 0.5))]
    basket = [yarn(-14, -34, 14, SKY), yarn(14, -34, 14, BUTTER), yarn(0, -46, 14, ROSE), tub(0, 0, 58, 28)]
    return Building("yarn-house", 128, 0, body, moving, basket)


def bun(x, y, scale=1):
    return at(x, y, path("M-14 0q-4 -19 14 -19q18 0 14 19z", CRUST, 2.5), line("M-6 -13l2 6M3 -14l2 6", CREAM, 2.5),
              scale=scale)


def bun_bakery():
    score = path("M-14 24Q-16 -12 14 -26Q16 10 -14 24z", "#ffe9bd", 3, ink=shade(CRUST))
    pretzel = line("M-8 9L5 -3C12 -14 -2 -14 0 -4M8 9L-5 -3M-4 -8C-18 -14 -16 12 0 11C16 12 18 -14 4 -8", BARK, 3.5)
    body = [
        solid(block(76, -200, 44, 62, WHITE), ribs(4, STONE), shine=False),
        cloud([(56, -268, 16), (76, -280, 20), (96, -268, 16)]),
        wall(0, 224, 134, PEACH, bricks), rod("M112 -104H166", BARK, 2),
        solid(path("M-122 -122C-156 -130 -142 -232 -50 -234H50C142 -232 156 -130 122 -122z", CRUST),
              band(-140, -120, "#f3cd8f")),
        [at(x, -190, score) for x in (-68, -22, 24, 70)],
        [ellipse(x, y, 3.5, 2, CREAM, 0)
         for x, y in ((-104, -166), (-46, -156), (2, -158), (50, -154), (104, -170), (0, -222))],
        shop_window(36, -54, 112, 52, line("M-55 -26H55", WOOD, 4),
                    [bun(x, y) for x in (-35, 0, 35) for y in (-2, -28)]),
        awning(36, -93, 128, BERRY), door(-68, CORAL), lantern(-68, -92, BERRY),
    ]
    loaves = [[at(x, -24, ellipse(0, -20, 8, 28, CRUST, 3), line("M-3 -34l6 -3M-3 -24l6 -3M-3 -14l6 -3", CREAM, 2.5),
                  rotate=x * 1.4)
               for x in (-12, 12, 0)], tub(0, 0, 50, 30)]
    return Building("bun-bakery", 142, -68, body, [smoke(82, -304), hanging_sign(143, -102, pretzel)], loaves)


def teacup(x, y, colour):
    return at(x, y, circle(11, -10, 5, None, 3), path("M-11 -17h22q0 16 -11 16q-11 0 -11 -16z", colour, 2.5),
              line("M-12 0h24"))


def tea_garden():
    lid = [circle(0, -48, 12, ROSE), solid(dome(0, -4, 58, 38, MINT), spots(WHITE, 4, 17)),
           block(0, 3, 130, 11, WHITE, 5)]
    body = [
        rod("M86 -150C164 -186 176 -62 92 -52", MINT, 15), glint("M112 -157q20 -2 30 12", 3),
        solid(path("M-90 -44C-150 -54 -130 -128 -166 -160L-142 -172C-112 -148 -122 -112 -90 -112z", MINT), shine=False),
        at(-154, -166, ellipse(0, 0, 15, 6, DARK, 3.5), rotate=-26), ellipse(0, -6, 128, 15, WHITE),
        ellipse(0, -8, 104, 9, None, 3, ink=ROSE),
        solid(path("M-66 -4C-132 -36 -122 -166 -56 -190H56C122 -166 132 -36 66 -4z", MINT),
              band(-158, -124, CREAM, True),
              band(-22, 0, light(MINT))),
        [flower(x, -141, pick((ROSE, CORAL), i), 5) for i, x in enumerate(range(-68, 69, 34))],
        both(window(62, -80, 30, 40, WHITE, flowers=True)), door(0, ROSE), heart(0, -98, 1.1),
    ]
    return Building("tea-garden", 146, 0, body,
                    [Moving("lid", 0, -190, lid, "bob", 5, 1.3), smoke(-154, -180, "steam")],
                    [table(ROSE, 70), teacup(-17, -31, WHITE), teacup(14, -31, MINT)])


def envelope(x, y, scale=1):
    return at(x, y, rect(-20, -14, 40, 28, WHITE, 3, 3 / scale), line("M-19 -12L0 3L19 -12", INK, 2.5 / scale),
              heart(0, 3, 0.5),
              scale=scale)


def post_office():
    kraft = "#e2b983"
    wing = path("M18 -2q8 -24 30 -22q0 8 -6 10q2 7 -6 9q-2 9 -18 3z", WHITE, 3)
    airmail = [polygon([(x, -5), (x + 7, -17), (x + 20, -17), (x + 13, -5)], pick((CORAL, SKY), i), 0)
               for i, x in enumerate(range(-118, 100, 24))]
    body = [
        solid(block(0, 0, 248, 128, kraft, 7), band(-21, 0, WHITE, True), lambda *_: airmail),
        block(0, -116, 262, 22, light(kraft), 5), block(0, -76, 24, 62, CORAL, 0, 3),
        at(-38, -138, solid(block(0, 0, 128, 80, SKY), spots(light(SKY))), block(0, 0, 18, 80, BUTTER, 0, 3),
           both(porthole(36, -38, 13)), block(0, -70, 140, 18, light(SKY)), block(0, -70, 18, 18, BUTTER, 0, 3),
           bow(0, -97, BUTTER, 1.35)),
        at(74, -138, parcel(0, 0, 70, 46, ROSE, WHITE), at(2, -47, parcel(0, 0, 42, 28, MINT, CORAL), rotate=-4)),
        window(-78, -68, 40, 46, shutters=CORAL), double_door(0, SKY, 62, 80),
        at(78, -72, puffs([(x, y, 5) for x in range(-24, 25, 8) for y in range(-24, 25, 8) if 24 in (abs(x), abs(y))],
                          WHITE, 2.5),
           lit(rect(-21, -21, 42, 42, GLASS, 2, 2.5), heart(0, 0, 1.1)), rotate=7),
    ]
    pillar_box = [block(0, 0, 42, 9, DARK, 3, 3), solid(arch(0, -8, 36, 64, BERRY, 3)),
                  block(0, -49, 44, 7, BERRY, 3, 3),
                  line("M-8 -41h16", INK, 4), envelope(0, -23, 0.5)]
    return Building("post-office", 146, 0, body,
                    [Moving("letter", 92, -252, [both(wing), envelope(0, 0)], "bob", 9, 1.7)], pillar_box)


BUILDINGS = (town_hall, curl_salon, wool_mill, yarn_house, bun_bakery, tea_garden, post_office)
