"""Draws content/Art/Buildings. With a file name as argument, also writes there where doors and moving parts lie.

Each building gives <slug> (the whole still picture), <slug>-body, <slug>-glow (its lights, to lay over the body at
night), <slug>-prop and one sprite for each moving part.
"""

import json
import sys
from pathlib import Path
from xml.etree import ElementTree

import buildings_fairground
import buildings_green
import buildings_hilltop
import buildings_lakeside
import buildings_orchard
import buildings_station_quarter
import contours
from pen import at, circle, ground_shadow, num, save

DISTRICTS = (buildings_green, buildings_orchard, buildings_lakeside, buildings_station_quarter, buildings_fairground,
             buildings_hilltop)
UNITS = 100
KEEPER_FROM_DOOR = 62
LAMPLIGHT = "#ffe58a"
HALO_REACH = 20
HALO = ('<defs><radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="50">'
        '<stop offset="0.35" stop-color="#ffd35c" stop-opacity="0.5"/>'
        '<stop offset="0.7" stop-color="#ffd35c" stop-opacity="0.17"/>'
        '<stop offset="1" stop-color="#ffd35c" stop-opacity="0"/></radialGradient></defs>')


def save_tight(name, *parts):
    box = contours.box(*parts)
    save(f"Buildings/{name}", box, *parts)
    return box


def glow(body):
    """The lit pieces of a drawing in lamplight, each on a halo."""
    halos, lights = [], []
    for group, transform in contours.walk(contours.parse(body)):
        if group.get("class") != "lit":
            continue
        left, top, right, bottom = contours.extent(contours.points(group[0]))
        width, height = (side * 1.35 + 2 * HALO_REACH for side in (right - left, bottom - top))
        place = (f"{transform} translate({num((left + right) / 2)} {num((top + bottom) / 2)}) "
                 f"scale({num(width / 100)} {num(height / 100)})")
        halos += [f'<g transform="{place.strip()}">', circle(0, 0, 50, "url(#halo)", 0), "</g>"]
        for light in [inner for inner in group.iter("g") if inner.get("class") == "lit"]:
            light[0].set("fill", LAMPLIGHT)
            light.attrib = {}
        if transform:
            group.set("transform", transform)
        lights.append(ElementTree.tostring(group, "unicode").strip())
    return [HALO, halos, lights]


def at_rest(building, behind):
    parts = {part.name: part for part in building.moving}
    return [at(parts[part.parent].x, parts[part.parent].y, at(part.x, part.y, part.art)) if part.parent
            else at(part.x, part.y, part.art) for part in building.moving if part.behind == behind]


def describe(slug, part):
    is_length = part.motion in ("bob", "slide", "puff")
    layout = dict(name=part.name, sprite=f"Art/Buildings/{slug}-{part.name}",
                  position=[round(part.x / UNITS, 3), round(-part.y / UNITS, 3)],
                  layer="behind" if part.behind else "front",
                  motion=part.motion, amount=part.amount / UNITS if is_length else part.amount, period=part.period,
                  phase=part.phase)
    return layout | (dict(parent=part.parent) if part.parent else {})


def draw(building):
    """Saves a building's sprites and returns its layout, in world units with y up."""
    slug, shadow = building.slug, ground_shadow(building.ground, 17)
    _, top, width, _ = save_tight(slug, shadow, at_rest(building, True), building.body, at_rest(building, False))
    save_tight(f"{slug}-body", shadow, building.body)
    save_tight(f"{slug}-glow", glow(building.body))
    prop = save_tight(f"{slug}-prop", ground_shadow(contours.box(building.prop)[2] / 2 + 2, 7), building.prop)
    for part in building.moving:
        save_tight(f"{slug}-{part.name}", part.art)
    side = -1 if building.door > 0 else 1
    return dict(width=width / UNITS, height=-top / UNITS, doorX=building.door / UNITS,
                keeper=[(building.door + side * KEEPER_FROM_DOOR) / UNITS, -0.22],
                propSize=[prop[2] / UNITS, -prop[1] / UNITS], parts=[describe(slug, part) for part in building.moving])


def main():
    buildings = [make() for district in DISTRICTS for make in district.BUILDINGS]
    layouts = {building.slug: draw(building) for building in buildings}
    if len(sys.argv) > 1:
        Path(sys.argv[1]).write_text(json.dumps(layouts, indent=1) + "\n")


if __name__ == "__main__":
    main()
