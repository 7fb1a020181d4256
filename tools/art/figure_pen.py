"""Drawing helpers for hair, wool and figures, and a way to save a drawing in a box that fits it."""

import math
import re
from xml.etree import ElementTree

from pen import BUTTER, CORAL, INK, WHITE, at, circle, ellipse, light, line, path, polygon, puffs, save, shade

GOLD = "#ffc93c"
GINGER = "#f5a45d"
COCOA = "#b07a55"
PLUM = "#9a76c4"
BERRY = "#e2607a"
NAVY = "#5f7fb8"
TEAL = "#54b3ae"
SILVER = "#eeeaf3"
SLATE = "#75677a"

_ARGUMENT_COUNTS = dict(M=2, L=2, H=1, V=1, Q=4, C=6, Z=0)


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def trace(data, steps=16):
    """Points along path data made of moves, lines and Bezier curves."""
    points, here, start = [], (0, 0), (0, 0)
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        command, values = letter.upper(), [float(v) for v in re.findall(r"-?\d*\.?\d+", text)]
        count = _ARGUMENT_COUNTS[command]
        if not count:
            here = start
            continue
        for first in range(0, len(values), count):
            group = values[first : first + count]
            dx, dy = here if letter.islower() else (0, 0)
            if command == "H":
                controls = [(group[0] + dx, here[1])]
            elif command == "V":
                controls = [(here[0], group[0] + dy)]
            else:
                controls = [(x + dx, y + dy) for x, y in zip(group[::2], group[1::2])]
            if command == "M" and not first:
                start = controls[0]
                points.append(start)
            else:
                points += [_bezier([here, *controls], i / steps) for i in range(1, steps + 1)]
            here = controls[-1]
    return points


def length(data):
    points = trace(data)
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def along(data, count):
    """`count` evenly spaced (x, y, heading in degrees) along one unbroken path."""
    points = trace(data, 60)
    distances = [0]
    for a, b in zip(points, points[1:]):
        distances.append(distances[-1] + math.dist(a, b))
    stops = []
    for step in range(count):
        wanted = distances[-1] * step / (count - 1) - 1e-6
        i = next(i for i in range(1, len(points)) if distances[i] >= wanted)
        (ax, ay), (bx, by) = points[i - 1], points[i]
        stops.append((bx, by, math.degrees(math.atan2(by - ay, bx - ax))))
    return stops


def _transformed(point, transform):
    x, y = point
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = [float(v) for v in text.split()]
        if name == "translate":
            x, y = x + values[0], y + values[1]
        elif name == "scale":
            x, y = x * values[0], y * values[1]
        else:
            sin, cos = math.sin(math.radians(values[0])), math.cos(math.radians(values[0]))
            x, y = x * cos - y * sin, x * sin + y * cos
    return x, y


def _extent(node):
    """Points that enclose an element, stroke included."""

    def number(name):
        return float(node.get(name, 0))

    if node.tag == "g":
        return [_transformed(p, node.get("transform", "")) for child in node for p in _extent(child)]
    if node.tag == "path":
        points = trace(node.get("d"), 8)
    elif node.tag == "rect":
        points = [
            (number("x") + i * number("width"), number("y") + j * number("height")) for i in (0, 1) for j in (0, 1)
        ]
    else:
        points = ring(number("cx"), number("cy"), number("r") or number("rx"), number("r") or number("ry"), 24)
    half = number("stroke-width") / 2
    return [p for x, y in points for p in ring(x, y, half, half, 8)] if half else points


def bounds(*parts):
    """The (left, top, width, height) that holds the parts with a unit to spare."""
    xs, ys = zip(*_extent(ElementTree.fromstring(at(0, 0, *parts))))
    left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
    return left, top, math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top


def save_fitted(name, *parts):
    save(name, bounds(*parts), *parts)


def save_centred(name, *parts):
    """Saves a picture for the interface, with its pivot in the middle."""
    left, top, width, height = bounds(*parts)
    save(name, (-width / 2, -height / 2, width, height), at(-left - width / 2, -top - height / 2, *parts))


def ring(x, y, rx, ry, count, start=0, end=None):
    """Points round an ellipse, or along its arc from `start` to `end` degrees (0 is right, 90 is down)."""
    step = 360 / count if end is None else (end - start) / (count - 1)
    angles = [math.radians(start + step * i) for i in range(count)]
    return [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]


def sized(points, radius):
    return [(x, y, radius) for x, y, *_ in points]


def both(*parts):
    """The parts and their mirror image."""
    return [parts, at(0, 0, *parts, flip=True)]


def narrowed(factor, *parts):
    """The parts squeezed towards x = 0, as a thing looks when it turns away."""
    return f'<g transform="scale({factor} 1)">\n{at(0, 0, *parts)}\n</g>'


def wool(circles, colour, outline=3, ink=INK):
    """A cloud of circles, lit from the upper left."""
    lit = [circle(x - r * 0.08, y - r * 0.13, r * 0.85, colour, 0) for x, y, r in circles]
    return [puffs(circles, shade(colour) if ink == INK else ink, outline, ink), lit]


def pompom(x, y, radius, colour, outline=2.6):
    return wool(
        sized(ring(x, y, radius * 0.62, radius * 0.62, 8), radius * 0.4) + [(x, y, radius * 0.75)], colour, outline
    )


def shine(data, width=3):
    return line(data, WHITE, width, 0.75)


def strands(data, colour, width=2):
    return line(data, shade(colour), width)


def curl(x, y, colour, size=1):
    return at(x, y, strands("M-4 2C-5 -5 5 -5 4 1C3 4 -1 3 0 0", colour, 1.8 / size**0.5), scale=size)


def rope(data, colour, width, outline=3):
    """A thick stroke with an outline."""
    return [line(data, INK, width + outline * 2), line(data, colour, width)]


def braid(data, colour, links, width, end_width=None):
    """A plait that follows a path; each link overlaps the next one."""
    parts = []
    for i, (x, y, heading) in enumerate(along(data, links)):
        w = width + ((end_width or width) - width) * i / (links - 1)
        lobes = [
            at(side * w * 0.1, side * w * 0.22, ellipse(0, 0, w * 0.48, w * 0.29, fill, 2), rotate=-side * 35)
            for side, fill in ((1, colour), (-1, light(colour)))
        ]
        parts.insert(0, at(x, y, lobes, rotate=heading))
    return parts


def tassel(x, y, colour, rotate=0):
    return at(x, y, path("M0 -2Q-9 5 -5 12L-1 9L1 13Q10 6 0 -2z", colour, 2.4), rotate=rotate)


def bow(x, y, colour=CORAL, size=1, rotate=0):
    loop = path("M0 0Q-12 -11 -12 0Q-12 10 0 0z", colour, 2.2)
    return at(x, y, both(loop), circle(0, 0, 3, light(colour), 2.2), scale=size, rotate=rotate)


def flower(x, y, size=1, colour=WHITE, heart=BUTTER):
    petals = puffs(sized(ring(0, 0, 4.6, 4.6, 5, -90), 3.2), colour, 1.6)
    return at(x, y, petals, circle(0, 0, 2.7, heart, 0), scale=size)


def star(x, y, radius, colour=BUTTER, outline=2.4, rotate=0):
    tips, dips = ring(0, 0, radius, radius, 5, -90), ring(0, 0, radius * 0.52, radius * 0.52, 5, -54)
    return at(x, y, polygon([p for pair in zip(tips, dips) for p in pair], colour, outline), rotate=rotate)


def sparkle(x, y, size=1, colour=WHITE, outline=1.4):
    return at(x, y, path("M0 -7Q1 -1 6 0Q1 1 0 7Q-1 1 -6 0Q-1 -1 0 -7z", colour, outline), scale=size)


def heart(x, y, size=1, colour=CORAL, outline=2):
    return at(x, y, path("M0 7C-13 -2 -5 -11 0 -4C5 -11 13 -2 0 7z", colour, outline), scale=size)


def crown(x, y, size=1, rotate=0, colour=GOLD):
    return at(
        x,
        y,
        path("M-11 0L-14 -14L-6 -8L0 -17L6 -8L14 -14L11 0Q0 3 -11 0z", colour, 2.4),
        circle(0, -4, 2.4, BERRY, 0),
        [circle(px, py, 2, WHITE, 1.5) for px, py in ((-14, -14), (0, -17), (14, -14))],
        scale=size,
        rotate=rotate,
    )


def pearls(data, count, radius=2.5, colour=WHITE):
    return [circle(x, y, radius, colour, 1.3) for x, y, _ in along(data, count)]
