"""Draws Art/UI: frames, buttons, bars and the other pieces that screens are assembled from."""

from motifs import *

BUTTON_COLOURS = dict(mint=MINT, grey=STONE, butter=BUTTER, rose=ROSE, sky=SKY, coral=CORAL, lilac=LILAC, cream=CREAM)
BASE_DEPTH = 8
HOLLOW = "#ecd3a6"


def piece(name, width, height, *parts, slice=None):
    """Saves parts drawn from the top left corner as a centred sprite. A single `slice` figure serves all sides."""
    borders = (slice,) * 4 if isinstance(slice, int) else slice
    save(f"UI/{name}", centred(width, height), at(-width / 2, -height / 2, parts), slice=borders)


def disc(name, size, *parts):
    save(f"UI/{name}", centred(size, size), parts)


def plate(width, height, fill, radius, inset=0, outline=4, ink=INK):
    """A rounded rectangle whose outline just fills the given size, less `inset` on every side."""
    edge = inset + outline / 2
    return rect(edge, edge, width - 2 * edge, height - 2 * edge, fill, radius, outline, ink=ink)


def panel(name, width, height, fill, radius, *details, outline=4, ink=INK):
    piece(name, width, height, plate(width, height, fill, radius, 0, outline, ink), details, slice=radius + 4)


def capsule(name, width, height, fill, *details, outline=4):
    """A bar with round ends, which stretches sideways only."""
    piece(name, width, height, plate(width, height, fill, (height - outline) / 2, 0, outline), details,
          slice=(height / 2, 0, height / 2, 0))


def glossy(width, height, colour, radius):
    return [plate(width, height, shade(colour), radius), plate(width, height - BASE_DEPTH, colour, radius),
            rect(11, 9, width - 22, 18, WHITE, 9, 0, 0.36)]


def round_button(colour, radius):
    r = radius
    return [circle(0, 3, r, shade(colour)), circle(0, -3, r, colour),
            ellipse(0, -3 - r * 0.58, r * 0.56, r * 0.26, WHITE, 0, 0.36)]


def draw_panels():
    piece("popup-frame", 240, 240, plate(240, 240, WOOD, 44, outline=5), plate(240, 240, CREAM, 30, 18), slice=60)
    piece("title-plaque", 400, 100, glossy(400, 100, CORAL, 28), slice=(36, 34, 36, 40))
    panel("card", 120, 120, PAPER, 24)
    panel("card-cream", 120, 120, CREAM, 24)
    panel("inset-panel", 120, 120, HOLLOW, 22, rect(2, 8, 116, 110, PAPER, 20, 0), outline=0)
    panel("list-row", 160, 100, PAPER, 22, line("M22 9H138", WHITE, 4, 0.45))
    panel("list-row-selected", 160, 100, light(BUTTER), 22, line("M22 9H138", WHITE, 4, 0.6))
    piece("picture-well", 200, 200, rect(2, 2, 196, 196, "#d6ecf6", 18, 0),
          path("M2 144q0 -14 14 -14H184q14 0 14 14V180q0 18 -18 18H20q-18 0 -18 -18z", GRASS, 0),
          plate(200, 200, None, 18, outline=3), slice=(24, 24, 24, 74))
    for name, fill in (("item-slot", CREAM), ("item-slot-selected", light(BUTTER))):
        panel(name, 120, 120, mix(fill, WOOD, 0.25), 22, rect(4, 11, 112, 105, fill, 19, 0), plate(120, 120, None, 22))
    panel("toast", 200, 80, "#6b4340", 30, plate(200, 80, None, 24, 7, 2, "#a5807a"))
    tail = path("M2 34H84V126H2L28 80z", shade(CORAL))
    piece("unlock-banner", 520, 130, tail, at(520, 0, tail, flip=True),
          path("M54 104L84 126V104zM466 104L436 126V104z", INK),
          rect(52, 2, 416, 104, CORAL, 14), rect(64, 10, 392, 16, WHITE, 8, 0, 0.36), line("M68 94H452", BUTTER, 4),
          slice=(96, 0, 96, 0))
    panel("speech-bubble", 120, 100, WHITE, 28)
    piece("speech-tail", 44, 32, path("M2 0H42V6H39L22 29L5 6H2z", WHITE, 0), line("M2 6H5L22 29L39 6H42", INK, 4))
    piece("divider", 60, 4, rect(0, 0, 60, 4, HOLLOW, 2, 0), slice=(4, 0, 4, 0))


def draw_buttons():
    for name, colour in BUTTON_COLOURS.items():
        piece(f"button-{name}", 160, 92, glossy(160, 92, colour, 22), slice=(28, 28, 28, 34))
        disc(f"round-button-{name}", 104, round_button(colour, 46))
    disc("close-button", 92, round_button(CORAL, 40), line("M-14 -17L14 11M14 -17L-14 11", WHITE, 9))
    disc("menu-button", 120, circle(0, 3, 54, shade(WOOD)), circle(0, -3, 54, WOOD), circle(0, -3, 45, CREAM, 3))
    for suffix, fill in (("", PAPER), ("-selected", CREAM)):
        piece(f"side-tab{suffix}", 240, 106, path("M240 2H28Q2 2 2 28V78Q2 104 28 104H240", fill),
              slice=(32, 32, 8, 32))
    for suffix, fill in (("", HOLLOW), ("-selected", BUTTER)):
        piece(f"top-tab{suffix}", 200, 80, path("M2 78V28Q2 2 28 2H172Q198 2 198 28V78z", fill),
              rect(14, 9, 172, 14, WHITE, 7, 0, 0.36), slice=(32, 32, 32, 8))


def draw_labels():
    capsule("counter-pill", 200, 60, CREAM)
    panel("price-tag", 76, 36, CREAM, 12, outline=3)
    disc("red-dot", 30, circle(0, 0, 13, RED, 3), shine("M-7 -3q1 -4 5 -5", 2.5))
    capsule("badge", 80, 40, CORAL, rect(14, 6, 52, 8, WHITE, 4, 0, 0.36), outline=3)
    capsule("badge-butter", 80, 40, BUTTER, rect(14, 6, 52, 8, WHITE, 4, 0, 0.45), outline=3)
    disc("badge-burst", 100, polygon(star_points(47, 38, 12), BUTTER), circle(0, 0, 31, light(BUTTER), 0))


def draw_shelf():
    piece("shelf-back", 300, 170, plate(300, 170, WOOD, 28), plate(300, 170, BARK, 16, 17, 3),
          line("M34 26H266", INK, 9, 0.14), slice=42)
    capsule("shelf-plank", 300, 30, PLANK, line("M18 9H282", light(PLANK), 3))


def draw_controls():
    capsule("bar-track", 120, 32, CREAM)
    for name, colour in BUTTON_COLOURS.items():
        if name != "cream":
            capsule(f"bar-fill-{name}", 108, 20, colour, line("M10 6H98", WHITE, 4, 0.4), outline=0)
    capsule("slider-track", 120, 28, HOLLOW)
    capsule("slider-fill", 120, 28, MINT, line("M14 10H106", WHITE, 4, 0.4))
    disc("slider-knob", 60, round_button(BUTTER, 24))
    capsule("toggle-off", 112, 56, STONE)
    capsule("toggle-on", 112, 56, MINT)
    disc("toggle-knob", 48, circle(0, 0, 21, CREAM), shine("M-12 -4q2 -8 10 -9"))
    panel("checkbox", 56, 56, WHITE, 14)
    disc("checkbox-tick", 56, tube("M-16 0L-5 12L18 -16", MINT, 8, 3))
    # Where a tick will go once a piece is had: a pressed-in dot with the tick's shape faintly in it.
    disc("check-open", 56, circle(0, 0, 20, mix(CREAM, WOOD, 0.18), 3, ink=mix(WOOD, CREAM, 0.35)),
         line("M-9 1L-3 7L10 -8", mix(CREAM, WOOD, 0.45), 5))
    piece("dropdown", 240, 72, plate(240, 72, WHITE, 20), path("M176 2H218q20 0 20 20V50q0 20 -20 20H176z", BUTTER),
          slice=(24, 24, 68, 24))
    disc("dropdown-arrow", 32, path("M-12 -6H12L0 9z", INK))
    panel("dropdown-list", 120, 120, WHITE, 20)
    piece("scroll-track", 18, 80, plate(18, 80, HOLLOW, 9, outline=0), slice=(0, 10, 0, 10))
    piece("scroll-thumb", 18, 80, plate(18, 80, WOOD, 7.5, outline=3), slice=(0, 10, 0, 10))


def draw_plain_shapes():
    panel("white-rounded", 64, 64, WHITE, 20, outline=0)
    capsule("white-pill", 80, 40, WHITE, outline=0)
    piece("white-square", 16, 16, rect(0, 0, 16, 16, WHITE, 0, 0), slice=4)
    disc("white-circle", 128, circle(0, 0, 64, WHITE, 0))
    disc("white-ring", 128, circle(0, 0, 56, None, 16, ink=WHITE))


def draw_pointers():
    disc("highlight-ring", 200, circle(0, 0, 86, None, 26, 0.35, BUTTER), circle(0, 0, 86, None, 14, ink=BUTTER),
         circle(0, 0, 86, None, 5, ink=WHITE))
    piece("highlight-frame", 120, 120, plate(120, 120, None, 28, 0, 12, BUTTER), plate(120, 120, None, 28, 4, 4, WHITE),
          slice=40)
    rays = "".join("M0 0L{} {}L{} {}z".format(*map(num, polar(256, a - 8) + polar(256, a + 8))) for a in range(0, 360,
                                                                                                               30))
    disc("sunburst", 512, fade("rays", WHITE, [(0, 0.95), (130, 0.6), (252, 0)]), path(rays, "url(#rays)", 0))
    # The pivot is the fingertip, so placing the hand points it.
    save("UI/tutorial-hand", (-44, -4, 108, 140),
         path("M-12 72V12C-12 -4 12 -4 12 12V46C14 36 28 37 29 50C32 42 44 43 45 55C50 49 60 52 60 62V82"
              "Q60 104 44 114H2Q-14 106 -37 76C-46 62 -30 52 -20 63z", WHITE),
         line("M12 46V62M29 50V64M45 55V66"), line("M52 80Q52 98 40 106", PAPER, 6), rect(-6, 110, 58, 22, CORAL, 9))
    piece("tutorial-arrow", 100, 116, path("M32 3H68Q72 3 72 8V54H96L50 113L4 54H28V8Q28 3 32 3z", BUTTER, 5),
          shine("M38 14V56", 6))


if __name__ == "__main__":
    draw_panels()
    draw_buttons()
    draw_labels()
    draw_shelf()
    draw_controls()
    draw_plain_shapes()
    draw_pointers()
