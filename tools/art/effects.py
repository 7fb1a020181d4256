"""Draws Art/Effects: particle sprites. The white ones take the colour of the emitter."""

from motifs import *


def particle(name, size, *parts):
    save(f"Effects/{name}", centred(size, size), parts)


def letter_z(x, y, size):
    return tube(f"M{x} {y}h{size}l-{size} {size}h{size}", WHITE, 4, 2.5)


def draw_particles():
    particle("puff", 80, puffs([(-18, 5, 17), (-6, -13, 18), (15, -8, 17), (21, 9, 14), (1, 14, 17)], WHITE, 3,
                               "#e6d9cf"),
             line("M-10 18q10 7 21 0", "#f1e8df", 4))
    particle("sparkle", 48, twinkle(0, 0, 24))
    particle("star", 48, at(0, 0, star(6), scale=0.46))
    particle("star-white", 48, at(0, 2, polygon(star_points(21, 11), WHITE, ink=WHITE)))
    particle("heart", 48, at(0, 0, heart(6, ROSE), scale=0.48))
    particle("confetti", 24, path("M-10 -6Q0 -10 10 -5V7Q0 2 -10 6z", WHITE, 0))
    particle("streamer", 40, line("M-15 14C2 16 -14 -4 0 0S0 -16 15 -14", WHITE, 5))
    particle("leaf", 36, at(0, 0, leaf(), scale=0.62))
    particle("petal", 28, path("M0 12C-13 3 -11 -9 -4 -12L0 -7L4 -12C11 -9 13 3 0 12z", light(ROSE), 2, ink=ROSE))
    particle("note", 48, at(0, 0, note(), scale=0.5))
    particle("ring", 128, circle(0, 0, 59, None, 8, ink=WHITE))
    particle("glow", 128, fade("glow", WHITE, [(0, 1), (18, 0.75), (42, 0.22), (64, 0)]),
             circle(0, 0, 64, "url(#glow)", 0))
    particle("bubble", 48, circle(0, 0, 21, GLASS, 0, 0.45), circle(0, 0, 21, None, 3, ink=SKY),
             shine("M-13 -4q2 -8 10 -10"))
    particle("dust", 40, puffs([(-8, 3, 9), (1, -5, 10), (9, 4, 8), (0, 6, 8)], PATH, 2, mix(PATH, WOOD, 0.4)))
    particle("zzz", 64, letter_z(-27, 16, 10), letter_z(-11, -3, 13), letter_z(9, -27, 18))


if __name__ == "__main__":
    draw_particles()
