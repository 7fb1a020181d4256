"""What stands about the town: trees, bushes, flowers, lamps, benches, fences and each district's own pieces.

Every piece stands on its pivot, the middle of its foot, and carries its own soft shadow. A piece with moving parts
is a `Building` of the kit: its body, and each part about its own pivot.
"""

import random

from building_kit import *

PINE = "#5f9e5b"
WATER = "#9fd6ee"
REED = "#8fbf5e"
HAY = "#f3d27a"
HEATHER = "#c9a8e6"


def piece(name, body, moving=(), ground=0):
    return Building(name, ground, 0, body, list(moving), [])


def crown_glint(x, y, r):
    return line(f"M{x - r * 0.62:.1f} {y - r * 0.2:.1f}q{r * 0.12:.1f} {-r * 0.42:.1f} {r * 0.5:.1f} {-r * 0.5:.1f}",
                WHITE, 4, 0.55)


def trunk(height, width=16, colour=WOOD):
    half = width / 2
    return solid(path(f"M{-half - 5} 0Q{-half} -8 {-half} -20V{-height}H{half}V-20Q{half} -8 {half + 5} 0z", colour),
                 shine=False)


def round_tree(name, leaves, fruit=None, blossom=None, scale=1.0):
    """A trunk and a round crown that sways about the trunk's top."""
    top = round(-62 * scale)
    circles = [(x * scale, y * scale, r * scale) for x, y, r in
               ((-38, -34, 34), (38, -34, 34), (0, -62, 44), (-24, -8, 30), (24, -8, 30), (0, -26, 38))]
    crown = [cloud(circles, leaves, 3.5), crown_glint(-18 * scale, -60 * scale, 36 * scale)]
    if fruit:
        crown += [circle(x * scale, y * scale, 6.5, fruit, 3)
                  for x, y in ((-36, -26), (-8, -48), (26, -44), (10, -14), (38, -18), (-18, -6))]
    if blossom:
        crown += [flower(x * scale, y * scale, blossom, 4.5)
                  for x, y in ((-34, -36), (0, -66), (28, -40), (-6, -20), (34, -12))]
    body = [ground_shadow(58 * scale, 12), trunk(-top + 10, 16 * scale)]
    return piece(name, body, [Moving("crown", 0, top, crown, "sway", 3, 3.4)])


def pine(name="tree-pine", scale=1.0, colour=PINE):
    tiers = [(0, 0, 118, 54), (0, -40, 96, 50), (0, -78, 70, 46)]
    crown = []
    for x, y, width, height in tiers:
        half = width / 2 * scale
        crown.append(solid(path(f"M{-half:.1f} {y * scale:.1f}Q0 {(y + 12) * scale:.1f} {half:.1f} {y * scale:.1f}"
                                f"L{6 * scale:.1f} {(y - height) * scale:.1f}Q0 {(y - height - 5) * scale:.1f} "
                                f"{-6 * scale:.1f} {(y - height) * scale:.1f}z", colour), shine=False))
    crown.append(line(f"M{-22 * scale:.1f} {-20 * scale:.1f}l14 -22M{-16 * scale:.1f} {-62 * scale:.1f}l9 -14",
                      WHITE, 4, 0.5))
    top = round(-34 * scale)
    body = [ground_shadow(46 * scale, 11), trunk(-top + 8, 14 * scale, BARK)]
    return piece(name, body, [Moving("crown", 0, top, crown, "sway", 2, 4.2)])


def willow(name="tree-willow"):
    fronds = [rod(f"M{x} -20q{x * 0.2:.1f} 40 {x * 0.1:.1f} 80", mix(LEAF, MINT, 0.4), 9)
              for x in (-52, -34, -16, 16, 34, 52)]
    crown = [fronds, cloud([(-36, -26, 30), (36, -26, 30), (0, -46, 40), (0, -14, 30)], mix(LEAF, MINT, 0.35), 3.5),
             crown_glint(-16, -52, 34)]
    body = [ground_shadow(60, 12), trunk(96, 18, BARK)]
    return piece(name, body, [Moving("crown", 0, -86, crown, "sway", 4, 4.6)])


def shrub(name, colour=LEAF, bloom=None, width=1.0):
    circles = [(-24 * width, -16, 18), (0, -26, 22), (24 * width, -16, 18), (-12 * width, -10, 16),
               (12 * width, -10, 16)]
    blooms = bloom and [flower(x * width, y, bloom, 3.6) for x, y in ((-24, -22), (4, -36), (24, -18), (-6, -16))]
    return piece(name, [ground_shadow(42 * width, 8), cloud(circles, colour, 3), crown_glint(-10, -32, 20), blooms])


def flowers(name, *colours, count=5, seed=1):
    rng = random.Random(seed)
    stems, heads = [], []
    for i in range(count):
        x, height = -26 + 52 * i / (count - 1) + rng.uniform(-4, 4), rng.uniform(16, 30)
        stems.append(line(f"M{x:.1f} 0q{rng.uniform(-5, 5):.1f} {-height / 2:.1f} 0 {-height:.1f}", LEAF, 3.5))
        heads.append(flower(x, -height, pick(colours, i), 5))
    leaves = [leaf(-14, 0, -50, 0.42), leaf(12, 0, 45, 0.42)]
    return piece(name, [ground_shadow(30, 5), leaves, stems, heads])


def tuft(name="tuft", colour=LEAF):
    blades = "M-12 0q-2 -10 -8 -16M-5 0q0 -14 -3 -22M2 0q2 -12 8 -18M8 0q6 -8 12 -10"
    return piece(name, [rod(blades, colour, 3)])


def lamp(name="lamp", colour=MINT):
    """A lamp post; its lantern is what glows at night."""
    body = [ground_shadow(20, 5), block(0, 2, 30, 10, shade(colour), 4, 3), rod("M0 -4V-108", INK, 4),
            block(0, -104, 16, 8, colour, 2, 3),
            at(0, -112, lit(taper(0, 0, 14, 22, 26, LAMP, 3)), path("M-16 -24L0 -40L16 -24z", colour, 3),
               circle(0, -42, 4, colour, 2.5))]
    return piece(name, body)


def lamp_glow():
    """The lamp's lantern, lit, on a halo; drawn over the lamp at night through the night-glow material."""
    halo = ('<defs><radialGradient id="lamp-halo" gradientUnits="userSpaceOnUse" cx="0" cy="-124" r="70">'
            '<stop offset="0.25" stop-color="#ffd35c" stop-opacity="0.55"/>'
            '<stop offset="0.6" stop-color="#ffd35c" stop-opacity="0.2"/>'
            '<stop offset="1" stop-color="#ffd35c" stop-opacity="0"/></radialGradient></defs>')
    pool = ('<defs><radialGradient id="lamp-pool" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="60">'
            '<stop offset="0" stop-color="#ffe58a" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#ffe58a" stop-opacity="0"/></radialGradient></defs>')
    return [halo, pool, ellipse(0, 0, 60, 18, "url(#lamp-pool)", 0), circle(0, -124, 70, "url(#lamp-halo)", 0),
            at(0, -112, taper(0, 0, 14, 22, 26, "#ffe58a", 3))]


def _band_shadow(reach):
    return rect(-reach, -3, 2 * reach, 9, INK, 0, 0, 0.12)


def picket_fence():
    """Three pickets between two rails: a tile 75 wide."""
    rails = [rect(-45, y, 90, 8, CREAM, 0, 0) for y in (-16, -36)]
    edges = line("M-45 -16h90M-45 -8h90M-45 -36h90M-45 -28h90")
    pickets = [path(f"M{x - 7} 0V-40L{x} -50L{x + 7} -40V0z", WHITE, 3) for x in (-25, 0, 25)]
    return [_band_shadow(45), rails, edges, pickets]


def fence_post(colour=WHITE):
    return [block(0, 2, 12, 58, colour, 3, 3), circle(0, -58, 6, colour, 3)]


def rail_fence():
    """Two rails, with a post at each seam: a tile 80 wide."""
    rails = [rect(-45, y, 90, 9, WOOD, 0, 0) for y in (-24, -44)]
    edges = line("M-45 -24h90M-45 -15h90M-45 -44h90M-45 -35h90")
    posts = [block(x, 2, 12, 54, BARK, 3, 3) for x in (-40, 40)]
    return [_band_shadow(45), rails, edges, line("M-22 -40h28M-6 -20h22", light(WOOD), 2.5, 0.7), posts]


def hedge():
    """Round-topped hedge: a tile 100 wide whose edge puffs meet the next tile's."""
    circles = [(x, -26, 22) for x in (-50, 0, 50)] + [(x, -40, 17) for x in (-25, 25)]
    base = rect(-55, -30, 110, 30, shade(LEAF), 0, 0)
    return [_band_shadow(55), base, cloud(circles, LEAF, 3), line("M-55 0H55", INK, 3),
            [dot(x, y, 2.6, ROSE) for x, y in ((-30, -44), (8, -34), (34, -46))]]


def hedge_end(side):
    return at(0, 0, cloud([(side * 8, -22, 18), (side * 2, -34, 13)], LEAF, 3),
              rect(min(0, side * 10), -3, 10, 9, INK, 0, 0, 0.12))


def rope_barrier():
    """Candy posts joined by a sagging rope: a tile 80 wide."""
    rope = "M-40 -32Q0 -12 40 -32"
    posts = [[block(x, 2, 12, 42, WHITE, 3, 3), rect(x - 6, -28, 12, 8, BERRY, 0, 0), circle(x, -44, 7, BERRY, 3)]
             for x in (-40, 40)]
    return [_band_shadow(45), line(rope, INK, 8), line(rope, BERRY, 4), posts]


def bench_piece(name, colour):
    return piece(name, [ground_shadow(46, 7), bench(colour)])


def rock(name, scale=1.0, colour=STONE):
    shape = path("M-36 0Q-44 -24 -20 -36Q0 -48 22 -34Q42 -22 36 0z", colour, 3.5)
    return piece(name, [ground_shadow(42 * scale, 8), at(0, 0, solid(shape), dot(-10, -24, 5, light(colour)),
                                                        line("M6 -18q8 2 10 10", shade(colour), 3), scale=scale)])


def heather(name="heather"):
    sprigs = [(-18, 0, 24), (-6, 0, 32), (6, 0, 28), (18, 0, 22)]
    art = [ground_shadow(28, 5), cloud([(-12, -10, 11), (0, -14, 13), (12, -9, 10)], mix(LEAF, PINE, 0.4), 3)]
    art += [[dot(x + dx, -h + dy, 4, HEATHER) for dx, dy in ((0, 0), (3, 7), (-3, 13))] for x, _, h in sprigs]
    return piece(name, art)


def mushroom(name="toadstool"):
    return piece(name, [ground_shadow(18, 4), block(0, 0, 10, 16, CREAM, 3, 3),
                        dome(0, -12, 17, 15, CORAL, 3), dot(-6, -18, 3, WHITE), dot(5, -21, 2.5, WHITE)])


def beehive():
    return piece("beehive", [ground_shadow(30, 6), table(WOOD, 54),
                             at(0, -26, [block(0, -i * 14, 44 - i * 6, 15, HAY, 7, 3) for i in range(4)],
                                arch(0, -2, 10, 8, DARK, 2.5))])


def apple_crate():
    return piece("apple-crate", [ground_shadow(36, 6), [circle(x, -34, 9, CORAL, 3) for x in (-18, 0, 18)],
                                 solid(block(0, 0, 64, 32, WOOD), planks(11), shine=False)])


def haystack():
    return piece("hay-bale", [ground_shadow(40, 7), solid(block(0, 0, 74, 40, HAY, 12), planks(13, shade(HAY))),
                              line("M-20 -40v40M20 -40v40", WOOD, 3)])


def reeds():
    blades = [rod(f"M{x} 0q{lean} -30 {lean * 2} -60", REED, 4) for x, lean in ((-14, -4), (-4, -1), (6, 3), (14, 6))]
    heads = [block(x, y, 9, 20, BARK, 4, 2.5) for x, y in ((-22, -56), (2, -64), (26, -52))]
    stems = line("M-22 0V-56M2 0V-64M26 0V-52", shade(REED), 3)
    return piece("reeds", [ground_shadow(32, 5), block(0, 4, 50, 8, shade(REED), 4, 0)],
                 [Moving("leaves", 0, 0, [stems, heads, blades], "sway", 5, 2.6)])


def lily_pad(flowering=False):
    pad = [ellipse(0, 0, 22, 9, LEAF, 3), path("M0 0L16 -7L20 -2z", WATER, 0), line("M-8 -2h10", shade(LEAF), 2.5)]
    bloom = flowering and [flower(-4, -8, ROSE, 4.5)]
    return [pad, bloom]


def ripple():
    return [line("M-26 0h18M4 0h22", WHITE, 4.5, 0.9), line("M-12 10h16", WHITE, 3.5, 0.6)]


def rowboat():
    """A little boat seen from the bank: its hull, the inside behind the near rim, a seat and an oar."""
    hull = path("M-64 -22Q-60 8 -30 12H30Q60 8 64 -22z", CORAL, 3.5)
    inside = path("M-56 -22Q-50 -34 0 -34Q50 -34 56 -22z", mix(WOOD, INK, 0.25), 3)
    body = [ellipse(0, 8, 66, 8, mix(WATER, INK, 0.25), 0, 0.5), inside, block(0, -24, 54, 7, WOOD, 2, 3),
            rod("M18 -30L58 -58", WOOD, 4), solid(hull, band(-22, -12, CREAM)),
            line("M-40 -2q20 6 36 4", WHITE, 4, 0.5), line("M-78 14h18M64 16h16", WHITE, 4, 0.8)]
    return piece("rowboat", [], [Moving("boat", 0, 0, body, "bob", 3, 2.2)])


def train_wheels(*xs):
    return [[circle(x, -14, 14, DARK, 3.5), circle(x, -14, 5, STEEL, 2.5)] for x in xs]


def locomotive():
    """Faces right; its foot is the middle of the rails under it."""
    return [rect(-82, -22, 170, 10, DARK, 3, 3), train_wheels(-56, -18, 30, 62),
            solid(block(-44, -24, 76, 96, CORAL, 8)), lit(block(-44, -78, 44, 34, LAMP, 6, 3)),
            block(-44, -120, 92, 16, shade(CORAL), 6, 3.5),
            solid(path("M-4 -30V-86Q-4 -94 4 -94H74Q90 -94 90 -62Q90 -30 74 -30z", SKY), band(-72, -62, BUTTER)),
            block(44, -94, 22, 34, DARK, 3, 3), block(44, -120, 34, 12, DARK, 4, 3), circle(92, -46, 8, LAMP, 3),
            path("M88 -30L108 -12H84z", STEEL, 3)]


def carriage(colour):
    return [rect(-72, -22, 144, 10, DARK, 3, 3), train_wheels(-46, 46),
            solid(block(0, -24, 150, 78, colour, 10), band(-46, -36, WHITE)),
            [lit(block(x, -52, 26, 22, GLASS, 5, 3)) for x in (-46, -15, 15, 46)],
            block(0, -100, 160, 14, shade(colour), 7, 3.5)]


def train():
    body = [ellipse(0, 4, 270, 12, INK, 0, 0.14), at(-170, 0, carriage(MINT)), rect(-96, -40, 14, 8, DARK, 2, 2.5),
            at(-2, 0, carriage(BUTTER)), rect(72, -40, 14, 8, DARK, 2, 2.5), at(164, 0, locomotive())]
    steam = cloud([(-10, -8, 10), (4, -18, 13), (16, -8, 9)], WHITE, 2.5)
    return piece("train", body, [Moving("steam", 219, -124, steam, "pulse", 0.25, 1.8)])


def bus_stop():
    """The sign at the kerb where the bus stops, with a bench-less little timetable."""
    bus = [rect(-14, -10, 28, 16, CORAL, 4, 2.5), rect(-10, -7, 8, 6, GLASS, 1, 0), rect(2, -7, 8, 6, GLASS, 1, 0),
           circle(-8, 7, 3.5, DARK, 0), circle(8, 7, 3.5, DARK, 0)]
    return piece("bus-stop", [ground_shadow(20, 5), rod("M0 0V-112", STEEL, 5),
                              circle(0, -124, 24, BUTTER, 3.5), circle(0, -124, 17, None, 2.5, ink=GOLD),
                              at(0, -124, bus), block(0, -44, 26, 30, WHITE, 3, 3),
                              line("M-7 -64h14M-7 -57h14M-7 -50h10", STONE, 2.5)])


def buffer_stop():
    return piece("buffer-stop", [ground_shadow(38, 6), rod("M-26 0L-14 -44M26 0L14 -44", BARK, 6),
                                 solid(block(0, -40, 70, 18, BERRY, 4), stripes(5, None, WHITE), shine=False),
                                 both(circle(24, -31, 7, STEEL, 3))])


def signal_post():
    return piece("signal", [ground_shadow(16, 4), rod("M0 0V-118", STEEL, 5),
                            block(0, -112, 22, 42, DARK, 6, 3), lit(circle(0, -125, 6, "#9fe3a3", 2.5)),
                            circle(0, -104, 6, "#b06a6a", 2.5)])


def planter(name, colour, bloom):
    return piece(name, [ground_shadow(34, 6), cloud([(-14, -34, 12), (0, -40, 14), (14, -34, 12)], LEAF, 3),
                        [flower(x, y, bloom, 4) for x, y in ((-14, -40), (2, -48), (15, -38))],
                        solid(taper(0, 0, 48, 60, 30, colour), band(-30, -22, light(colour)), shine=False)])


def bunting_pole(colour=CORAL):
    return piece("bunting-pole", [ground_shadow(16, 4), block(0, 2, 24, 10, WOOD, 4, 3),
                                  solid(block(0, -4, 10, 150, WHITE, 3, 3), shine=False),
                                  [path(f"M-5 {y}l10 -12v10l-10 12z", colour, 0) for y in range(-16, -150, -26)],
                                  block(0, -4, 10, 150, None, 3, 3), circle(0, -160, 9, BUTTER, 3)])


def bunting_string(span=300, count=9, sag=26):
    """Pennants on a sagging string from (-span/2, 0) to (span/2, 0)."""
    half = span / 2
    string = line(f"M{-half} 0Q0 {sag * 2} {half} 0", INK, 3)
    flags = bunting(-half, 0, half, 0, count, sag)
    return [string, flags]


def balloons():
    colours = (CORAL, SKY, BUTTER, ROSE, MINT)
    spots = [(-16, -104), (14, -112), (0, -132), (-22, -134), (22, -140)]
    bunch = [line("".join(f"M0 -40L{x} {y + 18}" for x, y in spots), INK, 2)]
    bunch += [[ellipse(x, y, 14, 17, pick(colours, i), 3), path(f"M{x - 4} {y + 17}h8l-4 6z", pick(colours, i), 2),
               line(f"M{x - 7} {y - 6}q2 -6 7 -7", WHITE, 3, 0.7)] for i, (x, y) in enumerate(spots)]
    body = [ground_shadow(18, 4), block(0, 0, 18, 40, WOOD, 4, 3)]
    return piece("balloons", body, [Moving("bunch", 0, -40, at(0, 40, bunch), "sway", 5, 3.1)])


def signpost():
    arms = [path("M-4 -92H40L50 -84L40 -76H-4z", CREAM, 3), path("M4 -66H-40L-50 -58L-40 -50H4z", PAPER, 3)]
    return piece("signpost", [ground_shadow(24, 5), rod("M0 0V-100", WOOD, 7), arms])


def well():
    return piece("well", [ground_shadow(52, 9), rod("M-38 -16V-104M38 -16V-104", WOOD, 6),
                          solid(path("M-60 -96L0 -128L60 -96z", CORAL), shine=False),
                          solid(block(0, 0, 90, 40, STONE, 10), bricks, shine=False),
                          ellipse(0, -40, 46, 9, DARK, 3)])


def scenery():
    """Every standing piece, by name."""
    pieces = [
        round_tree("tree-round", LEAF, fruit=None), round_tree("tree-fruit", LEAF, fruit=CORAL),
        round_tree("tree-blossom", ROSE, blossom=WHITE), round_tree("tree-apple", mix(LEAF, GRASS, 0.2),
                                                                    fruit=BERRY, scale=0.9),
        round_tree("tree-butter", mix(BUTTER, CORAL, 0.12), scale=0.95), round_tree("tree-small", LEAF, scale=0.7),
        pine(), pine("tree-pine-small", 0.72), willow(),
        shrub("bush", LEAF), shrub("bush-rose", LEAF, ROSE), shrub("bush-butter", mix(LEAF, PINE, 0.3), BUTTER, 1.2),
        flowers("flowers-rose", ROSE, WHITE), flowers("flowers-butter", BUTTER, CORAL, seed=2),
        flowers("flowers-lilac", LILAC, SKY, seed=3), flowers("flowers-mint", MINT, WHITE, BUTTER, seed=4),
        tuft(), tuft("tuft-dry", mix(LEAF, HAY, 0.5)),
        lamp(), lamp("lamp-coral", CORAL), lamp("lamp-lilac", LILAC),
        bench_piece("bench", WOOD), bench_piece("bench-mint", MINT), bench_piece("bench-coral", CORAL),
        rock("rock"), rock("rock-small", 0.6), heather(), mushroom(), beehive(), apple_crate(), haystack(), reeds(),
        rowboat(), train(), bus_stop(), buffer_stop(), signal_post(), planter("planter", WOOD, CORAL),
        planter("planter-stone", STONE, BUTTER),
        bunting_pole(), balloons(), signpost(), well(),
    ]
    return {p.slug: p for p in pieces}


# Pieces tiled along x: (name, tile width, tile, left end, right end, end widths, ends under the tile), in drawing
# units.
def strips():
    return [
        ("fence", 75, picket_fence(), at(-45.5, 0, fence_post()), at(45.5, 0, fence_post()), (16, 16), False),
        ("fence-wood", 80, rail_fence(), [], [], (8, 8), True),
        ("hedge", 100, hedge(), at(-50, 0, hedge_end(-1)), at(50, 0, hedge_end(1)), (26, 26), True),
        ("rope-barrier", 80, rope_barrier(), [], [], (8, 8), True),
    ]
