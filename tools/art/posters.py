"""Draws Art/Ads: the posters that the town's own shops put up in place of advertisements.

Each poster is a scene of one shop on its hill, framed in paper, 1000 by 640 units with its pivot in the centre. The
line under it is a text of the game, so the pictures carry no words.
"""

from building_kit import *
from buildings import at_rest
import buildings_fairground
import buildings_green
import buildings_orchard
from motifs import coin, heart, star, twinkle

WIDTH, HEIGHT = 1000, 640
GROUND = 200


def frame(sky):
    left, top = -WIDTH / 2, -HEIGHT / 2
    return [rect(left + 6, top + 10, WIDTH - 12, HEIGHT - 12, shade(PAPER), 40, 0),
            rect(left + 4, top + 4, WIDTH - 8, HEIGHT - 14, PAPER, 38, 5),
            rect(left + 28, top + 26, WIDTH - 56, HEIGHT - 62, sky, 24, 4),
            rect(left + 44, top + 38, WIDTH - 88, 22, WHITE, 11, 0, 0.3)]


def rays(x, y, colour):
    """Rays fanning upward; the hill hides where they would point down."""
    wedge = at(0, -20, path("M-34 -40L34 -40L0 0z", colour, 0, 0.35), scale=6.5)
    return at(x, y, [at(0, 0, wedge, rotate=angle) for angle in range(-75, 76, 25)])


def hill(colour):
    left = -WIDTH / 2 + 30
    right = WIDTH / 2 - 30
    bottom = HEIGHT / 2 - 38
    return [path(f"M{left} {GROUND - 20}Q-200 {GROUND - 70} 60 {GROUND - 30}Q300 {GROUND + 4} {right} {GROUND - 40}"
                 f"V{bottom - 24}q0 24 -24 24H{left + 24}q-24 0 -24 -24z", colour, 4),
            path(f"M{left + 2} {bottom - 40}Q0 {bottom - 60} {right - 2} {bottom - 44}V{bottom - 24}q0 22 -22 22"
                 f"H{left + 24}q-22 0 -22 -22z", shade(colour), 0),
            line(f"M{left + 40} {GROUND - 24}Q-200 {GROUND - 62} 40 {GROUND - 28}", WHITE, 5, 0.45)]


def shop(building, x, scale):
    whole = [ground_shadow(building.ground, 17), at_rest(building, True), building.body, at_rest(building, False)]
    return at(x, GROUND, whole, scale=scale)


def prop(building, x, scale):
    return at(x, GROUND + 6, ground_shadow(60, 8), building.prop, scale=scale)


def sparkles(points):
    return [twinkle(x, y, r, WHITE, 3) for x, y, r in points]


def poster(name, sky, grass, building, scale, extras):
    save(f"Ads/{name}", (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT), frame(sky), rays(-60, GROUND - 160, WHITE),
         hill(grass), shop(building, -80, scale), prop(building, 250, 1.2), extras)


def floating(kind, x, y, size, turn=0):
    return at(x, y, kind(4 / size), scale=size, rotate=turn)


def main():
    poster("curl-salon", SKY, GRASS, buildings_green.curl_salon(), 1.15,
           [floating(heart, -380, -170, 0.7, -12), floating(heart, 340, -200, 0.55, 14),
            sparkles([(-300, -60, 18), (300, -80, 14), (390, 20, 20)])])
    poster("wool-mill", light(SKY), LEAF, buildings_green.wool_mill(), 1.2,
           [floating(coin, 330, -170, 0.75, 10), floating(coin, 400, -60, 0.5, -8), floating(coin, -380, -120, 0.6),
            sparkles([(-300, -210, 16), (260, -40, 14)])])
    poster("jam-cottage", ROSE, GRASS, buildings_orchard.jam_cottage(), 1.2,
           [floating(star, -380, -160, 0.7, -10), floating(star, 360, -190, 0.5, 12),
            sparkles([(-320, -40, 16), (380, -40, 18)])])
    poster("tea-garden", MINT, LEAF, buildings_green.tea_garden(), 1.2,
           [floating(heart, 360, -180, 0.6, 10), floating(star, -380, -180, 0.6, -8),
            sparkles([(-300, -70, 14), (320, -60, 16), (-200, -230, 12)])])
    if hasattr(buildings_fairground, "carousel"):
        poster("carousel", LILAC, GRASS, buildings_fairground.carousel(), 1.05,
               [floating(coin, -380, -170, 0.6, -10), floating(star, 370, -180, 0.6, 12),
                sparkles([(-300, -60, 16), (320, -50, 14)])])


if __name__ == "__main__":
    main()
