"""Reads the pen's shapes back as lists of points, to measure drawings and to fit patterns inside outlines."""

import math
import re
from xml.etree import ElementTree

import pen

STEPS = 16
ARGUMENTS = dict(m=2, l=2, h=1, v=1, q=4, c=6, a=7, z=0)
NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"


def parse(*parts):
    """The parts as one XML group."""
    return ElementTree.fromstring(pen.at(0, 0, *parts))


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]


def _arc(start, end, rx, ry, large, sweep):
    half = complex((start - end).real / rx, (start - end).imag / ry) / 2
    if abs(half) > 1:
        rx, ry, half = rx * abs(half), ry * abs(half), half / abs(half)
    centre = half * 1j * math.sqrt(max(0, 1 / abs(half) ** 2 - 1)) * (1 if large == sweep else -1)
    first, last = (math.atan2(p.imag, p.real) for p in (half - centre, -half - centre))
    turn = (last - first) % math.tau - (0 if sweep else math.tau)
    angles = (first + turn * i / (3 * STEPS) for i in range(1, 3 * STEPS + 1))
    return [(start + end) / 2 + complex((centre.real + math.cos(a)) * rx, (centre.imag + math.sin(a)) * ry)
            for a in angles]


def _path_points(data):
    found, here, start = [], 0j, 0j
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        kind, numbers = letter.lower(), [float(n) for n in re.findall(NUMBER, text)]
        if kind == "z":
            here = start
            continue
        for i in range(0, len(numbers), ARGUMENTS[kind]):
            n, base = numbers[i:i + ARGUMENTS[kind]], here if letter == kind else 0j
            if kind == "h":
                found.append(complex(base.real + n[0], here.imag))
            elif kind == "v":
                found.append(complex(here.real, base.imag + n[0]))
            elif kind == "a":
                found += _arc(here, base + complex(n[5], n[6]), n[0], n[1], n[3], n[4])
            elif kind in "ml":
                found.append(base + complex(*n))
            else:
                controls = [here] + [base + complex(x, y) for x, y in zip(n[::2], n[1::2])]
                found += [_bezier(controls, step / STEPS) for step in range(1, STEPS + 1)]
            here = found[-1]
            if kind == "m" and i == 0:
                start = here
    return [(p.real, p.imag) for p in found]


def points(shape):
    """The outline of one XML shape."""
    def get(name):
        return float(shape.get(name, 0))

    if shape.tag == "path":
        return _path_points(shape.get("d"))
    if shape.tag == "rect":
        x, y, width, height = get("x"), get("y"), get("width"), get("height")
        r = min(get("rx"), width / 2, height / 2)
        corners = [(x + width - r, y + height - r), (x + r, y + height - r), (x + r, y + r), (x + width - r, y + r)]
        return [polar(r, 90 * i + step, *corner) for i, corner in enumerate(corners) for step in range(0, 91, 15)]
    rx, ry = get("rx") or get("r"), get("ry") or get("r")
    return [(get("cx") + rx * x, get("cy") + ry * y) for x, y in (polar(1, a) for a in range(0, 360, 6))]


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y); 0 degrees is to the right and -90 is up."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def _move(transform, x, y):
    for kind, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        n = [float(value) for value in text.split()]
        if kind == "translate":
            x, y = x + n[0], y + n[1]
        elif kind == "scale":
            x, y = x * n[0], y * n[1]
        else:
            x, y = polar(math.hypot(x, y), math.degrees(math.atan2(y, x)) + n[0])
    return x, y


def walk(element, transform=""):
    """Every element under `element`, with the transform of the groups around it."""
    for child in element:
        yield child, transform
        yield from walk(child, f"{transform} {child.get('transform', '')}".strip())


def extent(contour):
    """(left, top, right, bottom)."""
    xs, ys = zip(*contour)
    return min(xs), min(ys), max(xs), max(ys)


def box(*parts):
    """The whole-numbered (left, top, width, height) that holds the parts and their strokes."""
    corners = []
    for shape, transform in walk(parse(*parts)):
        if shape.tag in ("path", "rect", "circle", "ellipse"):
            left, top, right, bottom = extent(_move(transform, *p) for p in points(shape))
            margin = math.dist(_move(transform, 0, 0), _move(transform, float(shape.get("stroke-width", 0)) / 2, 0)) + 1
            corners += [(left - margin, top - margin), (right + margin, bottom + margin)]
    left, top, right, bottom = extent(corners)
    return math.floor(left), math.floor(top), math.ceil(right) - math.floor(left), math.ceil(bottom) - math.floor(top)


def crossings(contour, y):
    """From left to right, each x at which the contour crosses height y, which is held inside it."""
    _, top, _, bottom = extent(contour)
    y = min(max(y, top + 0.01), bottom - 0.01)
    edges = zip(contour, contour[1:] + contour[:1])
    return sorted(ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in edges if (ay <= y) != (by <= y))


def span(contour, y):
    """The leftmost and rightmost x of the contour at height y."""
    xs = crossings(contour, y)
    return xs[0], xs[-1]


def rows(contour, top=-math.inf, bottom=math.inf):
    """(y, left, right) at each corner of the contour between two heights: enough to follow both its sides."""
    _, highest, _, lowest = extent(contour)
    heights = sorted({round(min(max(y, top, highest), bottom, lowest), 1) for _, y in contour})
    return [(y, *span(contour, y)) for y in heights]
