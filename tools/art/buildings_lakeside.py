"""The buildings of the lakeside."""

from building_kit import *


def dye_bottle(x, y, width, height, colour):
    half, shoulder = width / 2, 24 - height
    glass = f"M{-half} 0V{shoulder + 24}Q{-half} {shoulder + 4} -13 {shoulder}V{-height}H13V{shoulder}" \
            f"Q{half} {shoulder + 4} {half} {shoulder + 24}V0z"
    return at(x, y, taper(0, -height, 18, 24, 16, WOOD, 3),
              solid(path(glass, GLASS), band(shoulder + 20, 0, colour, True)),
              block(0, 6 - height, 36, 9, GLASS, 4, 3), dot(8, shoulder + 34, 4, WHITE, 0.6),
              dot(-2, shoulder + 46, 3, WHITE, 0.6))


def drip(x, y, length, colour):
    return path(f"M{x - 22} {y}q12 2 13 12v{length}a7 7 0 0 0 14 0v{-length}q3 -6 6 2a5 5 0 0 0 10 0q0 -12 3 -14z",
                colour, 3)


def dye_works():
    paddles = [at(0, 0, rect(-11, -64, 22, 18, pick(CANDY, i), 4, 3), rotate=30 * i) for i in range(12)]
    body = [
        dye_bottle(-84, -128, 66, 112, CORAL), dye_bottle(52, -128, 66, 100, MINT),
        dye_bottle(-16, -128, 80, 158, PLUM),
        wall(-16, 212, 130, CREAM, bricks),
        [drip(x, -128, n, c) for x, n, c in ((-96, 8, CORAL), (-44, 18, BUTTER), (12, 4, PLUM), (64, 14, MINT))],
        block(-16, -124, 232, 15, SKY, 6), porthole(-16, -180, 15, WHITE), door(-16, BUTTER), window(-82, -58, 32, 42),
        porthole(31, -58, 12), ellipse(116, 0, 56, 11, SKY, 3), glint("M90 3h16M126 4h20", 3),
    ]
    moving = [Moving("wheel", 116, -66, [paddles, wheel(46, WOOD)], "spin", 360, 8), smoke(-84, -260, colour=ROSE)]
    rack = [rod("M-32 -3V-62M32 -3V-62M-34 -58H34", WOOD, 2),
            [solid(rect(x - 7, -62, 14, h, c, 6, 2.5), ribs(2), shine=False)
             for x, h, c in ((-18, 42, CORAL), (0, 50, PLUM), (18, 38, MINT))]]
    return Building("dye-works", 142, -16, body, moving, rack)


def front_page(colour):
    return [rect(-64, -112, 128, 130, WHITE, 3), line("M-48 -94h20M-18 -94h36M28 -94h20", INK, 9),
            line("M-52 -80H52", INK, 2),
            rect(-52, -70, 50, 46, colour, 3, 2.5), wig_stand(-27, -25, ROSE, scale=0.85),
            line("M8 -67h42M8 -55h42M8 -43h34M8 -31h42M-50 -14H50", mix(STONE, INK, 0.25), 4)]


def gazette():
    keys = [bulb(side * x, y, 9) for y, xs in ((-84, (48, 74, 100)), (-58, (54, 81, 108)), (-32, (60, 88, 116)))
            for x in xs for side in (-1, 1)]
    carriage = [front_page(GLASS), rod("M-112 8l-14 -30h-16", STEEL, 3), solid(rect(-108, 0, 216, 30, DARK, 10)),
                both(rect(106, -4, 18, 38, BUTTER, 7, 3.5)), rod("M-76 2H76", STEEL, 2)]
    body = [
        solid(path("M-132 0Q-146 0 -142 -16L-116 -150Q-112 -172 -92 -172H92Q112 -172 116 -150L142 -16Q146 0 132 0z",
                   SKY),
              band(-104, -16, light(SKY), True)),
        lit(path("M-58 -160a58 44 0 0 0 116 0z", GLASS, 3.5),
            line("".join(trace([(0, -160), (56 * x, -160 + 42 * y)])
                         for x, y in (polar(1, a) for a in range(30, 151, 24))), INK, 2.5)),
        both(circle(86, -136, 16, CORAL, 3), circle(86, -136, 6, CREAM, 2.5)), keys, door(0, CORAL, 50, 78),
    ]
    papers = [[block(x, -9 * i, 50, 9, WHITE, 3, 2.5) for i, x in enumerate((0, 3, -2, 2))],
              line("M-10 -36V0M12 -36V0", CORAL),
              at(0, -44, rect(-22, -7, 44, 14, WHITE, 7, 2.5), rect(-4, -7, 8, 14, SKY, 0, 2), rotate=-8)]
    return Building("gazette", 156, 0, body, [Moving("carriage", 0, -198, carriage, "slide", 16, 3.2, behind=True)],
                    papers)


def life_ring(x, y, radius):
    arcs = "".join(trace(polar(radius, a + d, x, y) for d in (-15, 0, 15)) for a in range(45, 360, 90))
    return [circle(x, y, radius, None, 16), circle(x, y, radius, None, 10, ink=WHITE), line(arcs, CORAL, 10)]


def boat_shed():
    boat = [rod("M0 -26V-138", WOOD, 3), path("M2 -142l24 7l-24 8z", BUTTER, 2.5),
            solid(path("M7 -124Q58 -90 64 -44H7z", WHITE, 3.5), band(-86, -68, CORAL), shine=False),
            solid(path("M-7 -114L-56 -44H-7z", BUTTER, 3.5), shine=False),
            solid(path("M-76 -34H80Q66 8 34 8H-40Q-68 8 -76 -34z", CORAL), band(-34, -23, WHITE, True), shine=False),
            [circle(x, -10, 5, GLASS, 2.5) for x in (-26, 0, 26)]]
    oar = [rod("M0 0V-70", WOOD, 3), rect(-9, -112, 18, 46, BUTTER, 8, 3), line("M-7 -98h14", CORAL, 5)]
    waves = "M-112 -132V-176" + "q22 -34 45 -22q-14 12 0 22" * 5 + "V-132z"
    body = [
        path(waves, SKY), glint("".join(f"M{-98 + 45 * i} -180q7 -10 16 -13" for i in range(5)), 3.5),
        wall(0, 228, 132, "#dcf0f2", ribs(12)), roof(0, -124, 268, 46, NAVY, 18),
        arch(-34, 0, 104, 108, WHITE), double_door(-34, NAVY, 84, 98), life_ring(66, -66, 23),
        porthole(66, -66, 14, bars=False),
        lantern(24, -94, CORAL), at(-130, -2, oar, rotate=12),
        [solid(block(x, 4, 17, h, WOOD, 5, 3), shine=False) for x, h in ((112, 40), (140, 50))],
        rod("M112 -24q14 14 28 -8", PAPER, 2),
    ]
    anchor = [rod("M0 -50V-5M-13 -42H13M-24 -24Q-20 -4 0 -4Q20 -4 24 -24", STEEL, 5), circle(0, -58, 8, STEEL, 3),
              dot(0, -58, 3),
              both(polygon([(26, -34), (32, -19), (16, -22)], STEEL, 3))]
    return Building("boat-shed", 152, -34, body, [Moving("boat", 0, -194, boat, "sway", 7, 3.4, behind=True)], anchor)


def bandstand():
    horn = [rod("M4 0q14 -20 -6 -34", GOLD, 6),
            solid(path("M2 -28Q-14 -34 -40 -24L-22 -78Q-14 -48 4 -40z", BUTTER, 3), shine=False),
            at(-31, -51, ellipse(0, 0, 11, 29, GOLD, 3), ellipse(1, 0, 4, 11, DARK, 0), rotate=18)]
    lacing = trace((-120 + 24 * i, -42 if i % 2 else -12) for i in range(11))
    body = [
        block(0, -48, 210, 130, "#e9d5d8", 0, 3),
        line("".join(f"M-102 {y}H102" for y in range(-150, -100, 11)), shade(ROSE), 2),
        at(10, -76, horn), block(10, -50, 52, 28, WOOD, 4, 3), dot(10, -64, 5, BUTTER),
        both(railing(84, -50, 52, 30), column(56, -50, 128, width=12), column(110, -50, 128)),
        solid(block(0, 0, 250, 52, CORAL, 6), lambda *_: line(lacing, CREAM, 4), shine=False),
        [block(0, y, 260, 12, BUTTER, 6, 3.5) for y in (2, -43)],
        [block(0, y, w, 15, CREAM, 4, 3) for y, w in ((-36, 60), (-22, 68), (-8, 76), (6, 84))],
        solid(path("M-134 -184C-124 -250 -30 -240 0 -288C30 -240 124 -250 134 -184z", MINT), stripes(7, None, CREAM)),
        valance(0, -184, 268, 9, MINT, CREAM), block(0, -180, 280, 10, BUTTER, 5, 3.5),
        [bulb(x, -156) for x in (-84, -30, 30, 84)],
        medallion(0, -218, 23, at(1, 3, note(CORAL), scale=0.6), rim=GOLD), circle(0, -292, 9, BUTTER, 3),
    ]
    moving = [Moving("note-left", -106, -266, note(CORAL), "bob", 10, 1.5),
              Moving("note-right", 100, -282, note(SKY), "bob", 10, 1.5, phase=0.5)]
    drum = [rod("M-4 -38L-22 -58M6 -38L26 -56", WOOD, 2), solid(block(0, 0, 48, 36, SKY, 3, 3), shine=False),
            line("M-22 -6l11 -22l11 22l11 -22l11 22", WHITE, 2.5), [block(0, y, 54, 8, BUTTER, 4, 3) for y in (1, -30)]]
    return Building("bandstand", 148, 0, body, moving, drum)


def balloon_port():
    envelope = "M-30 -36C-50 -70 -104 -92 -104 -146C-104 -246 104 -246 104 -146C104 -92 50 -70 30 -36z"
    balloon = [line("M-28 -32L-62 14M28 -32L62 14M-10 -32L-22 14M10 -32L22 14"),
               solid(path(envelope, CORAL), stripes(7, None, CREAM, BUTTER, SKY, BUTTER, CREAM, None)),
               bunting(-100, -126, 100, -126, 8, 14), block(0, -26, 68, 13, SKY, 5, 3.5)]
    sandbag = [line("M0 -34V-6"), path("M-5 -10C-22 20 22 20 5 -10z", PAPER, 3)]
    sock = [solid(path("M2 -12L46 -2V10L2 14z", WHITE, 3), stripes(5, CORAL, None), shine=False)]
    body = [
        rod("M122 0V-150", WOOD, 3), circle(122, -154, 5, BUTTER, 2.5), line("M-96 -108L-138 -6", BARK, 3),
        block(-138, 4, 9, 20, WOOD, 3, 3),
        solid(path("M-98 -112L-86 -14Q-84 0 -70 0H70Q84 0 86 -14L98 -112z", CRUST),
              planks(14), ribs(10), shine=False),
        solid(block(0, -104, 214, 22, WOOD, 11)), both(porthole(52, -60, 13, CREAM), at(94, -70, sandbag)),
        door(0, SKY),
    ]
    moving = [Moving("balloon", 0, -128, balloon, "bob", 6, 3.6, behind=True),
              Moving("windsock", 124, -134, sock, "sway", 12, 1.3)]
    cases = [line("M-8 -50v-8h18v8", INK, 4), parcel(0, 0, 62, 28, CORAL, BARK), parcel(1, -28, 46, 22, MINT, BARK),
             dot(-19, -14, 5, CREAM)]
    return Building("balloon-port", 132, 0, body, moving, cases)


def duck():
    return [path("M26 -42q18 -4 16 4q-4 7 -18 5z", CORAL, 2.5),
            path("M-30 -28q10 8 24 4H20C38 -6 16 4 0 4C-24 4 -34 -8 -30 -28z", BUTTER, 3),
            circle(13, -40, 16, BUTTER, 3), dot(19, -43, 2.4), dot(14, -34, 3.5, CORAL, 0.5),
            line("M-14 -14q10 12 22 0", GOLD)]


def bubble_baths():
    foam = [(-112, -146, 24), (-76, -164, 32), (-30, -184, 40), (20, -172, 34), (66, -156, 26), (106, -146, 22),
            (-46, -222, 22),
            (-14, -226, 16)]
    bubble = [circle(0, 0, 14, WHITE, 0, 0.55), circle(0, 0, 14, None, 2.5, ink=NAVY),
              line("M-8 -2q1 -6 7 -7", WHITE, 3)]
    body = [
        rod("M128 -130V-250Q128 -288 94 -288Q66 -288 64 -264", GOLD, 7),
        solid(dome(64, -242, 28, 26, BUTTER), shine=False),
        rod("M116 -196h24", CORAL, 4), cloud(foam), both(path("M72 -26q-2 20 10 28h26q6 -10 -8 -13l8 -22z", GOLD, 3.5)),
        solid(path("M-136 -130C-136 -40 -108 -8 -56 -8H56C108 -8 136 -40 136 -130z", ROSE), band(-62, -46, WHITE)),
        solid(block(0, -120, 296, 22, WHITE, 11)),
        cloud([(-104, -140, 14), (-84, -132, 17), (-62, -138, 13), (-86, -112, 9)]),
        solid(block(98, -82, 38, 62, MINT, 5, 3), band(-100, -92, WHITE), shine=False),
        porthole(-66, -72, 14, GOLD), porthole(54, -80, 12, GOLD), door(0, SKY, 46, 76),
    ]
    moving = [Moving("duck", 38, -176, duck(), "sway", 9, 2), Moving("bubble", -104, -214, bubble, "puff", 60, 3),
              Moving("bubble", -30, -270, bubble, "puff", 50, 3.8, phase=0.5)]
    return Building("bubble-baths", 140, 0, body, moving,
                    [cloud([(-16, -32, 10), (16, -32, 10)], outline=2.5), at(0, -30, duck(), scale=0.6),
                     tub(0, 0, 58, 28)])


BUILDINGS = (dye_works, gazette, boat_shed, bandstand, balloon_port, bubble_baths)
