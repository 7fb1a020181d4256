"""The layers that townspeople are assembled from, a portrait of every look, and whole frames of the customers."""

from anatomy import DOWN, EYES, HEADS, SIDE, UP, VIEWS, eyes, foot, head
from cast import CUSTOMERS, TOWNSPEOPLE
from figure_pen import BERRY, save_fitted
from hairdos import HAIR, hair
from outfits import ARMS_AT_REST, OUTFITS, outfit
from pen import ROSE, at, ellipse, ground_shadow, path, save

PICTURE_BOX = (-100, -130, 200, 260)
PICTURE_SCALE = 2
PICTURE_SOLES = 116
# A skin's thumbnail: the portrait's head and shoulders, tall hats included.
THUMB_BOX = (-80, -130, 160, 172)
SHADOWS = {"shadow": (24, 7), "shadow-side": (21, 6)}
DIRECTIONS = {"down": DOWN, "up": UP, "right": SIDE, "left": SIDE}


def feet(view, stride):
    if view == SIDE:
        return [
            at(side * (8 if stride else 4), 0, foot(), rotate=-side * 16 * abs(stride))
            for side in (-(stride or 1), stride or 1)
        ]
    return [at(side * 8, -4 if side == stride else 0, foot()) for side in (-1, 1)]


def open_mouth():
    return [path("M-4.5 -49H4.5Q4.5 -42 0 -42Q-4.5 -42 -4.5 -49z", BERRY, 1.6), ellipse(0, -44, 2.2, 1.3, ROSE, 0)]


def figure(look, view=DOWN, mood="open", stride=0, arms=ARMS_AT_REST, laughing=False):
    """A whole townsperson. `stride` is -1 or 1 in mid-step and 0 when standing."""
    head_name, hair_name, outfit_name = look
    if view == SIDE:
        arms = (arms[0] + stride * 28,) * 2
    body = [
        outfit(outfit_name, view, arms),
        head(head_name, view, not laughing),
        open_mouth() if laughing else None,
        hair(hair_name, view),
        eyes(mood, view),
    ]
    return [feet(view, stride), at(0, -1.5 if stride else 0, body, rotate=0 if view == SIDE else stride * 2.5)]


def looks(cast):
    """Every (file name, look); a character's later looks are numbered from 2."""
    for name, (head_name, *wardrobe) in cast.items():
        for number, clothes in enumerate(wardrobe, 1):
            yield name if number == 1 else f"{name}-{number}", (head_name, *clothes)


def save_picture(name, parts, flip=False):
    save("People/" + name, PICTURE_BOX, at(0, PICTURE_SOLES, parts, scale=PICTURE_SCALE, flip=flip))


def save_thumb(name, look):
    save("People/Thumbs/" + name, THUMB_BOX, at(0, PICTURE_SOLES, figure(look), scale=PICTURE_SCALE))


def save_layers():
    for folder, names, draw in (("Heads", HEADS, head), ("Hair", HAIR, hair), ("Outfits", OUTFITS, outfit)):
        for name in names:
            for view in VIEWS:
                save_fitted(f"People/{folder}/{name}-{view}", draw(name, view))
    for mood in EYES:
        for view in (DOWN, SIDE):
            save_fitted(f"People/Eyes/{mood}-{view}", eyes(mood, view))
    save_fitted("People/foot", foot())
    for name, size in SHADOWS.items():
        save_fitted("People/" + name, ground_shadow(*size))
        save_fitted("People/Frames/" + name, at(0, 0, ground_shadow(*size), scale=PICTURE_SCALE))


def save_frames(name, look):
    save_picture(f"Frames/{name}/blink", figure(look, mood="shut"))
    for direction, view in DIRECTIONS.items():
        for number, stride in enumerate((0, -1, 1)):
            save_picture(f"Frames/{name}/{direction}-{number}", figure(look, view, stride=stride), direction == "left")


if __name__ == "__main__":
    save_layers()
    for name, look in looks(TOWNSPEOPLE | CUSTOMERS):
        save_picture("Portraits/" + name, figure(look))
    # The townspeople of several looks wear them as skins.
    for name, look in looks({name: cast for name, cast in TOWNSPEOPLE.items() if len(cast) > 2}):
        save_thumb(name, look)
    for name, look in looks(CUSTOMERS):
        save_frames(name, look)
