"""Draws Art/Treasure: the three boxes, whole and in parts. A box stands on its pivot; a lid's pivot is its rim."""

from collections import namedtuple

from motifs import *

Look = namedtuple("Look", "body trim lining jewel")
LOOKS = {
    "wooden": Look(WOOD, "#e6b981", MINT, None),
    "silver": Look("#a9c3d9", "#eef2f6", LILAC, gem(9)),
    "gold": Look("#f5b342", "#ffe58f", CORAL, heart(9, RED)),
}
RIM = -104
DOME = "M-110 0V-26Q-110 -80 -58 -80H58Q110 -80 110 -26V0z"


def both_sides(*parts):
    return [parts, at(0, 0, parts, flip=True)]


def rivets(look, points):
    return [circle(x, y, 3.5, mix(look.trim, INK, 0.45), 0) for x, y in points]


def base(look):
    body = f"M-108 {RIM}H108L102 -14Q101 -4 90 -4H-90Q-101 -4 -102 -14z"
    return [path(body, look.body, 0), rect(-102, -34, 204, 28, shade(look.body), 6, 0, 0.6),
            line("M-104 -62H104M-102 -36H102", shade(look.body)), path(body, None),
            both_sides(rect(56, RIM, 26, 100, look.trim), rivets(look, [(69, -70), (69, -40)])),
            rect(-107, -20, 214, 18, look.trim, 8), rect(-114, RIM, 228, 18, look.trim, 7),
            path("M-24 -98H24V-66Q24 -46 0 -40Q-24 -46 -24 -66z", light(look.trim)),
            circle(0, -72, 7, INK, 0), line("M0 -70V-57", INK, 6)]


def lid(look):
    return [path(DOME, look.body), line("M-106 -36H106M-96 -58H96", shade(look.body)), shine("M-42 -68H-14", 6),
            both_sides(path("M56 0V-80Q71 -80 82 -75V0z", look.trim), rivets(look, [(69, -58), (69, -32)])),
            rect(-114, -16, 228, 18, look.trim, 7), rect(-14, -20, 28, 32, light(look.trim), 8),
            look.jewel and at(0, -47, look.jewel, scale=0.42)]


def raised_lid(look):
    """The lid thrown back, showing its lining."""
    return [path("M-96 -14L-110 -92Q-108 -128 -60 -128H60Q108 -128 110 -92L96 -14z", look.body),
            both_sides(rect(56, -128, 26, 30, look.trim)), path("M-98 -14L-114 -106H114L98 -14z", look.trim),
            path("M-85 -20L-97 -92H97L85 -20z", look.lining, 3), path("M-94 -90H94L92 -76H-92z", INK, 0, 0.18),
            rect(-14, -122, 28, 26, light(look.trim), 8), path("M-112 2L-98 -22H98L112 2z", shade(shade(look.lining)))]


def hoard():
    spots = [(-72, -6), (70, -6), (-22, -30), (20, -34), (-46, -16), (46, -18), (-20, -2), (22, -4)]
    return [[at(x, y, coin(7), scale=0.46, rotate=x) for x, y in spots], at(0, -20, gem(7), scale=0.44, rotate=-10),
            twinkle(-58, -56, 13), twinkle(60, -60, 10)]


def closed_box(look):
    return [base(look), at(0, RIM, lid(look))]


def draw_boxes():
    shadow = ground_shadow(124, 14, y=-2)
    for name, look in LOOKS.items():
        save(f"Treasure/{name}-closed", (-126, -188, 252, 202), shadow, closed_box(look))
        save(f"Treasure/{name}-open", (-126, -236, 252, 250), shadow, at(0, RIM, raised_lid(look), hoard()), base(look))
        save(f"Treasure/{name}-base", (-126, -108, 252, 122), shadow, base(look))
        save(f"Treasure/{name}-lid", (-118, -84, 236, 100), lid(look))
        save(f"Treasure/{name}-lid-open", (-118, -132, 236, 138), raised_lid(look))


if __name__ == "__main__":
    draw_boxes()
