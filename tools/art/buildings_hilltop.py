"""The buildings of the hilltop."""

from building_kit import *


def cloud_spinnery():
    rainbow = [line("M-134 -100a100 116 0 0 1 100 -116", INK, 46),
               [line(f"M{-34 - r} -100a{r} {r + 16} 0 0 1 {r} {-r - 16}", c, 10.5)
                for r, c in ((115, CORAL), (105, BUTTER), (95, MINT), (85, SKY))]]
    fleece = [cloud([(-48, 4, 22), (-22, -14, 29), (16, -18, 31), (46, 2, 24), (0, 8, 25), (-24, 12, 20), (24, 12, 20)],
                    outline=4), face(0, 0, 1.5)]
    body = [
        at(-6, -34, rainbow), rod("M98 -150L66 -40M98 -150L132 -20", WOOD, 8),
        rod("M20 -290Q96 -276 112 -206", WHITE, 3),
        solid(taper(-24, 0, 124, 100, 204, SKY), planks(13, light(SKY))), spire(-24, -202, 136, 92, LILAC, tiles(20)),
        valance(-24, -198, 132, 6, WHITE, drop=2), block(-24, -195, 146, 11, LILAC, 5),
        window(-24, -152, 32, 40, WHITE),
        porthole(-24, -100, 12, WHITE), cloud([(-148, -124, 18), (-128, -132, 19), (-112, -116, 16), (-134, -110, 15)]),
        cloud([(-122, -14, 20), (-92, -26, 29), (-66, -14, 20), (20, -14, 20), (50, -28, 30), (90, -20, 25),
               (126, -14, 21)]), door(-24, LILAC),
    ]
    moving = [Moving("wheel", 98, -150, wheel(56, WOOD, 10), "spin", 360, 5),
              Moving("cloud", -24, -306, fleece, "bob", 7, 3.2)]
    return Building("cloud-spinnery", 160, -24, body, moving,
                    [cloud([(-16, -50, 11), (0, -58, 14), (16, -50, 11)], outline=3), face(0, -54, 0.7),
                     spool(0, 0, 34, 42, SKY)])


def tulip(x, y, height, colour):
    return at(x, y, line(f"M0 0v{-height}", shade(LEAF)), leaf(0, 0, 40, 0.5),
              at(0, -height, path("M-9 -16l5 4l4 -6l4 6l5 -4Q12 2 0 2Q-12 2 -9 -16z", colour, 2.5)))


def glasshouse():
    def pane(shape, columns, *plants, front=None):
        contour = contours.points(contours.parse(shape)[0])
        return lit(shape, plants, ribs(columns, WHITE)(contour, GLASS), planks(44, WHITE)(contour, GLASS),
                   shape.replace(GLASS, "none"), front)

    palm = [rod("M2 -80Q10 -140 0 -180", WOOD, 6), [leaf(0, -180, a, 1.35) for a in (-115, 115, -68, 68, -22, 22)],
            both(circle(6, -174, 6, CORAL, 2))]
    wing = path("M66 -26V-150C120 -150 148 -124 148 -84V-26z", GLASS)
    butterfly = [both(ellipse(9, -6, 8, 10, ROSE, 2.5), circle(7, 7, 6, BUTTER, 2.5)), line("M0 -9V10", INK, 4)]
    frame = [both(column(70, -24, 128, width=10)), block(0, -146, 164, 11, MINT, 5, 3.5), double_door(0, MINT, 60, 84)]
    body = [
        solid(block(0, 0, 308, 26, PEACH), planks(16), shine=False),
        both(pane(wing, 3, bush(124, -26, WHITE), tulip(88, -28, 56, CORAL), tulip(112, -28, 40, BUTTER)),
             rod("M68 -152C120 -152 150 -126 150 -84", MINT, 5)),
        block(0, -246, 34, 26, WHITE, 3, 3), dome(0, -270, 24, 20, MINT, 3.5), flower(0, -300, ROSE, 8),
        pane(path("M-68 -26V-160C-96 -230 -30 -252 0 -254C30 -252 96 -230 68 -160V-26z", GLASS), 5, palm,
             both(tulip(50, -28, 44, LILAC)),
             glint("M-58 -200q6 -22 26 -32", 5), front=frame),
    ]
    moving = [Moving("butterfly", -116, -196, butterfly, "bob", 12, 1.7),
              Moving("butterfly", 112, -222, butterfly, "slide", 14, 2.6, phase=0.3)]
    can = [rod("M-14 -28C-40 -38 -36 -6 -16 -10", SKY, 2), rod("M12 -10L32 -32", SKY, 4),
           circle(34, -34, 6, BUTTER, 2.5), tulip(-2, -30, 16, CORAL),
           solid(taper(0, 0, 38, 30, 34, SKY, 3), shine=False)]
    return Building("glasshouse", 170, 0, body, moving, can)


def clock_tower():
    def cog(radius, colour):
        teeth = [polar(radius * (1 if i % 4 < 2 else 0.78), i * 360 / 32) for i in range(32)]
        return [polygon(teeth, colour, 3.5), circle(0, 0, radius * 0.45, light(colour), 3), dot(0, 0, 4)]

    bird = [path("M-10 0l-10 -10l12 2z", SKY, 2.5), polygon([(8, -8), (18, -4), (8, 0)], BUTTER, 2),
            circle(0, -3, 11, SKY, 2.5), dot(4, -6, 1.8)]
    body = [
        wall(0, 172, 84, STONE, bricks), roof(0, -82, 196, 30, CORAL, 24), both(porthole(66, -44, 10)),
        wall(0, 100, 190, PAPER, bricks), lit(arch(0, -92, 44, 76, GLASS, 3.5)), door(0, NAVY),
        solid(block(0, -178, 128, 108, CREAM, 6), shine=False), block(0, -172, 142, 12, WOOD, 5), dial(0, -232, 38),
        spire(0, -286, 156, 76, CORAL, tiles(20)), block(0, -280, 164, 11, shade(CORAL), 5),
        circle(0, -364, 7, BUTTER, 3), arch(0, -296, 28, 32, DARK, 3),
    ]
    moving = [Moving("cog-large", -66, -150, cog(34, GOLD), "spin", 360, 9, behind=True),
              Moving("cog-small", 60, -140, cog(27, STEEL), "spin", -360, 6, behind=True),
              Moving("pendulum", 0, -164, [rod("M0 2V46", GOLD, 1), circle(0, 52, 10, BUTTER, 3)], "sway", 10, 2),
              Moving("hour-hand", 0, -232, [line("M0 0L-15 -11", INK, 5)], "spin", 360, 144),
              Moving("minute-hand", 0, -232, [line("M0 0L20 -20", INK, 3.5), circle(0, 0, 4, CORAL, 2)], "spin", 360,
                     12),
              Moving("cuckoo", 0, -304, bird, "pulse", 0.18, 2)]
    sundial = [column(0, 0, 40, STONE, 18), ellipse(0, -42, 28, 9, CREAM, 3),
               polygon([(-10, -42), (10, -42), (10, -64)], GOLD, 2.5)]
    return Building("clock-tower", 112, 0, body, moving, sundial)


def gem(x, y, colour, scale=1):
    return at(x, y, polygon([(-7, -8), (7, -8), (12, -2), (0, 11), (-12, -2)], colour, 2.5 / scale),
              glint("M-6 -2h6", 2), scale=scale)


def golden_comb():
    teeth = [solid(taper(x, -140, 7, 14, 96, BUTTER, 3), shine=False) for x in range(-70, 71, 20)]
    spine = "M-92 -226C-112 -270 -76 -290 -54 -280C-44 -322 44 -322 54 -280C76 -290 112 -270 92 -226z"
    turret = [wall(122, 58, 150, WHITE), window(122, -104, 24, 36, GOLD), window(122, -50, 24, 36, GOLD),
              solid(path("M96 -154C72 -190 112 -200 122 -228C132 -200 172 -190 148 -154z", ROSE), ribs(4), shine=False),
              block(122, -146, 70, 11, BUTTER, 5, 3.5), circle(122, -232, 6, BUTTER, 2.5)]
    body = [
        teeth, solid(path(spine, BUTTER), band(-240, -226, GOLD, True)), gem(0, -274, BERRY, 1.9),
        both(gem(66, -258, SKY, 1.1), dot(34, -254, 4, WHITE)),
        wall(0, 196, 138, CREAM), valance(0, -132, 192, 8, PLUM), block(0, -130, 208, 14, BUTTER, 6), both(turret),
        both(lit(arch(66, -30, 38, 66, GLASS, 3), wig_stand(66, -31, BUTTER, scale=0.85)),
             block(66, -24, 46, 7, GOLD, 3, 3)),
        arch(0, 0, 80, 102, BUTTER), double_door(0, PLUM, 64, 92), taper(0, 14, 64, 50, 16, BERRY, 3),
    ]
    mirror = [rod("M-14 -3L0 -18L14 -3", GOLD, 3), ellipse(0, -46, 22, 30, BUTTER, 3),
              ellipse(0, -46, 15, 23, GLASS, 2.5), glint("M-7 -46l10 -12", 3),
              gem(0, -76, BERRY, 0.6)]
    return Building("golden-comb", 168, 0, body, [twinkle(-74, -306), twinkle(66, -314, 0.35), twinkle(112, -272, 0.7)],
                    mirror)


def observatory():
    tube = [solid(rect(0, -15, 80, 30, GOLD, 3), shine=False), rect(72, -21, 58, 42, BUTTER, 4),
            rect(120, -27, 22, 54, CORAL, 6),
            ellipse(142, 0, 7, 23, GLASS, 3), glint("M82 -12h28M30 -8h32")]
    planet = [at(0, 0, ellipse(0, 0, 32, 9, None, 10), ellipse(0, 0, 32, 9, None, 4, ink=BUTTER),
                 circle(0, 0, 18, ROSE, 3), glint("M-11 -6q3 -6 9 -7", 3),
                 line("M-32 0a32 9 0 0 0 64 0", INK, 10), line("M-32 0a32 9 0 0 0 64 0", BUTTER, 4), rotate=-18)]
    stars = ((-88, -164), (-66, -204), (-40, -180), (-24, -226))
    body = [
        solid(taper(0, 0, 244, 220, 130, CREAM), bricks, band(-20, 0, STONE, True), shine=False),
        solid(dome(0, -134, 116, 124, NAVY)),
        path("M8 -257Q44 -254 66 -236Q86 -196 86 -136H40Q38 -206 8 -257z", "#3f3a6b", 3.5),
        line(trace(stars), LAMP, 2, 0.7), [lit(star(x, y, 9, LAMP, 2)) for x, y in stars],
        block(0, -122, 256, 16, GOLD, 7), both(window(74, -68, 32, 46, NAVY)), double_door(0, NAVY, 62, 80),
        star(0, -101, 13),
    ]
    moving = [Moving("telescope", 52, -190, [at(0, 0, tube, rotate=-52), circle(0, 0, 17, STEEL), dot(0, 0, 5)], "sway",
                     9, 7),
              Moving("planet", -104, -282, planet, "bob", 8, 3.6), twinkle(-14, -306), twinkle(58, -332, 0.5)]
    globe = [dome(0, 0, 18, 11, WOOD, 3), rod("M0 -11V-20M12 -68A27 27 0 0 1 -12 -20", GOLD, 2),
             circle(0, -44, 20, NAVY, 3),
             star(-5, -49, 8, outline=0), star(8, -37, 5, outline=0)]
    return Building("observatory", 148, 0, body, moving, globe)


BUILDINGS = (cloud_spinnery, glasshouse, clock_tower, golden_comb, observatory)
