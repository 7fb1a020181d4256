"""The buildings of the fairground."""

from building_kit import *

EARTH = "#b98a62"


def mole():
    return [arch(0, 12, 44, 58, "#96808f", 3.5), ellipse(0, -16, 12, 9, PEACH, 0),
            both(dot(9, -27, 2.6), dot(16, -19, 3.5, ROSE)),
            rect(-3, -15, 6, 7, WHITE, 1, 1.5), ellipse(0, -19, 6, 4.5, ROSE, 2), glint("M-14 -33q3 -6 8 -7", 3)]


def clods(x, y):
    return cloud([(x + a, y + b, r) for a, b, r in ((-26, 2, 9), (-10, 5, 11), (9, 5, 11), (26, 2, 9))], EARTH, 3)


def mole_stall():
    mallet = [at(0, 0, rod("M0 10V-150", BUTTER, 8), solid(rect(-40, -192, 80, 48, CORAL, 8), ribs(5)),
                 both(rect(34, -196, 15, 56, CREAM, 7)), star(0, -168, 13), rotate=4)]
    holes = ((-98, -118, -38), (-6, -168, 0), (84, -128, 36))
    turf = ("M-96 -116Q-56 -166 -6 -166Q50 -166 90 -120q-10 14 -24 2q-12 16 -27 0q-14 16 -28 0q-14 16 -28 0"
            "q-14 16 -27 0q-12 14 -26 0q-12 14 -26 2z")
    body = [
        solid(path("M-150 0C-140 -90 -84 -166 -6 -166C76 -166 140 -90 150 0z", EARTH), spots(shade(EARTH), 3, 26),
              shine=False),
        path(turf, LEAF, 3), [at(x, y, clods(0, 0), rotate=lean) for x, y, lean in holes],
        both(bunting(46, -92, 112, -80, 3, 5)),
        arch(0, 0, 74, 86, STONE), [dot(*polar(30, a, 0, -49), 2.5, BARK) for a in range(-180, 1, 36)], door(0, BUTTER),
        both(porthole(74, -52, 14, WOOD), railing(112, 3, 52, 26)), flower(-46, -136, BUTTER, 5),
        flower(36, -138, WHITE, 5),
    ]
    moving = [Moving("mallet", 118, -64, mallet, "sway", 14, 1.5, behind=True),
              *[Moving(f"mole-{i + 1}", x, y, [at(0, 0, at(0, -4, mole()), rotate=lean * 0.7)], "bob", 8, 1.5,
                       behind=True, phase=i / 3)
                for i, (x, y, lean) in enumerate(holes)]]
    return Building("mole-stall", 164, 0, body, moving, [at(0, -16, mole(), scale=0.85), clods(0, -11)])


def floss(colour):
    return [taper(0, 0, 3, 14, 30, WHITE, 2.5), cloud([(-7, -34, 8), (7, -34, 8), (0, -44, 10)], colour, 2.5)]


def floss_stand():
    puff = [(-58, -26, 34), (-4, -20, 36), (54, -26, 34), (-74, -68, 32), (72, -70, 32), (-42, -104, 36),
            (40, -106, 36), (0, -126, 32), (0, -66, 76)]
    sugar = [cloud(puff, "#fbc4d8", 4),
             line("M-84 -46Q0 -16 86 -62M-70 -88Q0 -62 62 -106M-30 -120q24 8 46 -10", ROSE, 4), face(0, -56, 1.8),
             glint("M-66 -108q4 -18 20 -22", 5),
             [at(x, y, line("M-3 0h6", pick(CANDY, i), 4), rotate=50 * i)
              for i, (x, y) in enumerate(((-58, -66), (54, -90), (-14, -104), (62, -34), (-40, -18), (20, -132)))]]
    body = [
        solid(taper(0, -150, 30, 78, 62, WHITE), band(-202, -190, SKY), band(-178, -166, SKY), shine=False),
        solid(block(0, 0, 196, 122, CREAM), band(-44, 0, MINT, True), shine=False),
        line("".join(f"M{x} -40V-4" for x in range(-84, 20, 22)), WHITE, 7),
        shop_window(-32, -72, 108, 54, [at(x, 2, floss(c), scale=0.85)
                                        for x, c in ((-33, SKY), (0, ROSE), (33, BUTTER))]), door(62, ROSE),
        solid(path("M-120 -124Q-104 -164 -40 -166H40Q104 -164 120 -124z", ROSE), stripes(9, None, WHITE), shine=False),
        valance(0, -124, 240, 9, ROSE, WHITE), heart(62, -88, 0.8),
    ]
    cart = [[at(x, -22, floss(c), rotate=x * 1.1) for x, c in ((-13, SKY), (13, LILAC), (0, ROSE))],
            tub(0, 0, 44, 28, MINT)]
    return Building("floss-stand", 124, 62, body, [Moving("floss", 0, -206, sugar, "pulse", 0.04, 2.2)], cart)


def die(size, colour, count, pip=INK):
    places = {2: ((-1, -1), (1, 1)), 3: ((-1, 1), (0, 0), (1, -1)),
              5: ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1))}[count]
    return [solid(rect(-size / 2, -size / 2, size, size, colour, size / 5, 3.5), shine=False),
            [dot(x * size / 4, y * size / 4, size / 11, pip) for x, y in places]]


def dice_pavilion():
    pawn = [solid(path("M-17 0Q-6 -16 -6 -34H6Q6 -16 17 0z", CORAL, 3), shine=False), block(0, 2, 40, 9, CORAL, 4, 3),
            circle(0, -42, 12, CORAL, 3),
            dot(-4, -46, 3, WHITE, 0.7)]
    squares = [rect(-112 + 28 * i, -28 - 28 * j, 28, 28, pick(CANDY, i + 2 * j), 0, 2.5) for i in (0, 1, 6, 7)
               for j in range(2)]
    body = [
        solid(block(0, 0, 224, 130, CREAM), lambda *_: squares, shine=False), both(porthole(82, -86, 13, SKY)),
        lit(block(0, 0, 108, 112, DARK, 0, 3),
            both(path("M0 -112Q-6 -62 -40 -40L-36 0H-54V-112z", CORAL, 3), rod("M-54 -40h14", BUTTER, 3))),
        step(84), spire(0, -134, 276, 112, SKY, stripes(9, None, WHITE)), valance(0, -134, 276, 9, SKY, WHITE),
        both(rod("M136 0V-150", WHITE, 3), circle(136, -156, 8, BUTTER, 3)),
        at(-76, -190, die(46, CORAL, 3, WHITE), rotate=-28),
    ]
    return Building("dice-pavilion", 156, 0, body,
                    [Moving("die", 0, -282, [at(0, 0, die(80, WHITE, 5, BERRY), rotate=18)], "sway", 22, 2.6)],
                    [at(18, -16, die(32, BUTTER, 2)), at(-18, 0, pawn)])


def toy_block(x, y, size, colour, *picture):
    inner = size * 0.72
    return [solid(block(x, y, size, size, colour, 6, 3.5), shine=False),
            at(x, y - size / 2, rect(-inner / 2, -inner / 2, inner, inner, light(colour), 5, 0), picture)]


def toy_workshop():
    key = [rod("M-12 0H26", GOLD, 8), puffs([(38, -17, 17), (38, 17, 17)], BUTTER, 3.5),
           [circle(39, y, 6, GOLD, 3) for y in (-18, 18)]]
    sails = [at(0, 0, path("M0 0V-36Q26 -24 16 -6z", c, 3), rotate=90 * i)
             for i, c in enumerate((CORAL, BUTTER, MINT, LILAC))]
    fur = "#d9a066"
    teddy = [both(circle(24, -66, 12, fur, 3), dot(24, -66, 5, PEACH)), ellipse(0, -6, 26, 20, fur, 3),
             ellipse(0, -44, 31, 27, fur, 3.5),
             ellipse(0, -35, 12, 9, CREAM, 0), both(dot(12, -48, 2.8), dot(21, -39, 4, CORAL, 0.6)), dot(0, -39, 3.5),
             line("M-4 -33q4 3 8 0", INK, 2),
             bow(0, -15, BERRY, 0.45), both(circle(27, -4, 9, fur, 3))]
    body = [
        rod("M88 -164V-236", WOOD, 2), at(-84, -166, teddy),
        toy_block(-84, 0, 84, CORAL, window(0, -3, 32, 42, WHITE)),
        toy_block(84, 0, 84, MINT, window(0, -3, 32, 42, WHITE)),
        toy_block(-84, -84, 78, SKY, star(0, 1, 23)), toy_block(84, -84, 78, LILAC, heart(0, 1, 1.9)),
        solid(block(0, 0, 86, 100, CREAM), shine=False), door(0, SKY), block(0, -92, 100, 18, LEAF, 5, 3.5),
        toy_block(0, -110, 88, BUTTER, porthole(0, 0, 19)), solid(taper(0, -198, 108, 0, 76, CORAL)),
        circle(0, -226, 10, CREAM, 3),
    ]
    moving = [Moving("key", 122, -110, key, "sway", 16, 1.2, behind=True),
              Moving("pinwheel", 88, -240, [sails, circle(0, 0, 5, WHITE, 2.5)], "spin", 360, 2.5)]
    engine = [taper(-18, -30, 9, 15, 16, BUTTER, 2.5), block(-8, -10, 44, 22, CORAL, 9, 3),
              block(18, -10, 26, 38, SKY, 3, 3), block(18, -46, 34, 7, NAVY, 3, 2.5),
              block(18, -28, 12, 12, WHITE, 2, 2),
              [circle(x, -r, r, BUTTER, 3) for x, r in ((-20, 7), (-3, 7), (19, 10))]]
    return Building("toy-workshop", 148, 0, body, moving, engine)


def pony(colour, mane):
    return [rod("M-14 8l-12 12M12 8l12 6l-2 8", colour, 4), rod("M-22 -4q-10 -2 -9 12", mane, 4),
            puffs([(8, -30, 6), (4, -21, 6), (2, -12, 6)], mane, 2.5),
            path("M-10 -11H5L9 -28l4 -9l4 7Q36 -22 32 -14q-4 4 -11 0Q26 13 8 12H-10C-28 12 -28 -11 -10 -11z", colour,
                 3),
            path("M-12 -11v5a7 7 0 0 0 14 0v-5z", mane, 2.5), dot(20, -22, 2)]


def carousel():
    poles = (-92, 0, 92)
    body = [
        solid(block(0, -30, 104, 160, PEACH), shine=False), both(lit(arch(27, -130, 26, 36, GLASS, 3))),
        [rod(f"M{x} -36V-186", BUTTER, 3) for x in poles],
        both(solid(block(134, -30, 12, 160, WHITE, 2, 3), planks(16, CORAL), shine=False)),
        solid(block(0, 0, 292, 28, ROSE, 8), spots(WHITE, 3.5, 14), shine=False), block(0, -24, 304, 12, CREAM, 6),
        [block(0, y, w, 14, BUTTER, 4, 3) for y, w in ((-7, 60), (6, 72))],
        spire(0, -204, 296, 96, CORAL, stripes(9, None, CREAM)), valance(0, -186, 296, 11, ROSE, CREAM),
        solid(block(0, -184, 308, 25, MINT, 9), shine=False), [bulb(x, -196) for x in range(-135, 136, 30)],
        medallion(0, -222, 24, heart(0, 0, 1.1), rim=GOLD),
    ]
    moving = [*[Moving(f"pony-{i + 1}", x, y, [at(4, 0, pony(*colours), scale=1.2)], "bob", 12, 2, phase=i / 3)
                for i, (x, y, colours) in enumerate(zip(poles, (-96, -80, -100),
                                                        ((WHITE, SKY), (WHITE, BERRY), (LAMP, LILAC))))],
              flag(0, -296, BUTTER)]
    balloons = [[[line(f"M0 -8L{x} {y}", INK, 1.5), ellipse(x, y, 12, 14, c, 3), dot(x - 4, y - 5, 2.5, WHITE, 0.7)]
                 for x, y, c in ((-16, -52, SKY), (16, -54, BUTTER), (0, -70, CORAL))], dome(0, 0, 12, 12, WOOD, 3)]
    return Building("carousel", 168, 0, body, moving, balloons)


def big_wheel():
    radius, hub = 124, -220
    rim = [circle(0, 0, 72, None, 9), circle(0, 0, 72, None, 4, ink=ROSE), wheel(radius, WHITE, 8),
           [circle(*polar(radius, a + 22.5), 6, BUTTER, 2.5) for a in range(0, 360, 45)]]

    def cabin(colour):
        return [rect(-17, 10, 34, 20, GLASS, 0, 2.5), line("M0 10v18", INK, 2), dome(0, 12, 22, 14, colour, 3),
                path("M-22 26h44q0 20 -15 20h-14q-15 0 -15 -20z", colour, 3), glint("M-15 32h9", 3),
                circle(0, 0, 4, BUTTER, 2)]

    body = [
        both(rod(f"M0 {hub}L88 -12", SKY, 11), block(88, 2, 44, 16, STONE, 5, 3)),
        [bulb(side * 88 * t, hub + 208 * t, 4) for side in (-1, 1) for t in (0.2, 0.33, 0.46, 0.88)],
        circle(0, hub, 27, CORAL), lit(star(0, hub, 19, LAMP)), wall(0, 120, 84, CREAM),
        both(porthole(42, -44, 9, bars=False)), door(0, CORAL, 42, 66),
        spire(0, -88, 140, 38, BERRY, stripes(7, None, WHITE)), valance(0, -88, 140, 7, BERRY, WHITE, drop=1),
    ]
    # The cabins turn against the wheel, so that they stay upright.
    moving = [Moving("wheel", 0, hub, rim, "spin", 360, 24, behind=True),
              *[Moving(f"cabin-{i % 4 + 1}", *polar(radius, 45 * i), cabin(pick((CORAL, BUTTER, MINT, LILAC), i)),
                       "spin", -360, 24,
                       behind=True, parent="wheel") for i in range(8)]]
    ticket = at(0, 0, rect(-17, -10, 34, 20, CORAL, 3, 2.5), star(-4, 0, 7, CREAM, 0), line("M9 -7v14", CREAM, 2),
                rotate=-14)
    return Building("big-wheel", 136, 0, body, moving, easel(ticket))


BUILDINGS = (mole_stall, floss_stand, dice_pavilion, toy_workshop, carousel, big_wheel)
