"""Draws Art/Shop: the pictures of the shop's offers. Each is 100 units square with its pivot in the centre."""

from motifs import *
from treasure import LOOKS, RIM, base, raised_lid
from icons import present, small


def offer(name, *parts):
    save(f"Shop/{name}", centred(100, 100), parts)


def chest_of(draw, look="wooden"):
    """An open chest heaped with one motif, spilling over the rim."""
    chest = LOOKS[look]
    heap = [(-62, -14, -14), (60, -12, 12), (-22, -40, -6), (22, -44, 8), (-42, -24, 4), (44, -28, -6), (0, -22, 0),
            (0, -58, 10)]
    pile = [at(x, y, draw(4 / 0.5), scale=0.5, rotate=turn) for x, y, turn in heap]
    return at(0, 44, at(0, RIM, raised_lid(chest), pile), base(chest), twinkle(74, -160, 14, WHITE, 3),
              twinkle(-80, -130, 10, WHITE, 3), scale=0.37)


def of_the_day(draw):
    """A day's page with the motif on it: sold once a day."""
    return [rect(-36, -34, 72, 72, CREAM, 10), path("M-36 -12V-24q0 -10 10 -10H26q10 0 10 10V-12z", CORAL),
            [rect(x - 4, -43, 8, 18, "#b8c2cc", 4, 3) for x in (-18, 18)], small(draw, 0, 13, 0.5),
            twinkle(36, -34, 10, BUTTER, 2)]


def draw_offers():
    offer("coin-chest", chest_of(coin))
    offer("heart-chest", chest_of(heart, "silver"))
    offer("coins-of-the-day", of_the_day(coin))
    offer("hearts-of-the-day", of_the_day(heart))
    offer("welcome-gems", at(0, 10, present(SKY, ROSE), scale=0.82), small(gem, 0, -28, 0.4), twinkle(-34, -26, 9, BUTTER, 2))


if __name__ == "__main__":
    draw_offers()
