"""The palette and drawing helpers shared by the scripts that draw content/Art.

Every helper returns SVG text, so a drawing is a list of calls. Coordinates are SVG units (y grows downward) and the
origin is the sprite's pivot. The game's rasteriser has no text, `use`, clipping or filters.
"""

from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "content" / "Art"

INK = "#5a3232"
CREAM = "#fff6e3"
PAPER = "#f6e2bd"
WOOD = "#c08a55"
BARK = "#9c6a3f"
GRASS = "#acd67e"
LEAF = "#79b85f"
PATH = "#efd8a8"
CORAL = "#f2836b"
ROSE = "#f4a7b9"
BUTTER = "#ffd35c"
MINT = "#7fd1b9"
SKY = "#8ecae6"
LILAC = "#b9a2e3"
GLASS = "#cdeaf5"
STONE = "#d9cdc4"
WHITE = "#ffffff"


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shade(colour):
    return mix(colour, INK, 0.22)


def light(colour):
    return mix(colour, WHITE, 0.4)


def num(value):
    """A number with no needless digits."""
    return f"{round(value, 2) + 0:g}"


def _shape(tag, geometry, fill, outline, opacity, ink):
    attributes = [f'{name}="{value if isinstance(value, str) else num(value)}"' for name, value in geometry.items()]
    attributes.append(f'fill="{fill or "none"}"')
    if outline:
        attributes.append(f'stroke="{ink}" stroke-width="{num(outline)}"')
    if opacity != 1:
        attributes.append(f'opacity="{num(opacity)}"')
    return f"<{tag} {' '.join(attributes)}/>"


def rect(x, y, width, height, fill, radius=0, outline=4, opacity=1, ink=INK):
    return _shape("rect", dict(x=x, y=y, width=width, height=height, rx=radius), fill, outline, opacity, ink)


def circle(x, y, radius, fill, outline=4, opacity=1, ink=INK):
    return _shape("circle", dict(cx=x, cy=y, r=radius), fill, outline, opacity, ink)


def ellipse(x, y, rx, ry, fill, outline=4, opacity=1, ink=INK):
    return _shape("ellipse", dict(cx=x, cy=y, rx=rx, ry=ry), fill, outline, opacity, ink)


def path(data, fill, outline=4, opacity=1, ink=INK):
    return _shape("path", dict(d=data), fill, outline, opacity, ink)


def polygon(points, fill, outline=4, opacity=1, ink=INK):
    return path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "z", fill, outline, opacity, ink)


def line(data, colour=INK, width=3, opacity=1):
    """An open stroke."""
    return path(data, None, width, opacity, colour)


def puffs(circles, fill, outline=3, ink=INK):
    """Circles (x, y, radius) merged into one cloud with a single outline."""
    return [circle(x, y, r + outline, ink, 0) for x, y, r in circles] + [circle(x, y, r, fill, 0) for x, y, r in circles]


def ground_shadow(rx, ry, x=0, y=0):
    return ellipse(x, y, rx, ry, INK, 0, 0.16)


def _flatten(parts):
    for part in parts:
        if isinstance(part, str):
            yield part
        elif part:
            yield from _flatten(part)


def at(x, y, *parts, scale=1, rotate=0, flip=False):
    """Parts moved, turned and scaled as a group."""
    steps = [f"translate({num(x)} {num(y)})"]
    if rotate:
        steps.append(f"rotate({num(rotate)})")
    if scale != 1 or flip:
        steps.append(f"scale({num(-scale if flip else scale)} {num(scale)})")
    return "\n".join([f'<g transform="{" ".join(steps)}">', *_flatten(parts), "</g>"])


def save(name, box, *parts, slice=None):
    """Writes content/Art/<name>.svg. `box` is (left, top, width, height); `slice` is (left, top, right, bottom)."""
    sliced = f' data-slice="{" ".join(map(num, slice))}"' if slice else ""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(box[2])}" height="{num(box[3])}" '
            f'viewBox="{" ".join(map(num, box))}"{sliced}>')
    body = ['<g stroke-linejoin="round" stroke-linecap="round">', *_flatten(parts), "</g>"]
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join([head, *body, "</svg>", ""]))
