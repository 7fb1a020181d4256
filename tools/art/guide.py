"""Mayor Maple, drawn large for the tutorial. All poses share one box with the pivot in its middle."""

from figure_pen import *
from hairdos import maple_leaf
from pen import *

BOX = (-190, -260, 380, 520)
SOLES = 242
FUR = "#fde6cf"
EDGE = 5.5


def arm(lift):
    return at(
        -52,
        -146,
        circle(0, 76, 17, WOOD, EDGE),
        line("M0 84v8", INK, 3.5),
        path("M-19 66V6Q0 -20 19 6V66z", TEAL, EDGE),
        rect(-21, 54, 42, 15, CREAM, 6, 4.5),
        rotate=lift,
    )


def coat():
    shape = "M-50 -172H50Q72 -110 76 -48Q0 -22 -76 -48Q-72 -110 -50 -172z"
    medal = [
        path("M2 -92l-9 38l12 -6l7 11l5 -40zM20 -94l6 40l7 -11l12 4l-12 -36z", BERRY, 3.5),
        puffs(sized(ring(17, -98, 15, 15, 10), 6), GOLD, 3.5),
        circle(17, -98, 15, CREAM, 3),
        maple_leaf(17, -98, 1.1, 0, 1.2),
    ]
    return [
        path(shape, TEAL, 0),
        path("M34 -172H50Q72 -110 76 -48L50 -41z", shade(TEAL), 0, 0.6),
        path("M-24 -168L0 -112L24 -168z", WHITE, 4),
        line("M0 -112V-36", INK, 4),
        [circle(-12, y, 5, GOLD, 3) for y in (-78, -56)],
        line("M-58 -76l24 4", INK, 4),
        path("M-55 -158L-40 -170L73 -74L75 -50L66 -46z", CORAL, 4),
        path(shape, None, EDGE),
        medal,
        bow(0, -146, BUTTER, 1.7),
    ]


def hat():
    return at(
        6,
        -322,
        ellipse(0, 0, 74, 17, TEAL, EDGE),
        path("M-44 -4L-52 -88Q0 -104 52 -88L44 -4Q0 10 -44 -4z", TEAL, EDGE),
        path("M-46 -30Q0 -16 46 -30L44 -4Q0 10 -44 -4z", BUTTER, 4.5),
        line("M-36 -78l3 36", light(TEAL), 6),
        maple_leaf(38, -38, 3, 20, 1.4),
        rotate=6,
    )


def face(happy, mouth):
    open_eye = [ellipse(0, 0, 9.5, 13, INK, 0), circle(-3, -5, 4, WHITE, 0), circle(3.5, 5, 1.8, WHITE, 0)]
    eye = line("M-12 4Q0 -14 12 4", INK, 5.5) if happy else open_eye
    if mouth:
        lips = [
            path(f"M-17 -194Q0 -190 17 -194C18 {mouth - 190} -18 {mouth - 190} -17 -194z", BERRY, 4),
            ellipse(0, mouth * 0.75 - 197, 8, 4, ROSE, 0),
        ]
    else:
        lips = line("M-17 -194Q-8 -181 0 -195Q8 -181 17 -194", INK, 4)
    return [
        both(ellipse(-62, -198, 15, 9.5, ROSE, 0), circle(-37, -224, 23, light(FUR), 3.5, ink=shade(GOLD))),
        line("M-14 -226q14 -9 28 0", shade(GOLD), 3.5),
        at(-37, -224, eye),
        at(37, -224, eye),
        lips,
        line("M0 -203v9", INK, 3.5),
        path("M-8 -208Q0 -212 8 -208Q5 -200 0 -200Q-5 -200 -8 -208z", BERRY, 2.5),
    ]


def head(happy, mouth):
    ear = at(
        -76,
        -246,
        ellipse(-36, 0, 43, 22, mix(FUR, CORAL, 0.14), EDGE),
        ellipse(-40, 1, 26, 9, ROSE, 0),
        rotate=8 if happy else -20,
    )
    skull = (
        "M0 -308C62 -308 92 -266 92 -222C92 -174 50 -156 0 -156C-50 -156 -92 -174 -92 -222C-92 -266 -62 -308 0 -308z"
    )
    locks = [
        (-78, -262, 22),
        (78, -262, 22),
        (-60, -290, 31),
        (60, -290, 31),
        (-24, -308, 34),
        (24, -308, 34),
        (-26, -280, 23),
        (26, -280, 23),
        (0, -276, 20),
    ]
    return [
        both(ear),
        path(skull, FUR, 0),
        path("M-82 -190Q0 -148 82 -190Q60 -156 0 -156Q-60 -156 -82 -190z", INK, 0, 0.08),
        path(skull, None, EDGE),
        face(happy, mouth),
        wool(locks, CREAM, EDGE),
        curl(-58, -286, CREAM, 2.2),
        curl(52, -284, CREAM, 2),
        curl(-6, -282, CREAM, 1.8),
        hat(),
    ]


def mayor(arms, tilt=0, happy=False, mouth=0):
    legs = both(rect(-48, -52, 38, 52, BARK, 16, EDGE), line("M-29 -1v-12", INK, 4))
    return [
        ground_shadow(96, 15),
        legs,
        arm(arms[0]),
        at(0, 0, arm(arms[1]), flip=True),
        coat(),
        at(0, -160, at(0, 160, head(happy, mouth)), rotate=tilt),
    ]


def confetti():
    return [
        star(-140, -350, 18, BUTTER, 3.5, -12),
        star(146, -330, 14, ROSE, 3.5, 15),
        heart(-104, -410, 2, CORAL, 1.7),
        sparkle(122, -400, 2.6, MINT),
        sparkle(-140, -84, 2.2, BUTTER),
        sparkle(142, -90, 1.8),
    ]


if __name__ == "__main__":
    poses = {
        "neutral": mayor((28, 28)),
        "talking": mayor((28, 88), -3, mouth=26),
        "cheering": [confetti(), mayor((108, 108), 2, True, 34)],
    }
    for name, parts in poses.items():
        save("Guide/maple-" + name, BOX, at(0, SOLES, parts, scale=1.1))
