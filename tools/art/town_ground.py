"""The town's ground: each district's tile, the paths, the road, the lake, the railway, the hills and the clouds.

Tiles repeat without a seam: whatever crosses an edge is drawn again on the far side, and the rasteriser crops to
the tile. Flat ground has no outline, as in the pictures; what stands up from it has.
"""

import random

from building_kit import *
from town_scenery import PINE, WATER, lily_pad

TILE = 400
PATH_WIDTH = 60
ROAD_TILE = 200
ROAD_TOP, ROAD_BOTTOM = -67, 71  # the kerbs, from the middle of the road (world y -2.5 and -3.88)
CLOUD_TILE = 300
HILLS_TILE = 600
MIST = "#c9d6ee"


def wrapped(size, x, y, reach, draw):
    """`draw(x, y)` there, and again across each edge of a square tile that it comes within `reach` of."""
    copies = []
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            cx, cy = x + dx, y + dy
            if -size / 2 - reach < cx < size / 2 + reach and -size / 2 - reach < cy < size / 2 + reach:
                copies.append(draw(cx, cy))
    return copies


def scatter(size, count, seed, reach, draw):
    """About `count` marks, one in each cell of a grid, so that they spread evenly but not in rows."""
    rng = random.Random(seed)
    side = max(1, round(count ** 0.5))
    cell = size / side
    marks = []
    for i in range(count):
        column, row = i % side, i // side % side
        x = -size / 2 + (column + rng.uniform(0.1, 0.9)) * cell
        y = -size / 2 + (row + rng.uniform(0.1, 0.9)) * cell
        marks.append(wrapped(size, x, y, reach, lambda cx, cy, r=rng.random(): draw(cx, cy, r)))
    return marks


def blades(colour, width=3):
    return lambda x, y, r: line(f"M{x - 6:.1f} {y:.1f}q-1 -7 -5 -11M{x:.1f} {y:.1f}q0 -9 {2 if r > 0.5 else -2} -14"
                                f"M{x + 6:.1f} {y:.1f}q1 -7 5 -10", colour, width, 0.8)


def patch(colour, opacity):
    return lambda x, y, r: ellipse(x, y, 40 + 40 * r, 14 + 10 * r, colour, 0, opacity)


def specks(*colours, radius=3.2):
    return lambda x, y, r: dot(x, y, radius * (0.7 + 0.6 * r), pick(colours, int(r * 97)))


def daisy(colour):
    return lambda x, y, r: [puffs([(x - 3.5, y, 3), (x + 3.5, y, 3), (x, y - 3.5, 3), (x, y + 3.5, 3)], colour, 0),
                            dot(x, y, 2.2, BUTTER)]


def grass_tile(base, light_patches, dark_patches, *extras):
    half = TILE / 2
    return [rect(-half, -half, TILE, TILE, base, 0, 0),
            scatter(TILE, 5, 11, 90, patch(mix(base, WHITE, 0.28), light_patches)),
            scatter(TILE, 4, 12, 90, patch(mix(base, LEAF, 0.5), dark_patches)), extras]


def paving_tile(base):
    """Flagstones in staggered rows, with a few cracks and weeds."""
    half = TILE / 2
    joint = mix(base, INK, 0.18)
    stones = []
    rng = random.Random(5)
    for row in range(8):
        y = -half + row * 50
        offset = (row % 2) * 40
        for column in range(6):
            x = -half + offset + column * 80
            shade_by = rng.uniform(-0.05, 0.08)
            colour = mix(base, WHITE, -shade_by) if shade_by < 0 else mix(base, BARK, shade_by)
            stones.append(wrapped(TILE, x + 40, y + 25, 50,
                                  lambda cx, cy, c=colour: [rect(cx - 37, cy - 22, 74, 44, c, 8, 0),
                                                            line(f"M{cx - 28:.0f} {cy - 14:.0f}h18", WHITE, 3, 0.35)]))
    return [rect(-half, -half, TILE, TILE, joint, 0, 0), stones,
            scatter(TILE, 6, 21, 20, blades(mix(LEAF, GRASS, 0.3), 3))]


def ground_tiles():
    green = grass_tile(GRASS, 0.55, 0.25, scatter(TILE, 14, 1, 20, blades(mix(GRASS, LEAF, 0.75))),
                       scatter(TILE, 5, 2, 10, daisy(WHITE)))
    orchard_base = mix(GRASS, LEAF, 0.22)
    orchard = [rect(-200, -200, 400, 400, orchard_base, 0, 0),
               [rect(-210, y, 420, 100, mix(orchard_base, WHITE, 0.14), 0, 0) for y in (-200, 0)],
               scatter(TILE, 12, 3, 20, blades(mix(orchard_base, LEAF, 0.8))),
               scatter(TILE, 10, 4, 10, specks(ROSE, WHITE, radius=3.5)),
               scatter(TILE, 3, 5, 12, lambda x, y, r: circle(x, y, 6, CORAL, 2.5))]
    lake_base = mix(GRASS, MINT, 0.3)
    lakeside = grass_tile(lake_base, 0.5, 0.2, scatter(TILE, 12, 6, 20, blades(mix(lake_base, PINE, 0.6))),
                          scatter(TILE, 8, 7, 10, specks(SKY, WHITE)),
                          scatter(TILE, 5, 8, 12, lambda x, y, r: ellipse(x, y, 8, 5, STONE, 2.5, ink=shade(STONE))))
    station = paving_tile("#e4ddd2")
    fair_base = mix(GRASS, BUTTER, 0.16)
    confetti = lambda x, y, r: rect(x - 4, y - 2.5, 8, 5, pick(CANDY, int(r * 60)), 1, 0)
    fairground = grass_tile(fair_base, 0.5, 0.15, scatter(TILE, 10, 9, 20, blades(mix(fair_base, LEAF, 0.7))),
                            scatter(TILE, 25, 10, 8, confetti))
    hill_base = mix(GRASS, WHITE, 0.12)
    hilltop = grass_tile(hill_base, 0.5, 0.22, scatter(TILE, 12, 13, 20, blades(mix(hill_base, PINE, 0.6))),
                         scatter(TILE, 9, 14, 12, lambda x, y, r: [dot(x + dx, y + dy, 3.6, LILAC)
                                                                   for dx, dy in ((0, 0), (6, -4), (-5, -5))]),
                         scatter(TILE, 3, 15, 12, lambda x, y, r: ellipse(x, y, 9, 5, STONE, 2.5, ink=shade(STONE))))
    meadow_base = mix(GRASS, LEAF, 0.12)
    meadow = grass_tile(meadow_base, 0.45, 0.3, scatter(TILE, 22, 16, 20, blades(mix(meadow_base, LEAF, 0.85))),
                        scatter(TILE, 8, 17, 10, daisy(WHITE)), scatter(TILE, 6, 18, 10, daisy(BUTTER)))
    return dict(green=green, orchard=orchard, lakeside=lakeside, station=station, fairground=fairground,
                hilltop=hilltop, meadow=meadow)


# Paths: a strip 60 wide whose ends are round. The horizontal one has a lip along its lower edge.

def path_specks(length, vertical=False, seed=3):
    rng = random.Random(seed)
    marks = []
    for _ in range(3):
        a, b = rng.uniform(-length / 2 + 8, length / 2 - 8), rng.uniform(-16, 16)
        x, y = (b, a) if vertical else (a, b)
        marks.append(ellipse(x, y, 5, 3, mix(PATH, WOOD, 0.3), 0, 0.6))
    return marks


def horizontal_path():
    """A strip between two round ends: the middle 60 repeats."""
    lip, r = mix(PATH, WOOD, 0.35), PATH_WIDTH / 2
    return [[circle(x, 0, r, lip, 0) for x in (-r, r)], rect(-r, -r, PATH_WIDTH, PATH_WIDTH, lip, 0, 0),
            [ellipse(x, -3, r, r - 3, PATH, 0) for x in (-r, r)], rect(-r, -r, PATH_WIDTH, PATH_WIDTH - 6, PATH, 0, 0),
            path_specks(50)]


def vertical_path():
    r = PATH_WIDTH / 2
    return [[circle(0, y, r, PATH, 0) for y in (-r, r)], rect(-r, -r, PATH_WIDTH, PATH_WIDTH, PATH, 0, 0),
            path_specks(50, True, 4)]


def side_hedge():
    """A hedge that runs away from the viewer, a tile 50 long: puffs alternate along its two sides, shaded on the
    right."""
    left, right = [(-9, y, 20) for y in (-25, 25)], [(9, 0, 20)]
    middle = rect(-16, -30, 32, 60, LEAF, 0, 0)
    return [[circle(x, y, r + 3.5, INK, 0) for x, y, r in left + right], rect(-19.5, -30, 39, 60, INK, 0, 0),
            [circle(x, y, r, shade(LEAF), 0) for x, y, r in right], rect(0, -30, 16, 60, shade(LEAF), 0, 0),
            [circle(x, y, r, LEAF, 0) for x, y, r in left], rect(-16, -30, 16, 60, LEAF, 0, 0), middle,
            [circle(9, 0, 13, shade(LEAF), 0)], [dot(-12, y, 4, light(LEAF), 0.8) for y in (-30, 20)],
            dot(8, -8, 2.6, ROSE)]


def side_hedge_end(side):
    y = side * 25
    return [circle(0, y, 23.5, INK, 0), circle(3, y, 20, shade(LEAF), 0), circle(-3, y - 2, 17, LEAF, 0)]


def road():
    asphalt, kerb = "#bdb7c0", "#e9e4e6"
    half = ROAD_TILE / 2 + 10
    return [rect(-half, ROAD_TOP, 2 * half, 12, kerb, 0, 0), rect(-half, ROAD_TOP + 12, 2 * half, 4, shade(kerb), 0, 0),
            rect(-half, ROAD_TOP + 16, 2 * half, ROAD_BOTTOM - ROAD_TOP - 28, asphalt, 0, 0),
            rect(-half, ROAD_TOP + 16, 2 * half, 8, mix(asphalt, INK, 0.1), 0, 0),
            rect(-half, ROAD_BOTTOM - 12, 2 * half, 12, kerb, 0, 0),
            rect(-half, ROAD_BOTTOM - 3, 2 * half, 3, shade(kerb), 0, 0),
            [rect(x, 6, 44, 8, WHITE, 4, 0) for x in (-72, 28)],
            [ellipse(x, y, 4, 2, mix(asphalt, INK, 0.15), 0) for x, y in ((-30, -30), (60, 44), (-84, 34))]]


# The lake, its jetty and its shore.

LAKE = "M-380 10C-390 -110 -200 -170 0 -165C190 -168 392 -120 382 -10C372 110 200 168 20 164C-170 170 -372 120 -380 10z"


def lake():
    water = [path(LAKE, mix(PATH, WOOD, 0.15), 0), at(0, -6, path(LAKE, PATH, 0), scale=0.985),
             at(0, 4, path(LAKE, mix(WATER, SKY, 0.5), 0, ink=shade(SKY)), scale=0.93),
             at(0, 10, path(LAKE, WATER, 0), scale=0.9), at(-20, 30, path(LAKE, light(WATER), 0, 0.55), scale=0.5),
             line("M-330 -60Q-250 -130 -120 -138", WHITE, 5, 0.5)]
    pebbles = [ellipse(x, y, 9, 5, STONE, 2.5, ink=shade(STONE))
               for x, y in ((-360, 20), (-300, 120), (340, -70), (372, 30), (120, 160), (-150, -162))]
    pads = [at(x, y, lily_pad(flowering), scale=s) for x, y, flowering, s in
            ((-250, 40, True, 1), (-205, 70, False, 0.8), (230, 90, False, 1), (270, 60, True, 0.9))]
    return [water, pebbles, pads]


def jetty(length=210, width=72):
    """Boards from the shore, at the pivot, out over the water."""
    half = width / 2
    boards = [rect(-half, y, width, 16, pick((WOOD, mix(WOOD, PAPER, 0.25)), i), 2, 2.5)
              for i, y in enumerate(range(0, length, 17))]
    posts = [[ellipse(x, length + 14, 10, 4, mix(WATER, INK, 0.2), 0), block(x, length + 14, 12, 34, BARK, 3, 3)]
             for x in (-half + 4, half - 4)]
    return [rect(-half - 4, 6, width + 8, length + 2, INK, 4, 0, 0.14), boards, posts,
            line(f"M{-half} 0V{length}M{half} 0V{length}", INK, 3.5)]


def rails(tile=100):
    """Sleepers on ballast under two steel rails, a tile `tile` wide."""
    half = tile / 2 + 10
    sleepers = [rect(x - 9, -30, 18, 44, WOOD, 3, 2.5) for x in (-50, -17, 16, 50)]
    return [rect(-half, -26, 2 * half, 40, mix(STONE, BARK, 0.25), 0, 0),
            scatter_line(-half, half, 11),
            sleepers,
            [[rect(-half, y - 4, 2 * half, 8, STEEL, 0, 0), line(f"M{-half} {y - 4}h{2 * half}M{-half} {y + 4}h"
                                                                  f"{2 * half}", INK, 2.5)] for y in (-16, 4)]]


def scatter_line(left, right, seed):
    rng = random.Random(seed)
    return [dot(rng.uniform(left, right), rng.uniform(-22, 10), 3, mix(STONE, INK, 0.2)) for _ in range(9)]


def platform(tile=100):
    """The station platform: a paved top with a painted edge over a brick face, a tile `tile` wide."""
    half = tile / 2 + 10
    face = [rect(-half, -26, 2 * half, 26, mix(PAPER, BARK, 0.3), 0, 0),
            [rect(x - 12, y, 24, 8, mix(PAPER, BARK, 0.45), 2, 0) for x in (-40, 0, 40) for y in (-20,)],
            [rect(x - 12, -10, 24, 8, mix(PAPER, BARK, 0.45), 2, 0) for x in (-60, -20, 20, 60)]]
    top = [rect(-half, -70, 2 * half, 44, STONE, 0, 0), rect(-half, -70, 2 * half, 9, BUTTER, 0, 0),
           [line(f"M{x} -61v35", shade(STONE), 2.5) for x in (-25, 25)]]
    return [rect(-half, 0, 2 * half, 8, INK, 0, 0, 0.14), face, top,
            line(f"M{-half} -70h{2 * half}M{-half} -26h{2 * half}M{-half} 0h{2 * half}", INK, 3)]


def platform_end(side):
    return at(0, 0, path(f"M0 -70h{side * 14}q{side * 6} 0 {side * 6} 6V0H0z", STONE, 0),
              line(f"M0 -70h{side * 14}q{side * 6} 0 {side * 6} 6V0H0", INK, 3))


def fair_patch():
    """Trampled sand round a stall, with sawdust and dropped confetti."""
    rng = random.Random(8)
    edge = "M-190 0C-190 -52 -110 -70 0 -70C110 -70 190 -52 190 0C190 46 110 64 0 64C-110 64 -190 46 -190 0z"
    return [path(edge, mix(PATH, GRASS, 0.3), 0), at(0, 2, path(edge, PATH, 0), scale=0.93),
            [dot(rng.uniform(-160, 160), rng.uniform(-46, 46), 3, mix(PATH, WOOD, 0.4), 0.7) for _ in range(16)],
            [rect(rng.uniform(-150, 150), rng.uniform(-40, 40), 8, 5, pick(CANDY, i), 1, 0) for i in range(10)]]


def hilltop_rise():
    """The crown of the hill: paler grass swelling up under the top row, shaded along its foot."""
    outline = "M-620 120C-560 -60 -300 -200 0 -210C300 -200 560 -60 620 120z"
    return [path(outline, mix(GRASS, LEAF, 0.3), 0), at(0, 14, path(outline, mix(GRASS, WHITE, 0.2), 0), scale=0.97),
            line("M-420 -84Q-240 -170 -60 -176", WHITE, 6, 0.35)]


def grass_patch():
    """A paler patch of grass, to scatter where the camera's background is the ground."""
    return [ellipse(0, 0, 70, 20, mix(GRASS, WHITE, 0.28), 0, 0.55), ellipse(18, -4, 40, 12, mix(GRASS, WHITE, 0.4),
                                                                             0, 0.4)]


def daisies():
    return [daisy(WHITE)(x, y, 0) for x, y in ((-12, 2), (6, -5), (16, 6))]


def hills():
    """What lies beyond the top of the map: a sky over far and near hills, a tile 600 wide, its foot at the pivot."""
    half = HILLS_TILE / 2
    sky = ['<defs><linearGradient id="sky" x1="0" y1="-330" x2="0" y2="-60" gradientUnits="userSpaceOnUse">'
           f'<stop offset="0" stop-color="{SKY}"/><stop offset="1" stop-color="{light(SKY)}"/>'
           '</linearGradient></defs>', rect(-half - 10, -340, HILLS_TILE + 20, 300, "url(#sky)", 0, 0)]
    little_clouds = [wrapped(HILLS_TILE, x, y, 60, lambda cx, cy: cloud([(cx - 22, cy, 14), (cx, cy - 8, 18),
                                                                          (cx + 22, cy, 13)], WHITE, 2.5))
                     for x, y in ((-160, -222), (170, -206))]

    def ridge(base, heights, colour, ink, width):
        step = HILLS_TILE / len(heights)
        data = f"M{-half - step} {base}"
        tops = heights + heights[:2]
        x = -half - step
        data += f"L{x} {-tops[-1]}"
        for h in [heights[-1]] + tops:
            data += f"Q{x + step / 2:.0f} {-h - 26} {x + step:.0f} {-h}"
            x += step
        data += f"L{x} {base}z"
        return path(data, colour, width, ink=ink)

    far = ridge(0, [140, 168, 150, 178], mix(mix(SKY, LILAC, 0.3), WHITE, 0.3), mix(INK, SKY, 0.6), 3)
    middle = ridge(0, [98, 84, 112, 90, 104], mix(GRASS, SKY, 0.4), mix(INK, SKY, 0.45), 3)
    trees = [wrapped(HILLS_TILE, x, y, 20, lambda cx, cy: [block(cx, cy, 4, 10, BARK, 1, 0),
                                                            circle(cx, cy - 14, 9, mix(LEAF, SKY, 0.3), 2,
                                                                   ink=mix(INK, SKY, 0.45))])
             for x, y in ((-230, -84), (-212, -88), (40, -100), (200, -90), (216, -87))]
    near = ridge(40, [48, 38, 56, 42], mix(GRASS, LEAF, 0.25), INK, 3.5)
    glints = line("M-250 -46q40 -12 80 -10M60 -52q40 -10 80 -8", WHITE, 4, 0.45)
    return [sky, little_clouds, far, middle, trees, near, glints]


# Clouds over districts that have not opened yet.

def cloud_puff(circles):
    rim = mix(SKY, WHITE, 0.35)
    return [puffs(circles, rim, 5, ink=mix(SKY, INK, 0.15)),
            [dot(x - r * 0.06, y - r * 0.1, r * 0.88, WHITE) for x, y, r in circles],
            line(f"M{circles[0][0] - circles[0][2] * 0.5:.0f} {circles[0][1] - circles[0][2] * 0.45:.0f}q12 -16 30 -18",
                 WHITE, 6, 0.9)]


def cloud_puffs():
    return {
        "cloud-1": cloud_puff([(-150, 10, 90), (-40, -50, 120), (90, -30, 105), (170, 30, 80), (20, 50, 95),
                               (-110, 70, 70), (120, 75, 65)]),
        "cloud-2": cloud_puff([(-100, 0, 80), (0, -45, 100), (100, 0, 80), (0, 45, 80), (-60, 55, 60),
                               (70, 55, 60)]),
        "cloud-3": cloud_puff([(-60, 0, 60), (10, -30, 72), (70, 10, 55), (0, 40, 55)]),
    }


def cloud_field():
    """Deep cloud, a tile 300 wide: white with a few soft billows that meet across its edges."""
    half = CLOUD_TILE / 2
    rim = mix(SKY, WHITE, 0.55)
    billow = lambda x, y, r: [path(f"M{x - 50:.0f} {y:.0f}q25 -30 50 0q25 -30 50 0", None, 5, 0.8, ink=rim)]
    return [rect(-half, -half, CLOUD_TILE, CLOUD_TILE, WHITE, 0, 0),
            [wrapped(CLOUD_TILE, x, y, 60, lambda cx, cy: ellipse(cx, cy, 70, 40, mix(WHITE, SKY, 0.1), 0))
             for x, y in ((-80, -60), (70, 80))],
            [wrapped(CLOUD_TILE, x, y, 60, lambda cx, cy: billow(cx, cy, 0)) for x, y in ((-70, -20), (80, 110),
                                                                                          (40, -110))]]
