"""Lays the town's ground and scenery out on the plan of tools/town/layout.py.

Writes content/Templates/Scenes/Town/Scenery.json (ground, paths, road, water, railway and everything that stands
about, with its moving parts animated), Templates/Scenes/Town/Clouds.json (the cover of each district that has not
opened) and two scenes to look at them: Scenes/TownPreview (every district open, with its buildings) and
Scenes/TownPreviewClouds (only the village green open). Run town.py first: sizes are read from the drawings.

What stands deep inside a district that opens is not in Scenery but is that district's build-out: groups of pieces
(Templates/Town/Buildout, Database/Templates/Decorations) that its area (Database/Areas) places one after another when
the district opens, each piece springing up, and at once in a town that is loaded. The station quarter's train is one
of them, arriving at its platform and coming and going on its siding; a tap on it rings its bell. The far hills are
the village green's, and slide with the camera at a third of its pace.
"""

import json
import math
import random
import re
import sys
from pathlib import Path

import town_scenery

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "town"))
import layout  # noqa: E402

CONTENT = ROOT / "content"
UNITS = 100
PATH_HALF = 0.3
HEDGE_Y = 7.45  # along the line between the lower and the upper districts
TOP_HEDGE_Y = 19.75  # hides where the hills begin
HILLS_Y = 19.85
SIDE = 28  # the hedges at the sides of the map; beyond them, woods
GAP = 0.55  # half the opening that a lane needs in a hedge
GROUNDS = {"green": "green", "orchard": "orchard", "lakeside": "lakeside", "station-quarter": "station",
           "fairground": "fairground", "hilltop": "hilltop"}
LAKE_AT = (23.2, 12.2)
JETTY_AT = (24.3, 14.88)
RAILS_Y, PLATFORM_Y, RAILS_END = 6.85, 5.8, -20.5
TRAIN_X = -24.0  # at the platform, its engine toward the buffer stop
BUNTING_Y = 7.85
POLE_TOP = 1.5
INNER_PUFFS = 6
INWARD = 0.7  # how far inside its district a cloud on the edge sits
CLOUD_SPILL = 0.3  # how far a puff may reach over a side that another district lies against
CLOUD_DRIFT = 0.6  # the most that a puff drifts to either side
CLOUD_SHADOW_Y, CLOUD_SHADOW_SCALE = -1.1, 0.4  # where a puff's shadow lies, and how flat it is
CLEARING = (4.2, 2.2)  # half the size of the middle of a cover that no inner cloud covers
GLOW_ORDER = 10  # over everything that stands, under the clouds
NIGHT_GLOW = "Art/Materials/night-glow"
HIDDEN_INSET = INWARD + 0.6  # what stands deeper inside a district than this is under its deep cloud
GROWTH = ("tree", "bush", "flowers", "tuft", "heather", "toadstool", "rock", "reeds")
RINGS = 5  # the growth of a district springs up in up to this many waves, from its middle outward
POP, SPREAD = 0.35, 0.5  # seconds that one piece takes to spring up, and over which a wave's pieces start
WAVE_DELAY = 0.35  # between one wave and the next
TRAIN_AWAY = -10.0  # how far along the siding the train is out of sight, past the map's edge
HILLS_PARALLAX = 0.35


def r2(value):
    return round(value + 0, 3)


def box_of(sprite):
    """(left, bottom, right, top) of a drawing, in world units about its pivot, y up."""
    text = (CONTENT / "Art" / f"{sprite}.svg").read_text()
    left, top, width, height = (float(v) for v in re.search(r'viewBox="([^"]*)"', text).group(1).split())
    return left / UNITS, -(top + height) / UNITS, (left + width) / UNITS, -top / UNITS


def sprite(name, layer="Default", order=0, **fields):
    return dict(sprite=name if "/" in name else f"Art/Town/{name}", sortingLayer=layer,
                **({"sortingOrder": order} if order else {}), **fields)


def thing(name, x, y, renderer, **more):
    return dict(name=name, position=[r2(x), r2(y)], SpriteRenderer=renderer, **more)


def tiled(name, kind, rect, layer="Ground", order=0):
    left, bottom, right, top = rect
    return thing(name, (left + right) / 2, (bottom + top) / 2,
                 sprite(kind, layer, order, size=[r2(right - left), r2(top - bottom)], fit="Tiled"))


def motion_track(part):
    """An endless clip for a moving part: sway and spin turn it, bob and slide move it, pulse scales it."""
    a = part.amount
    if part.motion == "sway":
        track = {"rotation+": [0, a, 0, -a, 0]}
    elif part.motion == "bob":
        track = {"position.y+": [0, r2(a / UNITS), 0, r2(-a / UNITS), 0]}
    elif part.motion == "slide":
        track = {"position.x+": [0, r2(a / UNITS), 0, r2(-a / UNITS), 0]}
    else:
        track = {"scale*": [1, 1 + a, 1]}
    return {"cullsUnseen": True, "controller": {"states": {"Move": {
        "length": part.period, "loop": True, "ease": "InOutSine", "randomStart": True, "tracks": track}}}}


PIECES = town_scenery.scenery()


def standing(name, kind, x, y, flip=False):
    """A piece of scenery; one with moving parts sorts as one thing, its parts in front of its body."""
    piece = PIECES[kind]
    extra = {"flipX": True} if flip else {}
    if not piece.moving:
        return thing(name, x, y, sprite(kind, **extra))
    children = [dict(name=part.name, position=[r2(part.x / UNITS * (-1 if flip else 1)), r2(-part.y / UNITS)],
                     SpriteRenderer=sprite(f"{kind}-{part.name}", order=1, **extra), Animator=motion_track(part))
                for part in piece.moving]
    found = dict(name=name, position=[r2(x), r2(y)], SortingGroup={"sortingLayer": "Default"}, children=children)
    if piece.body:
        found["SpriteRenderer"] = sprite(f"{kind}-body", **extra)
    return found


def strip(name, kind, left, right, y, layer="Default", order=0, whole=True):
    """A strip from `left` to `right`; with `whole`, shortened to a whole number of repeats and centred."""
    l, _, r, _ = box_of(f"Town/{kind}")
    caps = {"hedge": 0.52, "fence": 0.32, "fence-wood": 0.16, "rope-barrier": 0.16}.get(kind, 0)
    tile = r - l - caps
    length = right - left
    if whole:
        length = max(1, math.floor((length - caps) / tile)) * tile + caps
    return thing(name, (left + right) / 2, y, sprite(kind, layer, order, size=[r2(length), 0], fit="Tiled"))


# The plan, read as stretches of path and boxes that scenery keeps out of.

def stretches():
    """Every lane as (x1, y1, x2, y2), with stretches that meet end to end along one line joined."""
    legs = [leg for district in layout.DISTRICTS for leg in layout.legs(district)]
    joined = True
    while joined:
        joined = False
        for i, a in enumerate(legs):
            for j, b in enumerate(legs):
                if i == j:
                    continue
                flat = a[1] == a[3] == b[1] == b[3] and a[0] <= b[0] <= a[2]
                upright = a[0] == a[2] == b[0] == b[2] and a[1] <= b[1] <= a[3]
                if flat or upright:
                    legs[i] = (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))
                    del legs[j]
                    joined = True
                    break
            if joined:
                break
    return legs


def building_boxes():
    boxes = {}
    for district in layout.DISTRICTS:
        for slug, x, y, _ in district.buildings:
            left, _, right, top = box_of(f"Buildings/{slug}")
            base = y + layout.DOORSTEP
            boxes[slug] = (district.name, x, base, x + left, base, x + right, base + top)
    return boxes


class Ground:
    """Where scenery may stand: off the paths, the buildings and whatever was placed already."""

    def __init__(self):
        self.blocked = []
        for left, bottom, right, top in stretches():
            self.blocked.append((left - PATH_HALF - 0.12, bottom - PATH_HALF - 0.12, right + PATH_HALF + 0.12,
                                 top + PATH_HALF + 0.12))
        for _, _, base, left, _, right, top in building_boxes().values():
            self.blocked.append((left + 0.15, base - 0.2, right - 0.15, top - 0.7))
        self.spots = []

    def block(self, left, bottom, right, top):
        self.blocked.append((left, bottom, right, top))

    def free(self, x, y, radius):
        if any(l - radius < x < r + radius and b - radius * 0.6 < y < t + radius * 0.3 for l, b, r, t in self.blocked):
            return False
        return all(math.hypot(x - sx, (y - sy) * 1.4) >= radius + sr for sx, sy, sr in self.spots)

    def take(self, x, y, radius):
        if not self.free(x, y, radius):
            return False
        self.spots.append((x, y, radius))
        return True


FOOTPRINT = {"tree": 0.62, "tree-small": 0.45, "pine": 0.5, "willow": 0.62, "bush": 0.4, "flowers": 0.26,
             "tuft": 0.16, "rock": 0.4, "lamp": 0.25, "other": 0.45}


def footprint(kind):
    for prefix in ("tree-small", "tree-pine", "tree-willow", "tree", "bush", "flowers", "tuft", "rock", "lamp"):
        if kind.startswith(prefix):
            return FOOTPRINT[{"tree-pine": "pine", "tree-willow": "willow"}.get(prefix, prefix)]
    return FOOTPRINT["other"]


# What each district grows, with weights.
FLORA = {
    "green": [("tree-round", 5), ("tree-blossom", 3), ("tree-fruit", 2), ("bush", 3), ("bush-rose", 3),
              ("flowers-rose", 3), ("flowers-butter", 2), ("tuft", 4)],
    "orchard": [("tree-apple", 8), ("tree-blossom", 2), ("tree-fruit", 3), ("bush-butter", 2), ("flowers-butter", 2),
                ("tuft", 3), ("apple-crate", 1), ("beehive", 1), ("hay-bale", 1)],
    "lakeside": [("tree-willow", 4), ("tree-round", 2), ("bush", 3), ("flowers-mint", 3), ("flowers-lilac", 2),
                 ("tuft", 3), ("rock-small", 1)],
    "station-quarter": [("planter", 2), ("planter-stone", 2), ("tree-small", 3), ("bush", 1), ("tuft", 1)],
    "fairground": [("tree-blossom", 2), ("tree-butter", 2), ("balloons", 1), ("hay-bale", 1), ("flowers-rose", 2),
                   ("flowers-butter", 2), ("tuft-dry", 2), ("toadstool", 1)],
    "hilltop": [("tree-pine", 5), ("tree-pine-small", 3), ("rock", 2), ("rock-small", 2), ("heather", 4),
                ("flowers-lilac", 3), ("tuft", 2)],
    "verge": [("bush", 2), ("bush-rose", 1), ("flowers-butter", 3), ("flowers-rose", 2), ("tuft", 3),
              ("rock-small", 1)],
    "meadow": [("tree-round", 4), ("tree-pine", 3), ("tree-blossom", 1), ("bush", 3), ("bush-butter", 2),
               ("flowers-butter", 3), ("flowers-rose", 2), ("flowers-lilac", 1), ("tuft", 4), ("rock-small", 1),
               ("toadstool", 1)],
}


def pick(rng, flora):
    total = sum(weight for _, weight in flora)
    roll = rng.uniform(0, total)
    for kind, weight in flora:
        roll -= weight
        if roll <= 0:
            return kind
    return flora[-1][0]


def sow(ground, rng, flora, rect, cell, tries=2):
    """Scenery in a jittered grid over the rectangle, where there is room."""
    left, bottom, right, top = rect
    found = []
    y = bottom + cell / 2
    while y < top:
        x = left + cell / 2
        while x < right:
            for _ in range(tries):
                kind = pick(rng, flora)
                px, py = x + rng.uniform(-0.4, 0.4) * cell, y + rng.uniform(-0.4, 0.4) * cell
                if left <= px <= right and bottom <= py <= top and ground.take(px, py, footprint(kind)):
                    found.append((kind, px, py))
                    break
            x += cell
        y += cell
    return found


def lamps(ground):
    """Lamps along the upper side of each flat lane, and at the openings in the hedges."""
    placed = []
    for left, bottom, right, top in stretches():
        if bottom != top:
            continue
        x = left + 1.6
        while x < right - 0.8:
            for shift in (0, 0.6, -0.6, 1.2):
                if ground.take(x + shift, top + 0.56, footprint("lamp")):
                    placed.append((x + shift, top + 0.56))
                    break
            x += 4.6
    return placed


def scenery_template():
    rng = random.Random(7)
    ground = Ground()
    children = []
    add = children.append

    # The ground: each district's tile, a meadow round the map, the hill and the hills beyond.
    # The village green, where the game opens, is the camera's own background with pale patches and daisies on it:
    # a tile there would cover the screen a second time.
    for district in layout.DISTRICTS[1:]:
        add(tiled(f"Ground {district.name}", f"ground-{GROUNDS[district.name]}", district.rect))
    left, bottom, right, top = layout.DISTRICTS[0].rect
    for index, (kind, x, y) in enumerate(sow(Ground(), rng, [("grass-patch", 3), ("daisies", 1)],
                                             (left, bottom, right, top), 1.5)):
        add(thing(f"Green {kind} {index + 1}", x, y, sprite(kind, "Ground", 1)))
    for index, rect in enumerate([(-31.5, -8.6, 31.5, layout.ROAD_Y - 0.71), (-31.5, -2.5, -28, 20),
                                  (28, -2.5, 31.5, 20)]):
        add(tiled(f"Meadow {index + 1}", "ground-meadow", rect))
    add(thing("Hilltop rise", 0, 16.6, sprite("hilltop-rise", "Ground", 1)))

    # The road, the paths, the water and the railway lie flat.
    add(thing("Road", 0, layout.ROAD_Y, sprite("road", "Path", 0, size=[2 * layout.ROAD_END, 0], fit="Tiled")))
    for index, (left, bottom, right, top) in enumerate(stretches()):
        if bottom == top:
            add(thing(f"Path {index + 1}", (left + right) / 2, top,
                      sprite("path", "Path", 2, size=[r2(right - left + 2 * PATH_HALF), 0.6], fit="Tiled")))
        else:
            add(thing(f"Path {index + 1}", left, (bottom + top) / 2,
                      sprite("path-up", "Path", 3, size=[0.6, r2(top - bottom)], fit="Tiled")))

    lx, ly = LAKE_AT
    add(thing("Lake", lx, ly, sprite("lake", "Path", 4)))
    ground.block(lx - 3.9, ly - 1.75, lx + 3.9, ly + 1.75)
    add(thing("Jetty", *JETTY_AT, sprite("jetty", "Path", 6)))
    ground.block(JETTY_AT[0] - 0.5, JETTY_AT[1] - 2.3, JETTY_AT[0] + 0.5, JETTY_AT[1])
    for index, (x, y, period) in enumerate([(-2.2, 0.5, 3.2), (1.4, 0.8, 3.8), (0.4, -0.7, 3.5), (-1.2, -0.3, 4.1),
                                            (2.6, -0.2, 3.3)]):
        add(thing(f"Ripple {index + 1}", lx + x, ly + y, sprite("ripple", "Path", 5),
                  Animator={"cullsUnseen": True, "controller": {"states": {"Flow": {
                      "length": period, "loop": True, "ease": "InOutSine", "randomStart": True,
                      "tracks": {"position.x+": [0, 0.12, 0], "SpriteRenderer.color.a": [0.2, 1, 0.2]}}}}}))
    add(thing("Lily pad", lx - 1.0, ly - 0.9, sprite("lily-pad", "Path", 5),
              Animator={"cullsUnseen": True, "controller": {"states": {"Float": {"length": 4.4, "loop": True, "ease": "InOutSine",
                                                            "tracks": {"rotation+": [0, 6, 0, -6, 0]}}}}}))
    add(standing("Rowboat", "rowboat", lx - 1.5, ly + 0.1))
    for index, (x, y) in enumerate([(lx - 3.7, ly - 0.6), (lx + 3.7, ly + 0.5), (lx - 3.2, ly + 1.2),
                                    (lx + 2.9, ly - 1.4)]):
        add(standing(f"Reeds {index + 1}", "reeds", x, y, flip=index % 2 == 1))

    rails_left = -31.5
    add(thing("Rails", (rails_left + RAILS_END) / 2, RAILS_Y,
              sprite("rails", "Path", 4, size=[r2(RAILS_END - rails_left), 0], fit="Tiled")))
    add(thing("Platform", -24.6, PLATFORM_Y, sprite("platform", "Path", 5, size=[6.0, 0], fit="Tiled")))
    add(thing("Buffer stop", RAILS_END - 0.05, RAILS_Y - 0.12, sprite("buffer-stop")))
    add(standing("Train", "train", TRAIN_X, RAILS_Y - 0.08))
    add(thing("Train glow", TRAIN_X, RAILS_Y - 0.08, sprite("train-glow", "Default", GLOW_ORDER, material=NIGHT_GLOW)))
    ground.block(-31.5, PLATFORM_Y - 0.1, RAILS_END + 0.5, RAILS_Y + 0.5)
    for index, x in enumerate((-27.0, -22.2)):
        add(thing(f"Platform lamp {index + 1}", x, PLATFORM_Y + 0.4, sprite("lamp-coral")))
        add(thing(f"Platform lamp glow {index + 1}", x, PLATFORM_Y + 0.4,
                  sprite("lamp-glow", "Default", GLOW_ORDER, material=NIGHT_GLOW)))
    add(thing("Platform bench", -24.6, PLATFORM_Y + 0.42, sprite("bench-coral")))

    # Sand round the fairground's stalls, and the hill's crown under the top row.
    for district in layout.DISTRICTS:
        if district.name == "fairground":
            for slug, x, y, _ in district.buildings:
                add(thing(f"Fair patch {slug}", x, y + 0.62, sprite("fair-patch", "Path", 1)))

    # Hedges: between the lower and upper districts, between districts side by side, at the sides and the top.
    openings = sorted(x for left, bottom, right, top in stretches() if left == right and bottom < HEDGE_Y < top
                      for x in (left,))
    edges = [-SIDE] + [v for x in openings for v in (x - GAP, x + GAP)] + [SIDE]
    for index, (left, right) in enumerate(zip(edges[::2], edges[1::2])):
        add(strip(f"Hedge {index + 1}", "hedge", left, right, HEDGE_Y))
    top_edges = [-SIDE, SIDE]
    for index, (left, right) in enumerate(zip(top_edges[::2], top_edges[1::2])):
        add(strip(f"Top hedge {index + 1}", "hedge", left, right, TOP_HEDGE_Y))
    crossings = {}
    for left, bottom, right, top in stretches():
        if bottom == top:
            for x in (-9, 9):
                if left < x < right or (left == x or right == x):
                    crossings.setdefault(x, []).append(top)
    for x in (-9, 9, -SIDE, SIDE):
        stops = sorted(crossings.get(x, []))
        marks = [-2.5] + [v for y in stops for v in (y - GAP, y + GAP)] + [TOP_HEDGE_Y - 0.1]
        marks = [m for m in marks]
        for index, (bottom, top) in enumerate(zip(marks[::2], marks[1::2])):
            if abs(bottom - HEDGE_Y) < 0.1 or top - bottom < 0.8:
                continue
            if bottom < HEDGE_Y < top:
                pieces = [(bottom, HEDGE_Y - 0.05), (HEDGE_Y + 0.05, top)]
            else:
                pieces = [(bottom, top)]
            for part, (b, t) in enumerate(pieces):
                add(thing(f"Side hedge {x} {index + 1}.{part + 1}", x, (b + t) / 2,
                          sprite("hedge-up", "Path", 7, size=[0, r2(t - b)], fit="Tiled")))
        ground.block(x - 0.4, -2.5, x + 0.4, TOP_HEDGE_Y)
    ground.block(-SIDE, HEDGE_Y - 0.3, SIDE, HEDGE_Y + 0.2)
    ground.block(-SIDE, TOP_HEDGE_Y - 0.35, SIDE, 22)

    # Fences and the fairground's bunting.
    add(strip("Orchard fence", "fence-wood", 10.3, 17.8, 7.0))
    ground.block(10.1, 6.8, 18.0, 7.2)
    poles = [-27.4, -24.4, -21.4, -19.2 - GAP - 0.1, -19.2 + GAP + 0.1, -15.0, -12.0, -9.9]
    for index, x in enumerate(poles):
        add(standing(f"Bunting pole {index + 1}", "bunting-pole", x, BUNTING_Y))
        ground.take(x, BUNTING_Y, 0.3)
    for index, (a, b) in enumerate(zip(poles, poles[1:])):
        span = b - a
        add(dict(name=f"Bunting {index + 1}", position=[r2(a), BUNTING_Y], SortingGroup={"sortingLayer": "Default"},
                 children=[dict(name="Flags", position=[r2(span / 2), POLE_TOP], scale=[r2(span / 3), 1],
                                SpriteRenderer=sprite("bunting", order=1),
                                Animator={"cullsUnseen": True, "controller": {"states": {"Flutter": {
                                    "length": 2.4 + 0.3 * (index % 3), "loop": True, "ease": "InOutSine",
                                    "randomStart": True, "tracks": {"scale.y*": [1, 1.12, 1]}}}}})]))
    ground.block(-28, BUNTING_Y - 0.3, -9.5, BUNTING_Y + 0.3)
    for index, (x, y) in enumerate([(-25.4, 14.3), (-22.2, 14.3), (-16.3, 14.3), (-13.2, 14.3)]):
        add(strip(f"Rope barrier {index + 1}", "rope-barrier", x - 0.9, x + 0.9, y))
        ground.block(x - 1.0, y - 0.2, x + 1.0, y + 0.2)

    # Benches where the townspeople rest, and lamps along the lanes.
    for district in layout.DISTRICTS:
        for index, (x, y) in enumerate(district.benches):
            ground.block(x - 0.5, y + 0.25, x + 0.5, y + 0.9)
    for index, (x, y) in enumerate(lamps(ground)):
        add(thing(f"Lamp {index + 1}", x, y, sprite("lamp")))
        add(thing(f"Lamp glow {index + 1}", x, y, sprite("lamp-glow", "Default", GLOW_ORDER, material=NIGHT_GLOW)))

    # The bus stop's sign, on the kerb beside the lane that leads to the station.
    add(thing("Bus stop", layout.BUS_STOP_X + 0.55, -2.42, sprite("bus-stop")))
    ground.block(layout.BUS_STOP_X + 0.3, -2.5, layout.BUS_STOP_X + 0.8, -2.3)

    # Things with a place of their own.
    for name, kind, x, y in [("Well", "well", -3.4, 5.9), ("Signpost", "signpost", 7.9, 2.3),
                             ("Signpost orchard", "signpost", 19.3, 3.3), ("Bench hilltop", "bench", -1.2, 18.6),
                             ("Balloon seller", "balloons", -17.8, 9.65)]:
        if ground.take(x, y, 0.4):
            add(standing(name, kind, x, y))

    ground.block(-31.5, -4.45, 31.5, -3.8)

    # Everything else grows where there is room.
    planted = []
    for district in layout.DISTRICTS:
        left, bottom, right, top = district.rect
        planted += sow(ground, rng, FLORA[district.name], (left + 0.4, bottom + 0.3, right - 0.4, top - 0.2), 1.2)
    planted += sow(ground, rng, FLORA["verge"], (-31, -5.5, 31, -4.5), 0.9)
    planted += sow(ground, rng, FLORA["meadow"], (-31, -8.4, 31, -5.6), 1.3)
    planted += sow(ground, rng, FLORA["meadow"], (-31, -2.2, -28.5, 19.6), 0.85, 4)
    planted += sow(ground, rng, FLORA["meadow"], (28.5, -2.2, 31, 19.6), 0.85, 4)
    for index, (kind, x, y) in enumerate(sorted(planted, key=lambda p: (-p[2], p[1]))):
        add(standing(f"{kind} {index + 1}", kind, x, y, flip=rng.random() < 0.4))
    add(strip("Road fence left", "fence-wood", -31.5, -9.2, -4.25))
    add(strip("Road fence", "fence-wood", -9, 9, -4.25))
    add(strip("Road fence right", "fence-wood", 9.2, 31.5, -4.25))
    return {"name": "Scenery", "children": grouped(children)}


SURROUNDINGS = ("Road", "Meadow", "Hedge", "Top hedge", "Side hedge")


def grouped(children):
    """The objects under Surroundings (beyond the districts and between them), Paths, and one group a district."""
    groups = {"Surroundings": [], "Paths": []} | {district.name: [] for district in layout.DISTRICTS}
    for child in children:
        name, (x, y) = child["name"], child["position"]
        inside = [d.name for d in layout.DISTRICTS
                  if d.rect[0] <= x < d.rect[2] and d.rect[1] <= y < d.rect[3]]
        if name.startswith("Path "):
            groups["Paths"].append(child)
        elif name.startswith(SURROUNDINGS) or not inside:
            groups["Surroundings"].append(child)
        else:
            groups[inside[0]].append(child)
    return [{"name": name, "children": found} for name, found in groups.items()]


# The build-out: what a district that opens places when it opens.

def is_flat(child):
    renderer = child.get("SpriteRenderer")
    return "SortingGroup" not in child and renderer is not None and renderer["sortingLayer"] in ("Ground", "Path")


def hidden(district, x, y):
    left, bottom, right, top = district.rect
    inset = HIDDEN_INSET - 0.01
    return left + inset <= x <= right - inset and bottom + inset <= y <= top - inset


def take_buildout(groups):
    """Takes out of each district's group what stands under its deep cloud, each lamp with its glow, and returns it
    as {district: [piece]}. The flat ground, and whatever peeks out between the puffs, stays in Scenery."""
    found = {}
    for district in layout.DISTRICTS[1:]:
        group = next(g for g in groups if g["name"] == district.name)
        by_name = {child["name"]: child for child in group["children"]}
        glows = {name.replace(" glow", ""): child for name, child in by_name.items() if " glow" in name}
        kept, taken = [], []
        for child in group["children"]:
            name = child["name"]
            if " glow" in name:
                continue
            goes = name == "Train" or not is_flat(child) and hidden(district, *child["position"])
            glow = glows.get(name)
            if goes:
                if glow:
                    child = dict(child, children=child.get("children", []) + [
                        dict(glow, name="Glow", position=[r2(glow["position"][0] - child["position"][0]),
                                                          r2(glow["position"][1] - child["position"][1])])])
                taken.append(child)
            else:
                kept.append(child)
                if glow:
                    kept.append(glow)
        group["children"] = kept
        found[district.name] = taken
    return found


def growth(piece):
    return piece["name"].split(" ")[0].lower().startswith(GROWTH)


def pop_controller(names):
    """Hidden until placed; then each piece springs up in turn, with one pop for the wave."""
    count = len(names)
    build = {}
    for index, name in enumerate(names):
        start = r2(SPREAD * index / max(1, count - 1))
        keys = [[0, 0]] + ([[start, 0]] if start else []) + [[r2(start + POP), 1, "OutBack"]]
        build[f"{name}:scale*"] = keys
    return {"class": "AnimatorController", "states": {
        "Wait": {"tracks": {f"{name}:scale*": 0 for name in names}, "to": {"Build": "Build", "Shown": "Builded"}},
        "Build": {"length": r2(SPREAD + POP), "tracks": build,
                  "events": [[0, "AnimationAudioPlayer.PlaySFX(Audio/Effects/decoration-pop)"]],
                  "to": {"Shown": "end"}},
        "Shown": {}}}


def train_controller():
    """It arrives at the platform when the district opens; then it waits there, backs out of sight along the siding,
    and comes in again, for as long as the town runs. A tap rings its bell and makes it bounce."""
    away = TRAIN_AWAY
    run = [[0, 0], [22, 0], [30, away, "InQuad"], [42, away], [50, 0, "OutQuad"], [60, 0]]
    return {"class": "AnimatorController", "states": {
        "Wait": {"tracks": {"position.x+": away}, "to": {"Arrive": "Build", "Run": "Builded"}},
        "Arrive": {"tracks": {"position.x+": [[0, away], [7, 0, "OutQuad"]]}, "to": {"Run": "end"}},
        "Run": {"length": 60, "loop": True, "tracks": {"position.x+": run}}},
        "layers": {"Tap": {"states": {
            "Still": {},
            "Toot": {"length": 0.5, "tracks": {"scale.y*": [[0, 1], [0.12, 1.1, "OutQuad"], [0.5, 1, "OutBack"]],
                                                "scale.x*": [[0, 1], [0.12, 0.96, "OutQuad"], [0.5, 1, "OutBack"]]},
                     "events": [[0, "AnimationAudioPlayer.PlaySFX(Audio/Effects/station-bell)"]],
                     "to": {"Still": "end"}}},
            "any": {"Toot": "Tap"}}}}


def decoration(name, visual, controller=None, collider=None):
    """A visual template and its decoration template, written under the name."""
    write(f"Templates/Town/Buildout/{name}", visual, BUILDOUT_NOTE)
    look = {"class": "DecorationTemplate",
            "RootPrefab": "Templates/Town/TrainRoot" if name == "train" else "Templates/Town/DecorationRoot",
            "VisualPrefab": f"Templates/Town/Buildout/{name}"}
    if controller:
        look["Animator"] = controller
    if collider:
        look |= {"ColliderOffset": collider[0], "ColliderSize": collider[1]}
    write(f"Database/Templates/Decorations/{name}", look, BUILDOUT_NOTE)
    return f"Database/Templates/Decorations/{name}"


def waves(district, pieces):
    """The fixtures first, as one wave; then the growth in rings from the middle of the district outward."""
    left, bottom, right, top = district.rect
    cx, cy = (left + right) / 2, (bottom + top) / 2
    reach = lambda p: max(abs(p["position"][0] - cx) / (right - left), abs(p["position"][1] - cy) / (top - bottom))
    fixtures = sorted((p for p in pieces if not growth(p) and p["name"] != "Train"), key=reach)
    grown = sorted((p for p in pieces if growth(p)), key=reach)
    count = max(1, min(RINGS, round(len(grown) / 6)))
    rings = [grown[i * len(grown) // count:(i + 1) * len(grown) // count] for i in range(count)]
    return [fixtures] if fixtures else [], [ring for ring in rings if ring]


def buildout(found):
    """Each district's decorations, by district, as the rows of its area."""
    rows = {}
    for district in layout.DISTRICTS[1:]:
        pieces = found[district.name]
        prev, later = [], []
        train = next((p for p in pieces if p["name"] == "Train"), None)
        if train:
            x, y = train["position"]
            visual = {"name": "Train", "AnimationAudioPlayer": {},
                      "children": [dict(train, position=[0, 0])]}
            template = decoration("train", visual, train_controller(), ([0, 0.85, 0], [5.5, 1.7, 1]))
            prev.append({"Template": template, "InstallPosition": [x, y], "InstallDelay": 0.4, "UseAction": True})
        first, rings = waves(district, pieces)
        for kind, groups, into in (("fixtures", first, prev), ("growth", rings, later)):
            for index, group in enumerate(groups):
                name = f"{district.name}-{kind}" + (f"-{index + 1}" if kind == "growth" else "")
                visual = {"name": name, "AnimationAudioPlayer": {}, "children": group}
                template = decoration(name, visual, pop_controller([p["name"] for p in group]))
                into.append({"Template": template, "InstallPosition": [0, 0], "InstallDelay": WAVE_DELAY})
        rows[district.name] = {"PrevDecorations": prev, "Decorations": later}
    hills = decoration("far-hills", {"name": "Hills",
                                     "SpriteRenderer": sprite("hills", "Ground", 2, size=[64, 0], fit="Tiled")})
    rows["village-green"] = {"Decorations": [{"Template": hills, "InstallPosition": [0, HILLS_Y], "UseParallax": True,
                                              "UseParallaxX": True, "ParallaxFactor": HILLS_PARALLAX}]}
    return rows


def give_areas(rows):
    """Writes each area's decorations into the area that tools/town/blocks.py wrote, which keeps them."""
    for name, fields in rows.items():
        file = CONTENT / "Database" / "Areas" / f"{name}.json"
        text = file.read_text()
        note = text.split("\n", 1)[0]
        area = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))
        area.pop("PrevDecorations", None)
        area.pop("Decorations", None)
        area |= {key: value for key, value in fields.items() if value}
        file.write_text(f"{note}\n{json.dumps(area, ensure_ascii=False, separators=(',', ':'))}\n")


def neighbours(district):
    """Which sides of a district (left, bottom, right, top) another district lies against."""
    left, bottom, right, top = district.rect
    sides = [False] * 4
    for other in layout.DISTRICTS:
        o_left, o_bottom, o_right, o_top = other.rect
        across = o_bottom < top and bottom < o_top
        along = o_left < right and left < o_right
        sides[0] |= across and o_right == left
        sides[1] |= along and o_top == bottom
        sides[2] |= across and o_left == right
        sides[3] |= along and o_bottom == top
    return sides


def kept_off_neighbours(district, x, y, kind):
    """A puff moved inward until, drifting and with its shadow, it reaches at most CLOUD_SPILL past a side that
    another district lies against: that district may be open, and its plots stay clear of these clouds."""
    left, bottom, right, top = district.rect
    p_left, p_bottom, p_right, p_top = box_of(f"Town/cloud-{kind}")
    low = min(p_bottom, CLOUD_SHADOW_Y + CLOUD_SHADOW_SCALE * p_bottom)
    against = neighbours(district)
    if against[0]:
        x = max(x, left - CLOUD_SPILL - p_left + CLOUD_DRIFT)
    if against[2]:
        x = min(x, right + CLOUD_SPILL - p_right - CLOUD_DRIFT)
    if against[1]:
        y = max(y, bottom - CLOUD_SPILL - low)
    if against[3]:
        y = min(y, top + CLOUD_SPILL - p_top)
    return x, y


def cloud_template():
    """Deep cloud over each district that opens, and puffs all round its edge."""
    rng = random.Random(3)
    covers = []
    for district in layout.DISTRICTS[1:]:
        left, bottom, right, top = district.rect
        # The field stops under the centres of the edge puffs, so that their drift never bares its corners.
        inset = INWARD + 0.6  # the drift of a ready cloud is up to 0.6
        field = (left + inset, bottom + inset, right - inset, top - inset)
        children = [tiled("Deep cloud", "cloud-field", field, "Cloud")]
        puffs, step = [], 2.0
        for edge in range(4):
            length = (right - left) if edge % 2 == 0 else (top - bottom)
            count = max(2, round(length / step))
            for i in range(count + (edge % 2 == 0)):
                t = i / count
                x, y = [(left + t * (right - left), bottom), (right, bottom + t * (top - bottom)),
                        (right - t * (right - left), top), (left, top - t * (top - bottom))][edge]
                inward = [(0, 1), (-1, 0), (0, -1), (1, 0)][edge]  # so that they spill little over their neighbours
                puffs.append((x + INWARD * inward[0] + rng.uniform(-0.3, 0.3),
                              y + INWARD * inward[1] + rng.uniform(-0.3, 0.3)))
        cx, cy = (left + right) / 2, (bottom + top) / 2
        inner = []
        while len(inner) < INNER_PUFFS:  # none in the middle, where the call to blow them away shows
            x = cx + rng.uniform(-0.35, 0.35) * (right - left)
            y = cy + rng.uniform(-0.35, 0.35) * (top - bottom)
            if abs(x - cx) > CLEARING[0] or abs(y - cy) > CLEARING[1]:
                inner.append((x, y))
        puffs += inner
        low = bottom + (1.2 if bottom == layout.DISTRICTS[0].rect[1] else INWARD)  # the road stays clear
        puffs = [(min(max(x, left + INWARD), right - INWARD), min(max(y, low), top - INWARD)) for x, y in puffs]
        edge_puffs = len(puffs) - INNER_PUFFS
        kinds = [1 + index % 2 if index < edge_puffs else 2 + index % 2  # the larger two seal the edge
                 for index in range(len(puffs))]
        puffs = [kept_off_neighbours(district, x, y, kind) for (x, y), kind in zip(puffs, kinds)]
        for index, ((x, y), kind) in enumerate(zip(puffs, kinds)):
            children.append(thing(f"Cloud {index + 1}", x, y,
                                  sprite(f"cloud-{kind}", "Cloud", kind, flipX=index % 2 == 0)))
        covers.append({"name": district.name, "children": children})
    return {"name": "Clouds", "children": covers}


def buildings():
    found = []
    for district in layout.DISTRICTS:
        for slug, x, y, _ in district.buildings:
            found.append(thing(slug, x, y + layout.DOORSTEP, sprite(f"Art/Buildings/{slug}")))
        for index, (x, y) in enumerate(district.benches):
            found.append(thing(f"Bench {district.name} {index + 1}", x, y + layout.DOORSTEP + 0.05,
                               sprite(("bench", "bench-mint", "bench-coral")[index % 3])))
    return found


def preview(clouds, found):
    """The scenery with the far hills; open, each district's build-out too."""
    children = [{"extends": "Templates/Scenes/Town/Cameras"}, {"extends": "Templates/Scenes/Input"},
                {"extends": "Templates/Scenes/Town/Scenery"},
                thing("Hills", 0, HILLS_Y, sprite("hills", "Ground", 2, size=[64, 0], fit="Tiled"))]
    if clouds:
        children.append({"extends": "Templates/Scenes/Town/Clouds"})
    else:
        children.append({"name": "Build-out", "children": [piece for pieces in found.values() for piece in pieces]})
    children.append({"name": "Buildings", "children": buildings()})
    return {"children": children}


def write(name, data, note):
    file = CONTENT / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f"// {note}\n" + json.dumps(data, separators=(",", ":")).replace('},{', '},\n{') + "\n")


BUILDOUT_NOTE = "Written by tools/art/town_scene.py: a district's build-out, which its area places when it opens."


def main():
    note = "Written by tools/art/town_scene.py from the plan in tools/town/layout.py."
    scenery = scenery_template()
    found = take_buildout(scenery["children"])
    for old in [*(CONTENT / "Templates/Town/Buildout").glob("*.json"),
                *(CONTENT / "Database/Templates/Decorations").glob("*.json")]:
        if BUILDOUT_NOTE in old.read_text().split("\n", 1)[0]:
            old.unlink()
    write("Templates/Town/TrainRoot", {"TrainRoot": {}}, "The root of the station's train, a decoration of its own kind.")
    write("Templates/Scenes/Town/Scenery", scenery, note)
    write("Templates/Scenes/Town/Clouds", cloud_template(), note)
    write("Scenes/TownPreview", preview(False, found), note + " Every district open, to look at.")
    write("Scenes/TownPreviewClouds", preview(True, found), note + " Only the village green open, to look at.")
    give_areas(buildout(found))


if __name__ == "__main__":
    main()
