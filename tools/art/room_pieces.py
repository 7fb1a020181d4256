"""The furniture of the three rooms, six pieces to a theme. Each returns a Piece, drawn on the middle of its front edge.

A piece's `place` is where it stands in its room by default, clear of the door, the window and the other pieces.
"""

from room_kit import *

CHROME = "#dfe6ee"
TERRACOTTA = "#d9825b"
WICKER = "#e0b77a"
BRICK = "#d98b6a"
NIGHT = "#5b5f9e"
FUR = "#d9a066"


# The salon's back parlour: Rose parlour

def styling_chair():
    base = [ellipse(0, -8, 62, 14, CHROME, 3.5), block(0, -14, 22, 40, CHROME, 4, 3), block(0, -50, 36, 14, STEEL, 5, 3),
            rod("M30 -8l26 -22", STEEL, 6), block(58, -28, 22, 10, BERRY, 4, 3)]
    rest = [block(0, -4, 70, 12, STEEL, 5, 3), rod("M0 -10V-40", CHROME, 6)]
    art = [base, at(0, -56, armchair(ROSE, CREAM, 150)), at(0, -56, both(rect(56, -112, 26, 16, CHROME, 6, 3))),
           at(-2, 6, rest, scale=0.8), heart(0, -196, 0.8, BERRY)]
    return Piece("styling-chair", "Styling chair", 150, 60, (-90, 300), art, "a chair a character sits in to be styled")


def vanity():
    bulbs = [bulb(*polar(104, a, 0, -205), 7) for a in range(-180, 1, 30)]
    art = [cabinet(210, 92, WHITE, ROSE), drawers(90, -16, 2, 38, ROSE), at(62, 0, drawers(70, -16, 2, 38, ROSE)),
           at(-62, 0, drawers(70, -16, 2, 38, ROSE)),
           rect(-90, -300, 180, 190, GOLD, 80, 4), lit(rect(-76, -288, 152, 170, GLASS, 70, 3),
                                                        glint("M-40 -250q10 -20 30 -24", 6)), bulbs,
           jar(-70, -118, MINT), jar(74, -118, LILAC), wig_stand(30, -112, CORAL, "curls", 1.1)]
    return Piece("vanity", "Mirror table", 220, 60, (-110, 60), art, "stands against the back wall")


def hood_dryer():
    hood = [solid(path("M-60 -10Q-66 -86 0 -90Q66 -86 60 -10z", LILAC), shine=False),
            block(0, -4, 130, 14, light(LILAC), 7, 3.5), [dot(x, -52, 5, light(LILAC)) for x in (-30, -10, 10, 30)]]
    art = [block(60, 0, 70, 12, CHROME, 6, 3.5), rod("M60 -10V-180", CHROME, 8), rod("M60 -182Q40 -200 10 -200", CHROME, 8),
           at(-20, 0, armchair(CORAL, BUTTER, 120)), at(10, -150, hood, rotate=-8)]
    return Piece("hood-dryer", "Dryer chair", 150, 70, (540, 320), art, "a chair under a drying hood")


def wig_shelf():
    shelves = [-90, -180, -270]
    wigs = [(-46, -90, CORAL, "curls"), (44, -90, BUTTER, "buns"), (-44, -180, MINT, "bob"), (46, -180, LILAC, "curls"),
            (0, -270, ROSE, "buns")]
    art = [solid(block(0, 0, 170, 320, WOOD), shine=False), rect(-72, -300, 144, 292, mix(WOOD, INK, 0.3), 4, 3),
           [block(0, y, 156, 12, light(WOOD), 3, 3) for y in shelves + [-6]],
           [wig_stand(x, y - 12, c, s, 1.3) for x, y, c, s in wigs], dome(0, -318, 90, 34, WOOD, 4),
           heart(0, -332, 0.9, ROSE)]
    return Piece("wig-shelf", "Wig shelf", 170, 50, (740, 40), art, "stands against the back wall")


def loveseat():
    art = [sofa(250, ROSE, light(ROSE)), heart(0, -120, 1, BERRY)]
    return Piece("loveseat", "Velvet loveseat", 250, 70, (300, 90), art, "a seat under the window")


def fern():
    art = [fronds(0, -50, LEAF, 1.1, 9), pot(0, 0, CORAL, 70, 60), heart(0, -28, 0.7, CREAM)]
    return Piece("fern", "Fern in a pot", 70, 50, (-760, 120), art, "a plant for a corner")


# The salon's back parlour: Mint studio

def wash_basin():
    basin = [solid(path("M-56 -100Q-60 -60 0 -58Q60 -60 56 -100z", WHITE), shine=False),
             ellipse(0, -100, 58, 12, CHROME, 3.5), rod("M20 -112q0 -30 -24 -26", CHROME, 5)]
    art = [block(-40, 0, 60, 90, MINT, 8, 3.5), block(-40, -90, 26, 20, CHROME, 3, 3), at(-40, 10, basin),
           at(50, 0, armchair(SKY, WHITE, 110))]
    return Piece("wash-basin", "Wash basin", 180, 70, (-150, 80), art, "a basin with its chair, by the back wall")


def trolley():
    art = [wheel_small(-32, 0, 12, STEEL), wheel_small(32, 0, 12, STEEL), rod("M-36 -24V-130M36 -24V-130", CHROME, 5),
           [block(0, y, 96, 12, MINT, 4, 3) for y in (-24, -76, -128)], jar(-26, -88, CORAL), jar(4, -88, BUTTER),
           cup(28, -88, LILAC), rod("M-30 -150l12 10", CORAL, 6), rod("M0 -150l-8 14", BUTTER, 5),
           yarn(28, -148, 14, ROSE)]
    return Piece("trolley", "Tool trolley", 100, 50, (100, 320), art, "a cart on wheels")


def standing_mirror():
    art = [legs(120, 10, BARK, 14, 14), solid(block(0, -8, 140, 80, MINT), planks(26), shine=False),
           slab(150, -84, WHITE), rod("M-56 -96V-330M56 -96V-330", WHITE, 8),
           ellipse(0, -214, 56, 110, WHITE, 4), lit(ellipse(0, -214, 44, 98, GLASS, 3), glint("M-24 -260q6 -24 20 -30", 6)),
           star(0, -336, 14, BUTTER), flower(-44, -100, CORAL, 5), flower(40, -100, BUTTER, 5)]
    return Piece("standing-mirror", "Standing mirror", 150, 50, (-690, 60), art, "stands against the back wall")


def wig_plinth():
    art = [solid(block(0, 0, 200, 60, WHITE), stripes(6, None, MINT), shine=False), slab(210, -56, CREAM),
           [block(x, -70, 14, 40, WOOD, 3, 3) for x in (-66, 0, 66)],
           wig_stand(-66, -108, CORAL, "buns", 1.6), wig_stand(0, -108, BUTTER, "curls", 1.8),
           wig_stand(66, -108, LILAC, "bob", 1.6)]
    return Piece("wig-plinth", "Wig plinth", 210, 60, (300, 60), art, "wigs on show, under the window")


def striped_bench():
    cushions = [cushion(x, -60, 56, 50, c, 20) for x, c in ((-62, CORAL), (0, BUTTER), (62, SKY))]
    art = [legs(210, 20, BARK, 16, 10), solid(block(0, -18, 226, 40, MINT), stripes(8, None, WHITE), shine=False),
           slab(232, -56, light(MINT)), cushions]
    return Piece("striped-bench", "Striped bench", 230, 60, (560, 330), art, "a low bench for the floor")


def palm():
    basket = [solid(taper(0, 0, 58, 78, 70, WICKER, 3.5), ribs(5, BARK), planks(16, BARK), shine=False),
              block(0, -66, 86, 12, light(WICKER), 5, 3)]
    art = [rod("M0 -70Q-6 -140 6 -210", BARK, 10), [leaf(6, -210, a, 1.8, LEAF) for a in (-100, -60, -20, 20, 60, 100)],
           basket]
    return Piece("palm", "Palm in a basket", 80, 50, (760, 110), art, "a tall plant for a corner")


# The tea room: Buttercup tearoom

def tea_table():
    chairs = [at(side * 100, 0, [legs(54, 56, BARK, 6, 8), block(0, -50, 64, 12, WOOD, 4, 3),
                                 rod(f"M{-side * 24} -56V-120", WOOD, 6), cushion(0, -56, 56, 14, CORAL, 7)],
                 flip=side < 0) for side in (-1, 1)]
    art = [chairs, round_table(170, WHITE, ROSE, 84), teapot(-20, -88, SKY, 0.9), cup(34, -88, CORAL, 0.8),
           cake(64, -90, BUTTER, WHITE, 0.6)]
    return Piece("tea-table", "Tea table", 250, 70, (-60, 320), art, "a table with two chairs, in the middle")


def cake_counter():
    cakes = [cake(-60, -110, ROSE, WHITE, 0.9), cake(0, -110, CRUST, CREAM, 0.9), cake(60, -110, MINT, WHITE, 0.9)]
    art = [solid(block(0, 0, 230, 96, WOOD), planks(24), shine=False), slab(240, -92, CREAM), cakes,
           rect(-105, -180, 210, 80, GLASS, 10, 0, opacity=0.45), block(0, -100, 210, 80, None, 10, 3.5),
           glint("M-90 -160l20 -14", 4),
           block(0, -180, 220, 12, WOOD, 4, 3), at(80, -192, teapot(0, 0, ROSE, 0.8)), cup(-80, -192, SKY, 0.9)]
    return Piece("cake-counter", "Cake counter", 240, 60, (-110, 50), art, "a counter against the back wall")


def dresser():
    plates = [at(x, -200, circle(0, -20, 22, WHITE, 3), circle(0, -20, 13, None, 2.5, ink=SKY)) for x in (-52, 0, 52)]
    hooks = [cup(x, -136, c, 0.8) for x, c in ((-60, CORAL), (-20, MINT), (20, BUTTER), (60, LILAC))]
    art = [cabinet(190, 110, WOOD, CREAM), at(-46, 0, drawers(80, -20, 2, 46, WOOD)),
           at(46, 0, drawers(80, -20, 2, 46, WOOD)), solid(block(0, -124, 170, 180, CREAM), shine=False),
           rect(-76, -296, 152, 164, mix(CREAM, WOOD, 0.3), 4, 3), block(0, -206, 156, 10, WOOD, 3, 3), plates, hooks,
           dome(0, -302, 95, 30, WOOD, 4), flower(0, -318, CORAL, 7)]
    return Piece("dresser", "Plate dresser", 200, 55, (720, 40), art, "stands against the back wall")


def wing_chair():
    art = [armchair(BUTTER, CREAM, 140), [flower(x, y, CORAL, 4) for x, y in ((-24, -120), (20, -138), (8, -100))],
           rect(-40, -30, 80, 20, None, 8, 0)]
    return Piece("wing-chair", "Wing chair", 140, 60, (300, 100), art, "a soft chair for the floor")


def stove():
    art = [legs(96, 18, DARK, 10, 12), solid(block(0, -14, 110, 110, NAVY), shine=False),
           lit(arch(0, -32, 56, 56, "#ffb14a", 3), cloud([(-8, -44, 10), (8, -48, 12)], BUTTER, 2)),
           block(0, -124, 124, 14, DARK, 5, 3.5), rod("M34 -136V-300", DARK, 10), block(34, -296, 30, 12, DARK, 3, 3),
           at(-20, -138, teapot(0, 0, CORAL, 1)), cloud([(-50, -210, 10), (-40, -226, 13), (-24, -236, 9)], WHITE, 2.5)]
    return Piece("stove", "Kettle stove", 130, 60, (-690, 70), art, "a stove against the back wall, left of the door")


def lemon_tree():
    crown = cloud([(-40, -200, 40), (0, -236, 48), (42, -198, 40), (0, -180, 40)], LEAF, 3.5)
    art = [rod("M0 -60V-170", BARK, 12), crown,
           [circle(x, y, 11, BUTTER, 3) for x, y in ((-40, -196), (18, -240), (40, -186), (-10, -170), (-22, -230))],
           pot(0, 0, TERRACOTTA, 74, 64)]
    return Piece("lemon-tree", "Lemon tree", 80, 50, (600, 330), art, "a tree in a pot, under the window")


# The tea room: Garden conservatory

def wicker_set():
    chair = [legs(60, 40, WICKER, 6, 8), solid(path("M-40 -36Q-50 -130 0 -132Q50 -130 40 -36z", WICKER), ribs(5, BARK),
                                               shine=False),
             cushion(0, -30, 76, 22, MINT, 10)]
    art = [at(-104, 0, chair), at(104, 0, chair), round_table(130, WICKER, None, 70), teapot(-10, -74, WHITE, 0.8),
           cup(34, -74, ROSE, 0.7)]
    return Piece("wicker-set", "Wicker tea set", 260, 70, (-80, 320), art, "a table with two chairs, in the middle")


def potting_bench():
    seedlings = [at(x, -96, [leaf(0, -20, -30, 0.5), leaf(0, -20, 30, 0.5), pot(0, 0, TERRACOTTA, 34, 28)])
                 for x in (-70, -20, 30)]
    art = [legs(200, 96, WOOD, 14, 10), block(0, -88, 210, 14, light(WOOD), 4, 3.5), block(0, -30, 190, 10, WOOD, 3, 3),
           pot(-50, -38, TERRACOTTA, 40, 34), pot(0, -38, TERRACOTTA, 40, 34), seedlings,
           at(80, -96, flower(0, -30, ROSE, 9), pot(0, 0, SKY, 40, 34)),
           rod("M-90 -102V-250M90 -102V-250", WOOD, 6), block(0, -244, 210, 12, light(WOOD), 4, 3),
           [at(x, -256, jar(0, 0, c)) for x, c in ((-60, MINT), (0, ROSE), (60, BUTTER))]]
    return Piece("potting-bench", "Potting bench", 220, 55, (-120, 50), art, "stands against the back wall")


def birdcage():
    bars = "".join(f"M{x} -140Q{x * 1.15} -250 0 -290" for x in (-50, -26, 0, 26, 50))
    bird = [ellipse(0, -190, 18, 14, BUTTER, 3), circle(12, -204, 10, BUTTER, 3), dot(15, -206, 2),
            path("M21 -204l8 3l-8 3z", CORAL, 2), path("M-16 -190l-14 -6l4 12z", CORAL, 2.5)]
    art = [block(0, 0, 70, 14, WOOD, 6, 3.5), rod("M0 -10V-130", WHITE, 8), block(0, -126, 120, 14, WHITE, 6, 3.5),
           rod("M-40 -176H40", WOOD, 5), bird, line(bars, INK, 7), line(bars, WHITE, 3), circle(0, -296, 10, WHITE, 3),
           leaf(-40, -140, -40, 0.6), leaf(40, -140, 40, 0.6)]
    return Piece("birdcage", "Birdcage", 80, 50, (760, 110), art, "a cage on a stand, for a corner")


def egg_chair():
    shell = [solid(path("M-70 -40Q-90 -240 0 -250Q90 -240 70 -40Q40 -10 0 -10Q-40 -10 -70 -40z", WICKER),
                   ribs(6, BARK), shine=False),
             path("M-48 -60Q-56 -200 0 -204Q56 -200 48 -60Q0 -40 -48 -60z", shade(WICKER), 3),
             cushion(0, -48, 96, 60, ROSE, 24)]
    art = [block(0, 0, 130, 12, WHITE, 6, 3.5), rod("M-50 -6Q-70 -300 0 -330Q70 -300 50 -6", WHITE, 8),
           line("M0 -330V-280", INK, 3), at(0, 30, shell, scale=0.85)]
    return Piece("egg-chair", "Hanging egg chair", 140, 70, (570, 330), art, "a seat that hangs from its stand")


def fountain():
    art = [ellipse(0, -16, 96, 24, STONE, 4), solid(path("M-96 -16V-48Q0 -64 96 -48V-16Q0 0 -96 -16z", STONE),
                                                    shine=False),
           ellipse(0, -50, 86, 16, SKY, 3), block(0, -54, 20, 70, STONE, 4, 3), ellipse(0, -122, 48, 12, STONE, 3.5),
           path("M-48 -122Q0 -100 48 -122", STONE, 3.5), block(0, -126, 12, 40, STONE, 3, 3),
           circle(0, -170, 12, SKY, 3), line("M0 -170q-40 0 -44 46M0 -170q40 0 44 46M-36 -120q-30 10 -38 66"
                                             "M36 -120q30 10 38 66", SKY, 5, 0.8),
           [dot(x, -52, 4, WHITE, 0.8) for x in (-40, 10, 52)]]
    return Piece("fountain", "Little fountain", 200, 70, (300, 110), art, "a fountain for the floor")


def flower_cart():
    blooms = [at(x, -100, flower(0, -22, c, 10), pot(0, 0, TERRACOTTA, 38, 30))
              for x, c in ((-64, CORAL), (-20, BUTTER), (24, ROSE), (66, LILAC))]
    art = [wheel_small(-74, 0, 28, WOOD), wheel_small(74, 0, 28, WOOD),
           solid(block(0, -20, 200, 76, SKY), planks(20), shine=False), slab(210, -92, WHITE), blooms,
           rod("M100 -60l50 -20", WOOD, 8), both(rod("M-96 -96V-210", WHITE, 5)),
           awning(0, -206, 220, CORAL, 7)]
    return Piece("flower-cart", "Flower cart", 220, 60, (-700, 60), art, "a cart of flowers, under the window")


# The inn's bedroom: Starry night

def star_bed():
    quilt = [solid(rect(-120, -108, 250, 86, SKY, 18), shine=False),
             [star(x, y, 9, BUTTER, 2.5) for x, y in ((-80, -70), (-20, -90), (40, -60), (96, -84), (10, -44))]]
    art = [legs(260, 18, BARK, 14, 14), solid(block(0, -14, 270, 40, WOOD), planks(20), shine=False),
           solid(path("M-136 -20V-150Q-136 -190 -100 -200Q-60 -250 -20 -200Q-8 -210 -8 -180V-20z", NIGHT), shine=False),
           path("M-70 -196a26 26 0 1 0 30 -20a20 20 0 1 1 -30 20z", BUTTER, 3),
           cushion(-78, -106, 80, 40, WHITE, 18), quilt, block(0, -22, 276, 12, NIGHT, 5, 3)]
    return Piece("star-bed", "Starry bed", 280, 90, (-220, 110), art, "a bed against the back wall")


def night_table():
    moon = [lit(circle(0, -60, 26, LAMP, 3)), path("M-8 -82a26 26 0 1 0 26 36a20 20 0 1 1 -26 -36z", BUTTER, 0),
            block(0, -26, 30, 12, NIGHT, 4, 3)]
    art = [cabinet(80, 80, LILAC, light(LILAC)), drawers(80, -16, 2, 36, LILAC), at(0, -96, moon)]
    return Piece("night-table", "Moon lamp table", 90, 50, (60, 60), art, "beside the bed")


def star_wardrobe():
    art = [cabinet(170, 300, NIGHT, LILAC), line("M0 -20V-300", INK, 3),
           [star(x, -170, 10, BUTTER) for x in (-16, 16)],
           [rect(x, -290, 64, 110, None, 12, 3, ink=light(NIGHT)) for x in (-76, 12)],
           [rect(x, -158, 64, 126, None, 12, 3, ink=light(NIGHT)) for x in (-76, 12)],
           dome(0, -322, 90, 30, NIGHT, 4), star(0, -332, 14, BUTTER), hat_box(-40, -326, ROSE), hat_box(36, -326, MINT)]
    return Piece("star-wardrobe", "Starry wardrobe", 180, 60, (-720, 50), art, "stands against the back wall")


def hat_box(x, y, colour):
    return at(x, y, block(0, 0, 44, 30, colour, 5, 3), block(0, -26, 50, 10, light(colour), 4, 3),
              block(0, 0, 8, 30, WHITE, 0, 2))


def telescope():
    art = [rod("M0 -120L-50 0M0 -120L50 0M0 -120V-4", WOOD, 7), circle(0, -122, 10, GOLD, 3),
           at(0, -130, solid(rect(-90, -20, 150, 40, NAVY, 18), shine=False), block(64, 26, 20, 52, GOLD, 5, 3),
              block(-84, 24, 16, 48, GOLD, 4, 3), [star(x, 0, 6, BUTTER, 2) for x in (-40, -10, 20)], rotate=-24)]
    return Piece("telescope", "Telescope", 110, 60, (700, 70), art, "looks out of the window")


def beanbag():
    art = [solid(path("M-80 0Q-100 -60 -60 -96Q-10 -130 30 -112Q96 -100 84 0z", LILAC), spots(light(LILAC), 5, 28),
                 shine=False),
           path("M-50 -40Q0 -66 60 -40", None, 3, ink=shade(LILAC)), at(40, -70, star(0, 0, 22, BUTTER)),
           at(-40, -70, cushion(0, 0, 48, 44, ROSE, 18))]
    return Piece("beanbag", "Beanbag", 170, 70, (560, 330), art, "a soft seat for the floor")


def toy_chest():
    teddy = [both(circle(20, -58, 10, FUR, 3)), ellipse(0, -6, 22, 18, FUR, 3), ellipse(0, -38, 26, 23, FUR, 3.5),
             ellipse(0, -31, 10, 8, CREAM, 0), both(dot(10, -42, 2.5)), dot(0, -34, 3), bow(0, -14, BERRY, 0.4)]
    art = [solid(block(0, 0, 140, 80, CORAL), planks(26), shine=False), block(0, -76, 150, 22, light(CORAL), 8, 3.5),
           block(0, -40, 30, 24, BUTTER, 5, 3), at(-30, -88, teddy), at(40, -92, star(0, 0, 14)),
           yarn(30, -100, 14, MINT)]
    return Piece("toy-chest", "Toy chest", 150, 60, (-90, 340), art, "a chest for the floor")


# The inn's bedroom: Patchwork cottage

def patch_quilt(width, height, y):
    cells, rows = [], max(1, round(height / 30))
    for i in range(round(width / 34)):
        for j in range(rows):
            cells.append(rect(-width / 2 + i * 34, y + j * height / rows, 34, height / rows,
                              pick((ROSE, BUTTER, MINT, SKY, LILAC, CREAM), i * 2 + j * 3), 0, 2))
    return cells


def bunk_bed():
    bunk = lambda y: [block(0, y, 250, 22, WOOD, 4, 3.5), block(0, y - 20, 236, 24, WHITE, 8, 3.5),
                      cushion(-82, y - 40, 66, 28, WHITE, 12), patch_quilt(170, 46, y - 66)]
    art = [both(rod("M-130 0V-330", WOOD, 12)), bunk(-20), bunk(-190), rod("M-130 -120H130M-130 -280H130", WOOD, 7),
           rod("M100 -200V-20M130 -60H100M130 -130H100", BARK, 5), both(circle(130, -336, 10, BUTTER, 3))]
    return Piece("bunk-bed", "Bunk bed", 270, 90, (670, 100), art, "two beds against the back wall")


def rocking_chair():
    art = [path("M-70 -6Q0 16 70 -6", None, 12, ink=INK), line("M-70 -6Q0 16 70 -6", WOOD, 5),
           rod("M-40 0V-60M40 0V-60", WOOD, 7), block(0, -56, 100, 14, light(WOOD), 5, 3),
           rod("M-40 -60L-52 -200M40 -60L28 -200", WOOD, 8), rod("M-52 -196H28M-48 -160H32M-44 -124H34", WOOD, 5),
           at(-6, -150, solid(path("M-44 -50Q-50 0 -36 34H40Q44 -14 28 -56z", ROSE), stripes(5, None, CREAM),
                              shine=False), rotate=4),
           at(82, 0, yarn(0, -22, 20, LILAC), yarn(24, -18, 14, BUTTER), rod("M-10 -40l22 -30M0 -40l26 -24", WOOD, 3))]
    return Piece("rocking-chair", "Rocking chair", 160, 60, (-480, 320), art, "a chair for the floor, with its yarn")


def fireplace():
    flame = [path("M-30 0Q-40 -40 -10 -70Q-6 -40 8 -50Q20 -80 10 -100Q50 -60 30 0z", "#ffb14a", 3),
             path("M-14 0Q-18 -24 0 -40Q14 -20 14 0z", BUTTER, 2.5)]
    stockings = [at(x, -176, path("M-10 0V36Q-10 50 8 50H18Q22 40 10 36V0z", c, 3), block(0, 0, 26, 10, WHITE, 3, 2.5))
                 for x, c in ((-56, CORAL), (0, MINT), (56, BERRY))]
    art = [solid(block(0, 0, 200, 200, BRICK), bricks, shine=False), lit(arch(0, -12, 110, 120, DARK, 3.5), flame),
           block(0, -14, 120, 16, DARK, 4, 3), rod("M-30 -20l60 -12M-30 -32l60 12", BARK, 8),
           block(0, -192, 230, 22, WOOD, 6, 3.5), stockings, at(-70, -206, cup(0, 0, ROSE, 0.9)),
           at(60, -206, rect(-26, -52, 52, 52, GOLD, 6, 3), circle(0, -26, 18, WHITE, 2.5),
              line("M0 -26v-12M0 -26l8 4", INK, 2.5))]
    return Piece("fireplace", "Fireplace", 230, 50, (-690, 50), art, "a hearth against the back wall")


def bookcase():
    art = [cabinet(150, 290, WOOD), rect(-62, -292, 124, 270, mix(WOOD, INK, 0.3), 4, 3),
           [block(0, y, 136, 10, light(WOOD), 3, 3) for y in (-100, -190)], book_row(0, -24, 116),
           book_row(-10, -110, 96), at(48, -110, pot(0, 0, MINT, 26, 24), leaf(0, -22, -20, 0.6), leaf(0, -22, 20, 0.6)),
           book_row(16, -200, 84, 44), heart(-44, -224, 0.7, ROSE)]
    return Piece("bookcase", "Bookcase", 160, 50, (110, 40), art, "stands against the back wall")


def chest_of_drawers():
    art = [cabinet(150, 140, CREAM, WOOD), drawers(150, -18, 3, 44, ROSE), at(-30, -156, pot(0, 0, SKY, 40, 34),
                                                                           flower(-10, -48, CORAL, 8),
                                                                           flower(12, -56, BUTTER, 8)),
           at(40, -158, frame_picture(50, 40, GOLD, heart(0, 0, 0.7, CORAL)))]
    return Piece("chest-of-drawers", "Chest of drawers", 160, 55, (-250, 60), art, "stands under the window")


def yarn_basket():
    basket = [solid(taper(0, 0, 90, 110, 70, WICKER, 3.5), planks(14, BARK), ribs(6, BARK), shine=False),
              block(0, -66, 120, 14, light(WICKER), 6, 3.5), rod("M-50 -70Q0 -160 50 -70", WICKER, 6)]
    art = [rod("M-20 -100l-20 -50M0 -110l10 -50", WOOD, 3), basket[2], basket[0], yarn(-30, -84, 22, CORAL),
           yarn(10, -92, 24, MINT), yarn(40, -80, 18, BUTTER), basket[1]]
    return Piece("yarn-basket", "Yarn basket", 120, 60, (300, 330), art, "a basket for the floor")
