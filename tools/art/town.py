"""Draws content/Art/Town: the ground of every district, paths, road, water, railway, hills, clouds and scenery.

Each standing piece gives <name> (the whole still picture), and when it has moving parts also <name>-body and one
sprite for each part, which turns, bobs or sways about its own pivot (see `town_scene.py` for where they go).
Strips (paths, hedges, fences, road, rails) repeat their middle along their length; their ends do not stretch.
"""

import contours
import town_ground as ground
from buildings import glow
import town_scenery
from building_kit import at
from pen import ground_shadow, num, save

FOLDER = "Town"


def save_tight(name, *parts):
    box = contours.box(*parts)
    save(f"{FOLDER}/{name}", box, *parts)
    return box


def save_tile(name, size, *parts):
    """A square tile about its middle, cropped to its edges."""
    save(f"{FOLDER}/{name}", (-size / 2, -size / 2, size, size), *parts)


def save_strip(name, width, middle, before=(), after=(), caps=(0, 0), vertical=False, ends_under=True):
    """A strip whose middle, `width` long, repeats; `caps` are the lengths of the ends, which do not. Ends drawn
    over the middle must keep out of it, or every repeat shows them."""
    first, last = caps
    if vertical:
        left, _, across, _ = contours.box(before, middle, after)
        box = (left, -width / 2 - first, across, width + first + last)
        slice = (0, first, 0, last)
    else:
        _, top, _, height = contours.box(before, middle, after)
        box = (-width / 2 - first, top, width + first + last, height)
        slice = (first, 0, last, 0)
    parts = [before, after, middle] if ends_under else [middle, before, after]
    save(f"{FOLDER}/{name}", box, parts, slice=slice if any(slice) else None)
    return box


def draw_piece(piece):
    parts = {part.name: part for part in piece.moving}
    at_rest = [at(parts[p.parent].x, parts[p.parent].y, at(p.x, p.y, p.art)) if p.parent else at(p.x, p.y, p.art)
               for p in piece.moving]
    box = save_tight(piece.slug, piece.body, at_rest)
    if piece.moving:
        if piece.body:
            save_tight(f"{piece.slug}-body", piece.body)
        for part in piece.moving:
            save_tight(f"{piece.slug}-{part.name}", part.art)
    return box


def main():
    for name, art in ground.ground_tiles().items():
        save_tile(f"ground-{name}", ground.TILE, art)
    save_tile("cloud-field", ground.CLOUD_TILE, ground.cloud_field())
    for name, art in ground.cloud_puffs().items():
        save_tight(name, art)
    r = ground.PATH_WIDTH / 2
    save(f"{FOLDER}/path", (-2 * r, -r, 4 * r, 2 * r), ground.horizontal_path(), slice=(r, 0, r, 0))
    save(f"{FOLDER}/path-up", (-r, -2 * r, 2 * r, 4 * r), ground.vertical_path(), slice=(0, r, 0, r))
    save(f"{FOLDER}/road", (-ground.ROAD_TILE / 2, ground.ROAD_TOP, ground.ROAD_TILE,
                            ground.ROAD_BOTTOM - ground.ROAD_TOP), ground.road())
    save_strip("rails", 100, ground.rails(), caps=(0, 0))
    save_strip("platform", 100, ground.platform(), at(-50, 0, ground.platform_end(-1)),
               at(50, 0, ground.platform_end(1)), caps=(20, 20))
    save_strip("hedge-up", 50, ground.side_hedge(), ground.side_hedge_end(-1), ground.side_hedge_end(1),
               caps=(30, 30), vertical=True)
    save(f"{FOLDER}/hills", (-ground.HILLS_TILE / 2, -340, ground.HILLS_TILE, 340), ground.hills())
    save_tight("lake", ground.lake())
    save_tight("jetty", ground.jetty())
    save_tight("fair-patch", ground.fair_patch())
    save_tight("hilltop-rise", ground.hilltop_rise())
    save_tight("grass-patch", ground.grass_patch())
    save_tight("daisies", ground.daisies())
    save_tight("ripple", town_scenery.ripple())
    save_tight("lily-pad", town_scenery.lily_pad(True))
    save_tight("lamp-glow", town_scenery.lamp_glow())
    save_tight("bunting", town_scenery.bunting_string())
    for name, width, middle, before, after, caps, under in town_scenery.strips():
        save_strip(name, width, middle, before, after, caps, ends_under=under)
    for piece in town_scenery.scenery().values():
        draw_piece(piece)
    save_tight("train-glow", glow(town_scenery.scenery()["train"].body))


if __name__ == "__main__":
    main()
