"""The buildings of the station quarter."""

from building_kit import *

BRICK = "#eda183"


def bus(x, y, scale=1):
    return at(x, y, rect(-22, -14, 44, 25, BUTTER, 7, 2.5), [rect(a, -9, 9, 9, GLASS, 2, 2) for a in (-17, -5, 7)],
              both(circle(12, 12, 5, DARK, 2)), scale=scale)


def station():
    signal = [solid(rect(-50, -8, 60, 16, BERRY, 4, 3), stripes(5, None, WHITE, None, None, None), shine=False),
              circle(0, 0, 6, BUTTER, 2.5)]
    rays = "".join(trace([polar(22, a, 0, -134), polar(66, a, 0, -134)]) for a in range(-150, -29, 30))
    body = [
        rod("M146 -120V-236", WHITE, 4), circle(146, -242, 6, BUTTER, 2.5), block(146, -176, 20, 36, DARK, 8, 3),
        bulb(146, -202), bulb(146, -187),
        chimney(-124, -150, 52, BRICK), wall(0, 304, 118, CREAM), roof(0, -116, 328, 48, NAVY, 20),
        both(window(122, -58, 32, 44, flowers=True), valance(126, -113, 78, 5, WHITE)),
        solid(arch(0, 0, 180, 226, BRICK), bricks, band(-17, 0, STONE, True), shine=False),
        rod("M-92 -132a92 92 0 0 1 184 0", MINT, 14), glint("M-76 -186q12 -18 32 -29", 3),
        lit(dome(0, -134, 66, 66, GLASS), line(rays), dome(0, -134, 22, 22, BUTTER, 3)),
        block(0, -92, 108, 34, NAVY, 8, 3.5), bus(0, -110, 0.9),
        both(line("M30 -113h14M32 -105h10", WHITE), lantern(64, -66, NAVY)),
        double_door(0, MINT, 72, 84), dial(0, -244, 25, line("M0 -244l10 6", INK, 4)),
    ]
    moving = [Moving("hand", 0, -244, [line("M0 0V-18"), dot(0, 0, 3.5)], "spin", 360, 20),
              Moving("signal", 146, -222, signal, "sway", 18, 4)]
    return Building("station", 172, 0, body, moving, [block(0, 0, 28, 8, STONE, 3, 3), rod("M0 -8V-44", STEEL, 3),
                                                      medallion(0, -60, 25, bus(0, -1, 0.66), rim=CORAL)])


def ribbon_factory():
    teeth = [[solid(polygon([(x, -124), (x, -182), (x + 80, -124)], LILAC), shine=False),
              lit(polygon([(x + 10, -134), (x + 10, -162), (x + 48, -134)], GLASS, 2.5)),
              rod(f"M{x - 3} -186L{x + 80} -126", PLUM, 5)]
             for x in (-128, -48, 32)]
    reel = [circle(0, 0, 40, ROSE), circle(0, 0, 33, None, 2.5, ink=shade(ROSE)), circle(0, 0, 26, PAPER, 3),
            [circle(*polar(15, a), 5, DARK, 0) for a in range(0, 360, 72)], circle(0, 0, 5, BUTTER, 2.5)]
    streamer = [rod("M0 0C-14 -34 -46 -4 -52 -26C-56 -46 -30 -44 -36 -26C-44 -2 -76 -16 -88 -36", CORAL, 8)]
    body = [
        spool(84, -130, 46, 136, CORAL), spool(10, -130, 38, 96, MINT), teeth, wall(-8, 240, 126, "#fde4e6", bricks),
        solid(block(-8, -104, 246, 20, BERRY, 3, 3.5), shine=False), line("M-124 -114H108", light(BERRY), 2.5),
        window(-88, -56, 36, 46), window(54, -56, 36, 46), double_door(-20, PLUM, 60, 76), bow(-20, -109, BERRY, 1.4),
        rod("M122 -22q22 6 16 14q-4 8 22 8", ROSE, 7),
    ]
    moving = [Moving("reel", 122, -60, reel, "spin", 360, 4),
              Moving("streamer", 84, -264, streamer, "sway", 10, 2.2, behind=True)]
    return Building("ribbon-factory", 150, -20, body, moving,
                    [spool(-19, 0, 20, 34, SKY), spool(18, 0, 20, 34, BERRY), spool(0, -35, 20, 32, BUTTER)])


def carrot(x, y, rotate=0, scale=1):
    return at(x, y, [leaf(0, -38, a, 0.6) for a in (-30, 30, 0)],
              path("M0 8C-22 -44 -8 -42 0 -42C8 -42 22 -44 0 8z", "#f79a4a", 3 / scale),
              line("M-9 -28h8M2 -18h5", shade(CORAL), 2), rotate=rotate, scale=scale)


def kitchen():
    lid = [at(0, 0, rod("M-18 -38v-14q0 -8 8 -8h20q8 0 8 8v14", DARK, 5), solid(dome(0, -4, 96, 38, CORAL)),
              block(0, 3, 210, 11, CREAM, 5),
              rotate=-11)]
    cutlery = [at(0, 0, line("M0 14V-4M-4 -14v7q4 6 8 0v-7M0 -14v9", INK, 2.2), rotate=-32),
               at(0, 0, line("M0 14V-4", INK, 2.2), ellipse(0, -9, 4.5, 6.5, STEEL, 2), rotate=32)]
    soup = path("M-44 -190v22a7 7 0 0 0 14 0q5 -10 10 0v8a7 7 0 0 0 14 0v-30q-20 -10 -38 0z", BUTTER, 3)
    flame = [path("M0 0C-18 -4 -12 -18 -6 -22q2 4 4 4q-2 -10 6 -16C6 -22 22 -6 0 0z", CORAL, 2), dot(1, -8, 5, BUTTER)]
    body = [
        rod("M40 -190L104 -292q8 -12 18 -2", STEEL, 7), carrot(84, -186, 34, 1.3),
        cloud([(x, -190, 16) for x in range(-84, 85, 24)], BUTTER),
        both(rod("M104 -164h28q10 0 10 12q0 14 -12 14h-26", DARK, 7)),
        solid(path("M-108 -184V-100Q-108 -62 -70 -62H70Q108 -62 108 -100V-184z", CORAL), spots(CREAM, 6, 26)),
        block(0, -174, 232, 15, CREAM, 7), soup, both(porthole(64, -122, 15, CREAM)),
        solid(block(0, 0, 236, 62, STONE, 6), bricks, shine=False), block(0, -56, 250, 12, WOOD, 5),
        both(lit(arch(76, -6, 46, 42, DARK, 3), at(76, -8, flame))), door(0, MINT, 50, 84),
        medallion(0, -122, 26, cutlery),
    ]
    moving = [Moving("lid", -14, -214, lid, "sway", 3, 0.7), smoke(-122, -226, "steam")]
    crate = [carrot(-16, -10, -12, 0.7), carrot(-2, -10, 4, 0.7), circle(17, -30, 11, BERRY, 3),
             solid(block(0, 0, 62, 26, WOOD, 3, 3), planks(11), shine=False)]
    return Building("kitchen", 144, 0, body, moving, crate)


def hat(x, y, colour, ribbon, height=22):
    crown = dome(0, -3, 13, height, colour, 2.5) if height < 20 else taper(0, -3, 22, 26, height, colour, 2.5)
    return at(x, y, crown, block(0, -4, 23, 6, ribbon, 0, 2), block(0, 0, 40, 5, colour, 2, 2.5))


def hat_shop():
    plume = [solid(path("M0 0C-26 -60 -6 -128 52 -148C44 -128 58 -122 46 -96L36 -92L44 -80C36 -40 22 -20 0 0z", MINT),
                   shine=False),
             line("M0 0Q4 -70 40 -126M8 -56l-12 -18M16 -80l-6 -22M8 -56l20 -10", shade(MINT))]
    ears = [at(x, 16, ellipse(0, -40, 15, 40, WHITE), ellipse(0, -40, 6, 26, ROSE, 0), rotate=x * 0.7)
            for x in (-17, 17)]
    body = [
        wall(0, 208, 116, CREAM),
        shop_window(-66, -52, 56, 52, wig_stand(0, 0, CREAM, "bob", 0.8), hat(0, -26, CORAL, CREAM, 16)),
        shop_window(66, -52, 56, 52, block(0, 0, 5, 14, WOOD, 1, 2), hat(0, -13, NAVY, BUTTER)),
        door(0, BERRY),
        solid(path("M-146 -146Q-120 -122 -80 -130H80Q120 -122 146 -146Q160 -96 0 -96Q-160 -96 -146 -146z", shade(PLUM)),
              shine=False),
        solid(path("M-84 -126Q-78 -200 -98 -268Q0 -286 98 -268Q78 -200 84 -126Q0 -112 -84 -126z", PLUM),
              band(-168, -134, ROSE, True)),
        ellipse(0, -268, 98, 13, light(PLUM)), rect(-22, -172, 44, 42, BUTTER, 8, 3.5),
        rect(-11, -161, 22, 20, ROSE, 3, 3),
        window(-34, -214, 28, 40, BUTTER), window(26, -214, 28, 40, BUTTER),
    ]
    moving = [Moving("ears", -24, -272, ears, "bob", 9, 2.6, behind=True),
              Moving("plume", 74, -150, [at(0, 0, plume, rotate=16), flower(0, 0, BUTTER, 8)], "sway", 6, 3)]
    boxes = [solid(block(0, 0, 52, 28, WHITE, 3, 3), stripes(7, ROSE, None), shine=False),
             block(0, -24, 58, 9, ROSE, 3, 3), hat(0, -34, MINT, CORAL)]
    return Building("hat-shop", 136, 0, body, moving, boxes)


def star_stage():
    curtain = solid(path("M0 -214Q84 -210 104 -130V-42H72Q74 -80 88 -98Q30 -124 0 -214z", BERRY), ribs(3), shine=False)
    shell = [(*polar(118, a, 0, -122), 27) for a in range(-180, 1, 20)]
    body = [
        cloud(shell, LILAC, 4), solid(arch(0, -30, 256, 222, PLUM), shine=False), arch(0, -40, 208, 186, "#4b4680"),
        [star(x, y, r, BUTTER, 0)
         for x, y, r in ((-30, -140, 7), (34, -128, 6), (4, -172, 5), (-54, -88, 5), (56, -78, 7))],
        polygon([(-8, -196), (8, -196), (52, -42), (-52, -42)], LAMP, 0, 0.25),
        both(curtain, rod("M84 -98h18", BUTTER, 4)),
        [bulb(*polar(116, a, 0, -124), 6) for a in range(-180, 1, 18) if a != -90],
        [bulb(x, y, 6) for x in (-116, 116) for y in (-92, -60)],
        rod("M0 -44V-92M-11 -44h22", STEEL, 2), ellipse(0, -102, 9, 12, BUTTER, 3), line("M-7 -102h14", INK, 2),
        solid(block(0, 0, 288, 36, NAVY), shine=False), block(0, -32, 302, 12, WOOD, 5),
        both(star(70, -15, 9, outline=2), star(112, -15, 9, outline=2)),
        [block(0, y, w, 14, ROSE, 4, 3) for y, w in ((-20, 64), (-7, 74), (6, 84))],
    ]
    moving = [Moving("star", 0, -274, [star(0, 0, 50, BUTTER, 4), face(0, 0, 1.4), glint("M-6 -22l5 -11")], "sway", 9,
                     2.4),
              twinkle(-98, -268), twinkle(104, -258, 0.5)]
    speaker = [solid(block(0, 0, 42, 62, NAVY, 6, 3)), circle(0, -20, 13, STEEL, 3), dot(0, -20, 5),
               circle(0, -47, 7, STEEL, 3)]
    return Building("star-stage", 166, 0, body, moving, speaker)


def snooze_inn():
    cap = "M-112 -190C-100 -280 -40 -334 34 -326C90 -318 128 -274 136 -226C116 -250 98 -262 80 -264Q104 -230 112 -190z"
    moon = path("M4 -14A14 14 0 1 0 13 6A12 12 0 0 1 4 -14z", BUTTER, 2.5)
    snore = [rod("M-2 -14h14l-14 14h14", WHITE, 3), rod("M-30 -44h20l-20 20h20", WHITE, 4)]
    quilt = [rect(-36 + 18 * i, -112 + 14 * j, 18, 14, pick(CANDY, i + 3 * j), 1, 2) for i in range(4)
             for j in range(2)]
    body = [
        wall(0, 196, 100, PEACH, bricks), rod("M-98 -100H-160", BARK, 2),
        solid(block(0, -96, 216, 92, CREAM), shine=False), line("M-40 -98V-184M40 -98V-184", WOOD, 6),
        block(0, -92, 226, 11, WOOD),
        [window(x, -142, 30, 40) for x in (-72, 0, 72)], quilt, both(window(62, -52, 30, 40, flowers=True)),
        door(0, NAVY),
        solid(path(cap, NAVY), shine=False), glint("M-82 -244q14 -36 44 -54", 5),
        [star(x, y, r, BUTTER, 0)
         for x, y, r in ((-58, -226, 9), (-24, -284, 8), (28, -298, 10), (56, -232, 9), (82, -290, 6))],
        porthole(0, -240, 15, BUTTER), cloud([(x, -188, 17) for x in range(-108, 109, 24)]),
    ]
    moving = [Moving("pompom", 135, -232, [cloud([(*polar(10, a, 2, 18), 11) for a in range(0, 360, 60)])], "sway", 16,
                     3),
              Moving("snore", -106, -268, snore, "puff", 36, 3.4), hanging_sign(-136, -98, moon, rim=NAVY)]
    return Building("snooze-inn", 132, 0, body, moving,
                    [bench(SKY), rect(-32, -44, 28, 23, WHITE, 8, 3), star(-18, -32, 6, outline=0)])


BUILDINGS = (station, ribbon_factory, kitchen, hat_shop, star_stage, snooze_inn)
