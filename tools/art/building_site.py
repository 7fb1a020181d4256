"""Draws what stands on a plot before its building does: the site marker and the construction crates."""

from building_kit import *
from buildings import save_tight

PLOT_WIDTH, PLOT_DEPTH = 220, 112
CRATE_WIDTH, CRATE_HEIGHT = 150, 116


def hammer():
    """Turns about the end of its handle."""
    return at(0, 0, rod("M0 0V-46", BARK, 5), solid(block(0, -40, 44, 26, SKY, 7)), rotate=35)


def plot():
    left, top, right = -PLOT_WIDTH // 2, -PLOT_DEPTH, PLOT_WIDTH // 2
    dashes = [f"M{x} {y}h14" for x in range(left + 28, right - 30, 25) for y in (top, 0)]
    dashes += [f"M{x} {y}v13" for x in (left, right) for y in range(top + 26, -30, 24)]
    corners = f"M{left} {top + 14}q0 -14 16 -14M{left} -14q0 14 16 14"
    return [rect(left, top, PLOT_WIDTH, PLOT_DEPTH, PATH, 15, 0, 0.75),
            [ellipse(x, y, 6, 3, shade(PATH), 0, 0.35) for x, y in ((-72, -84), (-58, -26), (66, -78), (78, -30))],
            line("".join(dashes), WHITE, 4), both(line(corners, WHITE, 4))]


def crate(look, colour, trim, emblem, topping=None):
    """The closed box, and the same in pieces: an open base, a lid and planks to throw."""
    half = CRATE_WIDTH / 2
    nails = [dot(half - 9, y, 2.2) for y in (-9, 16 - CRATE_HEIGHT)]
    front = [solid(block(0, 0, CRATE_WIDTH, CRATE_HEIGHT, colour, 6), planks(24), shine=False),
             rod(f"M{14 - half} -14L{half - 14} {18 - CRATE_HEIGHT}", trim, 11),
             block(0, 0, CRATE_WIDTH, 18, trim, 4, 3.5),
             both(block(half - 9, 0, 18, CRATE_HEIGHT, trim, 4, 3.5), nails), medallion(0, -58, 31, emblem, rim=trim)]
    opening = taper(0, -CRATE_HEIGHT, CRATE_WIDTH - 4, CRATE_WIDTH - 26, 22, DARK)
    lid = [solid(taper(0, -12, CRATE_WIDTH + 12, CRATE_WIDTH - 18, 24, light(colour)), ribs(5), shine=False),
           solid(block(0, 6, CRATE_WIDTH + 16, 20, trim, 5)), topping]
    plank = [solid(rect(-46, -11, 92, 22, colour, 4, 3.5)), both(dot(37, 0, 2.2))]
    side = [solid(block(0, 0, 20, CRATE_HEIGHT, trim, 4, 3.5), shine=False), at(9 - half, 0, nails)]
    pieces = dict(box=[front, at(0, -CRATE_HEIGHT, lid)], base=[opening, front], lid=lid, plank=plank, side=side)
    for name, art in pieces.items():
        save_tight(f"Crate/{look}-{name}", art)


def main():
    save_tight("site", plot(), at(-18, -30, hammer()))
    save_tight("site-plot", plot())
    save_tight("site-hammer", hammer())
    save_tight("Crate/shadow", ground_shadow(98, 15))
    crate("production", "#e2b983", WOOD, coin(0, 0, 17))
    crate("leisure", "#fbd0da", ROSE, heart(0, 0, 1.6), bow(0, -34, BERRY, 1.3))
    crate("feature", "#c5e4f3", SKY, star(0, 1, 19), bow(0, -34, BUTTER, 1.3))


if __name__ == "__main__":
    main()
