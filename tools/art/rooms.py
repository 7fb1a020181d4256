"""Draws content/Art/Rooms: three rooms, two themes each, and six pieces of furniture to a theme.

Each theme gives <theme>-wall, <theme>-floor, <theme>-door, <theme>-window and <theme>-lamp; each room a light; each
piece one sprite. It also writes the preview scene Scenes/RoomPreview, one room furnished with a theme's pieces and
three townspeople, and the tables of docs/room-art.md.
"""

import json
import sys
from pathlib import Path

import contours
import room_pieces as p
from room_kit import *

UNITS = 100
# Furniture is drawn a little small and shown larger, beside townspeople of 1.75 units.
SCALE = 1.3


def heart_motif(colour):
    return lambda: heart(0, 0, 0.55, colour)


def dot_motif(colour, radius=7):
    return lambda: dot(0, 0, radius, colour)


def bloom_motif(colour, middle=BUTTER):
    return lambda: [puffs([(*contours.polar(7, a), 5) for a in range(0, 360, 72)], colour, 0), dot(0, 0, 4, middle)]


def star_motif():
    return lambda: star(0, 0, 9, BUTTER, 0)


def moon_motif():
    return lambda: path("M-6 -12a13 13 0 1 0 14 18a10 10 0 1 1 -14 -18z", LAMP, 0)


def leaf_motif():
    return lambda: [leaf(0, 10, -40, 0.6, LEAF), leaf(0, 10, 40, 0.6, LEAF)]


SALON = Room("salon", "the salon's back parlour", "curl-salon", -390, 300, [
    Theme("rose-parlour", "Rose parlour",
          ornaments=[garland(-800, 800, -440, (ROSE, WHITE, CORAL), 30, 16),
                     at(-150, -368, frame_picture(80, 92, GOLD, wig_stand(0, 34, LILAC, "curls", 1.25))),
                     at(585, -330, circle(0, 0, 34, GOLD, 3.5), circle(0, 0, 24, CREAM, 3), heart(0, 0, 0.8, CORAL))],
          wall=dict(colour=CREAM, patterns=[wall_stripes(mix(ROSE, CREAM, 0.45), 56, 112),
                                            wall_motifs(heart_motif(mix(ROSE, CORAL, 0.3)), 112, 120, 56)],
                    lower=mix(ROSE, CORAL, 0.25), lower_patterns=[wall_panels(shade(mix(ROSE, CORAL, 0.25)), 150)],
                    cornice=WHITE, skirting=WHITE),
          floor=lambda: floor_checks(mix(CREAM, PAPER, 0.3), mix(CORAL, ROSE, 0.55)), door=MINT, curtain=CORAL,
          shade=ROSE,
          pieces=[p.styling_chair(), p.vanity(), p.hood_dryer(), p.wig_shelf(), p.loveseat(), p.fern()]),
    Theme("mint-studio", "Mint studio",
          ornaments=[garland(-800, 800, -440, (SKY, WHITE, BUTTER), 30, 16), at(-110, -380, wall_clock(WHITE)),
                     at(600, -330, wall_shelf(150, WOOD, jar(-40, 0, CORAL), jar(0, 0, BUTTER), jar(40, 0, LILAC)))],
          wall=dict(colour=mix(MINT, WHITE, 0.55), patterns=[wall_motifs(dot_motif(WHITE, 9), 90, 80)],
                    lower=mix(WOOD, CREAM, 0.35), lower_patterns=[wall_planks(mix(WOOD, INK, 0.2))],
                    cornice=WHITE, skirting=WOOD),
          floor=lambda: [floor_planks(mix(WOOD, BUTTER, 0.35)), rug(120, 340, 640, 180, mix(MINT, WHITE, 0.3), SKY)],
          door=BUTTER, curtain=SKY, shade=MINT,
          pieces=[p.wash_basin(), p.trolley(), p.standing_mirror(), p.wig_plinth(), p.striped_bench(), p.palm()]),
], lamp_x=130)

TEAROOM = Room("tearoom", "the tea garden's tea room", "tea-garden", -390, 300, [
    Theme("buttercup", "Buttercup tearoom",
          ornaments=[garland(-800, 800, -440, (CORAL, WHITE, MINT), 30, 16), at(-110, -360, wall_clock(WOOD))],
          wall=dict(colour=mix(BUTTER, CREAM, 0.55), patterns=[wall_motifs(bloom_motif(WHITE, CORAL), 110, 100)],
                    lower=CREAM, lower_patterns=[wall_panels(mix(CREAM, WOOD, 0.45), 130)], cornice=WOOD,
                    skirting=WOOD),
          floor=lambda: [floor_planks(WOOD), rug(-60, 330, 720, 190, CORAL, BUTTER)], door=CORAL, curtain=ROSE,
          shade=BUTTER,
          pieces=[p.tea_table(), p.cake_counter(), p.dresser(), p.wing_chair(), p.stove(), p.lemon_tree()]),
    Theme("conservatory", "Garden conservatory",
          ornaments=[at(585, -350, wall_shelf(180, WHITE, pot(-50, 0, p.TERRACOTTA, 40, 34), pot(50, 0, p.TERRACOTTA, 40, 34),
                                               fronds(-50, -30, LEAF, 0.6, 5), fronds(50, -30, LEAF, 0.6, 5))),
                     at(-120, -400, frame_picture(100, 80, WHITE, leaf(0, 30, 0, 1.2), flower(26, -14, CORAL, 6)))],
          wall=dict(colour=mix(SKY, WHITE, 0.55), patterns=[trellis(WHITE, 100), wall_motifs(leaf_motif(), 100, 100)],
                    lower=mix(p.TERRACOTTA, CREAM, 0.45), lower_patterns=[wall_planks(mix(p.TERRACOTTA, INK, 0.1), 60)],
                    cornice=WHITE, skirting=mix(p.TERRACOTTA, INK, 0.1)),
          floor=lambda: floor_checks(mix(p.TERRACOTTA, CREAM, 0.35), mix(p.TERRACOTTA, CREAM, 0.1)), door=LEAF,
          curtain=mix(LEAF, WHITE, 0.3), shade=WHITE,
          pieces=[p.wicker_set(), p.potting_bench(), p.birdcage(), p.egg_chair(), p.fountain(), p.flower_cart()]),
], lamp_x=120)

BEDROOM = Room("bedroom", "the snooze inn's bedroom", "snooze-inn", 400, -250, [
    Theme("starry-night", "Starry night",
          ornaments=[garland(-800, 800, -440, (BUTTER, LILAC, WHITE), 30, 16),
                     at(600, -350, frame_picture(90, 90, GOLD, path("M-6 -26a30 30 0 1 0 30 40a22 22 0 1 1 -30 -40z",
                                                                    BUTTER, 3)))],
          wall=dict(colour=mix(LILAC, p.NIGHT, 0.45), patterns=[wall_motifs(star_motif(), 130, 120),
                                                                 wall_motifs(moon_motif(), 260, 240, 65)],
                    lower=mix(LILAC, p.NIGHT, 0.7), lower_patterns=[wall_panels(mix(LILAC, WHITE, 0.1), 150)],
                    cornice=LILAC, skirting=LILAC),
          floor=lambda: floor_carpet(mix(SKY, p.NIGHT, 0.55), dot_motif(mix(SKY, WHITE, 0.2), 6)), door=LILAC,
          curtain=p.NIGHT, shade=BUTTER, night=True,
          pieces=[p.star_bed(), p.night_table(), p.star_wardrobe(), p.telescope(), p.beanbag(), p.toy_chest()]),
    Theme("patchwork", "Patchwork cottage",
          ornaments=[garland(-800, 800, -440, (CORAL, BUTTER, MINT, SKY), 30, 16),
                     at(130, -380, frame_picture(110, 80, WOOD, cloud([(-16, 10, 14), (6, 4, 18), (22, 12, 12)], WHITE, 2.5),
                                                  dot(-24, -18, 8, BUTTER)))],
          wall=dict(colour=CREAM, patterns=[wall_motifs(heart_motif(ROSE), 100, 90)], lower=mix(SKY, WHITE, 0.3),
                    lower_patterns=[wall_stripes(WHITE, 20, 44)], cornice=WOOD, skirting=WOOD),
          floor=lambda: [floor_planks(mix(WOOD, PAPER, 0.2)), rug(20, 330, 760, 200, BUTTER, CORAL,
                                                                  ellipse(0, 0, 250, 60, None, 3, ink=CORAL))],
          door=SKY, curtain=ROSE, shade=CORAL,
          pieces=[p.bunk_bed(), p.rocking_chair(), p.fireplace(), p.bookcase(), p.chest_of_drawers(),
                  p.yarn_basket()]),
], lamp_x=-90)

ROOMS = (SALON, TEAROOM, BEDROOM)
DOOR_Y, WINDOW_Y = BASE, -250


def save_tight(name, *parts):
    box = contours.box(*parts)
    save(f"Rooms/{name}", box, *parts)
    return box


def save_room(name, box, *parts):
    save(f"Rooms/{name}", box, *parts)
    return box


def world(box):
    """Size (width, height) and how far the drawing reaches from its pivot, in world units, y up."""
    left, top, width, height = box
    return dict(size=[round(width / UNITS, 2), round(height / UNITS, 2)],
                reach=[round(left / UNITS, 2), round((left + width) / UNITS, 2), round(-(top + height) / UNITS, 2),
                       round(-top / UNITS, 2)])


def draw_theme(room, theme):
    wall, folder = theme.wall, f"{room.slug}/{theme.slug}"
    sprites = {}
    sprites["wall"] = save_room(f"{folder}-wall", (-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, BASE + HALF_HEIGHT + 4),
                                back_wall(wall["colour"], *wall["patterns"], lower=wall.get("lower"),
                                          lower_patterns=wall.get("lower_patterns", ())),
                                side_walls(wall["colour"], wall["skirting"], wall.get("lower")),
                                cornice(wall["cornice"]),
                                skirting(wall["skirting"]), theme.ornaments,
                                [line(f"M{side * CORNER} {CEILING}V{BASE}", mix(wall['colour'], INK, 0.35), 5)
                                 for side in (-1, 1)])
    sprites["floor"] = save_room(f"{folder}-floor", (-HALF_WIDTH, BASE - 30, 2 * HALF_WIDTH, HALF_HEIGHT - BASE + 30),
                                 theme.floor(), floor_sides(wall["colour"], wall["skirting"], wall.get("lower")))
    sprites["door"] = save_tight(f"{folder}-door", room_door(theme.door))
    sprites["window"] = save_tight(f"{folder}-window", room_window(theme.curtain, night=theme.night))
    if not theme.night:
        # The same window with the town's night outside, which the room shows while it is night in the town.
        sprites["window-night"] = save_tight(f"{folder}-window-night", room_window(theme.curtain, night=True))
    sprites["lamp"] = save_tight(f"{folder}-lamp", pendant(theme.shade))
    pieces = {}
    for piece in theme.pieces:
        art = at(0, piece.depth * SCALE / 2, piece.art, scale=SCALE)
        shadow = ground_shadow(piece.width * SCALE / 2 + 10, piece.depth * SCALE / 2 + 6)
        pieces[piece.slug] = save_tight(f"{folder}/{piece.slug}", shadow, art)
    return sprites, pieces


def place(x, y):
    return [round(x / UNITS, 2), round(-y / UNITS, 2)]


def layout():
    """Every sprite with its size, pivot and place; pieces with their footprints. World units, y up."""
    found = {}
    for room in ROOMS:
        light = save_tight(f"{room.slug}/light", light_glow())
        spots = dict(wall=(0, 0), floor=(0, 0), door=(room.door_x, DOOR_Y), window=(room.window_x, WINDOW_Y),
                     **{"window-night": (room.window_x, WINDOW_Y)},
                     lamp=(room.lamp_x, CEILING), light=(room.lamp_x, CEILING + 250))
        themes = {}
        for theme in room.themes:
            sprites, pieces = draw_theme(room, theme)
            sprites["light"] = light
            themes[theme.slug] = dict(
                title=theme.title,
                shell={name: dict(sprite=f"Art/Rooms/{room.slug}/{name}" if name == "light" else
                                  f"Art/Rooms/{room.slug}/{theme.slug}-{name}", position=place(*spots[name]),
                                  **world(box)) for name, box in sprites.items()},
                pieces={piece.slug: dict(title=piece.title, sprite=f"Art/Rooms/{room.slug}/{theme.slug}/{piece.slug}",
                                         position=place(*piece.place),
                                         footprint=[round(piece.width * SCALE / UNITS, 2), round(piece.depth * SCALE / UNITS, 2)], use=piece.use,
                                         **world(pieces[piece.slug])) for piece in theme.pieces})
        found[room.slug] = dict(title=room.title, block=room.block, themes=themes)
    return found


FLOOR_TOP, FLOOR_BOTTOM = place(0, BASE + 40)[1], place(0, 420)[1]
PREVIEW_PEOPLE = (("clementine", -3.6, -3.1, "down"), ("barley-2", 2.2, -2.0, "left"), ("velvet-3", 6.4, -3.9, "down"))


def preview(found, room="tearoom", theme="buttercup"):
    """A scene of one furnished room with three townspeople, for looking at the art in the game."""
    chosen = found[room]["themes"][theme]
    order = dict(wall=-30, floor=-31, door=-29, window=-29, lamp=20, light=21)
    children = [{"extends": "Templates/Scenes/Room/Camera"}]
    for name, sprite in chosen["shell"].items():
        if name not in order:
            continue
        renderer = {"sprite": sprite["sprite"], "sortingOrder": order[name]}
        if name == "light":
            renderer["material"] = "Art/Materials/additive"
        children.append({"name": name.capitalize(), "position": sprite["position"], "SpriteRenderer": renderer})
    for slug, piece in chosen["pieces"].items():
        children.append({"name": slug, "position": piece["position"], "SpriteRenderer": {"sprite": piece["sprite"]}})
    for name, x, y, facing in PREVIEW_PEOPLE:
        frames = f"Art/People/Frames/{name}"
        children.append({"name": name, "position": [x, y], "SortingGroup": {}, "children": [
            {"name": "Shadow", "SpriteRenderer": {"sprite": "Art/People/Frames/shadow", "sortingOrder": -1}},
            {"name": "Body", "position": [0, 1.16], "SpriteRenderer": {"sprite": f"{frames}/{facing}-0"},
             "Animator": {"controller": {"states": {"Idle": {"length": 3.2, "loop": True, "randomStart": True,
                                                              "tracks": {"SpriteRenderer.sprite": [
                                                                  f"{frames}/{facing}-0"] * 11 + [f"{frames}/blink"]}}}}}}]})
    return {"children": children}


DOC_HEAD = """# Room art

`tools/art/rooms.py` draws `content/Art/Rooms` and writes this page and `Scenes/RoomPreview`
(`build/dev/playtest --scene RoomPreview`). All figures are world units, y up; 100 SVG units are one world unit.

A room is made for the room camera (`Templates/Scenes/Room/Camera`, half height 5.4 in any window) centred on the
room's middle: its back wall runs from x = -10 to 10, past the sides of a 16:9 view, and its side walls and floor fill
40 by 11.6 units, past every edge of a view up to 32:9 (a 4:3 view shows x from -7.2 to 7.2, so the pieces in the
corners are cut there). The back wall meets the floor at y = 0.2. Townspeople are about 1.75 units tall there (the customer frames at scale 1, the layers at scale 2).

**The shell** of a theme is its `Background` installation: six sprites, each at the place given, all with the room
root at (0, 0). The installation is one sorting group drawn behind everything that stands on the floor; inside it the
floor comes first, then the wall, then door and window (-31, -30, -29), and the lamp and its light last (20, 21; the
light with the `additive` material, and a `LightController` breathes it). A theme whose window looks out by day has a
night window too, a child of the window at its place, between which a `TimeSprite` fades as the town's day turns. So the lamp hangs where no tall piece against
the back wall reaches it (`lamp_x` of each room).

**Furniture** takes the middle of its footprint as its pivot. The footprint is the rectangle of floor it blocks, centred
on the pivot: width across, depth back into the room. Put the piece's installation template at `Position` (0, 0) and
its `InstallPosition` at the place given; its `SpriteSortPoint` is `Pivot`, so that a character standing in front of
the middle of a piece is drawn in front of it. Make the footprint a not-walkable obstacle in the floor's navigation
mesh (`NotWalkable`). The places given keep every piece clear of the door, the window and the others; rugs are part of
the floor.

**The walkable floor** is x from -8.4 to 8.4 and y from -0.2 to -4.2 (the lowest units of the view lie under the room
display's buttons), less the footprints. A character's `InstallPosition` is the point between its feet.

| Room | Block | Themes |
|---|---|---|
"""


def doc(found):
    lines = [DOC_HEAD]
    for room in found.values():
        lines.append(f"| {room['title']} | `{room['block']}` | {', '.join(t['title'] for t in room['themes'].values())} |\n")
    for slug, room in found.items():
        lines.append(f"\n## {room['title'].capitalize()} (`Art/Rooms/{slug}`)\n")
        for theme_slug, theme in room["themes"].items():
            lines.append(f"\n### {theme['title']} (`{theme_slug}`)\n\n| Sprite | Place | Size | Reaches x, y | Use |\n"
                         "|---|---|---|---|---|\n")
            for name, sprite in theme["shell"].items():
                x0, x1, y0, y1 = sprite["reach"]
                lines.append(f"| `{sprite['sprite'].removeprefix('Art/Rooms/')}` | {sprite['position']} | "
                             f"{sprite['size'][0]} x {sprite['size'][1]} | {x0} to {x1}, {y0} to {y1} | {SHELL_USE[name]} |\n")
            lines.append("\n| Piece | Sprite | Place | Footprint | Size | Reaches x, y | Use |\n|---|---|---|---|---|---|---|\n")
            for piece in theme["pieces"].values():
                x0, x1, y0, y1 = piece["reach"]
                lines.append(f"| {piece['title']} | `{piece['sprite'].removeprefix('Art/Rooms/')}` | {piece['position']} | "
                             f"{piece['footprint'][0]} x {piece['footprint'][1]} | {piece['size'][0]} x {piece['size'][1]} | "
                             f"{x0} to {x1}, {y0} to {y1} | {piece['use']} |\n")
    return "".join(lines)


SHELL_USE = dict(wall="back and side walls, pivot the room's middle", floor="floor and the feet of the side walls, pivot "
                 "the room's middle", door="pivot the middle of its sill", window="pivot its middle",
                 **{"window-night": "the window by night, over the window while it is night in the town"},
                 lamp="pivot where its cord meets the ceiling", light="the lamp's glow, pivot the bulb")


def main():
    found = layout()
    (ART.parents[1] / "docs" / "room-art.md").write_text(doc(found))
    scene = preview(found)
    (ART.parent / "Scenes" / "RoomPreview.json").write_text(
        "// A furnished room with townspeople, for looking at the room art: playtest --scene RoomPreview\n"
        + json.dumps(scene, indent=1) + "\n")
    if len(sys.argv) > 1:
        Path(sys.argv[1]).write_text(json.dumps(found, indent=1) + "\n")


if __name__ == "__main__":
    main()
