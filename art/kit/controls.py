"""Buttons, plates, panels and hints, all drawn around the origin.

A button has a white ring, a glossy face and a white symbol. Green goes on; pink does the rest.
"""

from art.kit import shapes
from art.kit.palette import BLUSH, GOLD, GREEN, PINK, RED, SKIN, WHITE, darken, lighten, outline
from art.kit.svg import (
    box,
    circle,
    erase,
    flip,
    glow,
    group,
    line,
    linear,
    oval,
    path,
    place,
    polygon,
    radial,
    rect,
    shadow,
    turn,
)


def _solid(shape, rounding=9):
    return path(shape, WHITE, WHITE, rounding)


def _cut(drawing, hole):
    return erase(drawing, path(hole, WHITE))


_ARROW = _solid(polygon([(-22, -7), (0, -7), (0, -21), (24, 0), (0, 21), (0, 7), (-22, 7)]))
_PLAY = _solid(polygon([(-12, -21), (23, 0), (-12, 21)]), 11)
_HOUSE = polygon([(0, -25), (26, -1), (18, -1), (18, 21), (-18, 21), (-18, -1), (-26, -1)])
_TOOTH = rect(-6.5, -30, 13, 60, WHITE, radius=4)
_TURN_BACK = line("M-17,-13 A22,22 0 1 1 -20,10", WHITE, 10)

# White symbols for a button of radius 50.
SYMBOLS = {
    "play": _PLAY,
    "right": _PLAY,
    "left": flip(_PLAY),
    "up": turn(_PLAY, -90),
    "down": turn(_PLAY, 90),
    "next": _ARROW,
    "back": flip(_ARROW),
    "home": _cut(_solid(_HOUSE, 7), box(-6.5, 4, 13, 30, 6)),
    "tick": line("M-20,2 L-6,17 L21,-15", WHITE, 13),
    "close": line("M-16,-16 L16,16 M16,-16 L-16,16", WHITE, 13),
    "reset": _TURN_BACK + _solid(polygon([(-26, -24), (-26, -4), (-6, -5)]), 5),
    "gear": _cut(
        circle(0, 0, 22, WHITE) + group(turn(_TOOTH, angle) for angle in (0, 45, 90, 135)),
        oval(0, 0, 10),
    ),
    "camera": _cut(
        rect(-28, -15, 56, 38, WHITE, radius=8) + rect(-12, -24, 24, 16, WHITE, radius=5),
        oval(0, 3, 14),
    )
    + circle(0, 3, 8.5, WHITE),
    "music": line("M-9,15 V-18 M19,10 V-23", WHITE, 6)
    + _solid(polygon([(-9, -19), (19, -25), (19, -16), (-9, -10)]), 6)
    + path(oval(-17, 16, 11, 9) + oval(11, 11, 11, 9), WHITE),
    "sound": _solid(polygon([(-25, -7), (-15, -7), (-2, -19), (-2, 19), (-15, 7), (-25, 7)]), 7)
    + line("M10,-9 Q16,0 10,9 M19,-18 Q32,0 19,18", WHITE, 5.5),
    "share": line("M14,-17 L-16,0 L14,17", WHITE, 6)
    + path(oval(14, -17, 10) + oval(-16, 0, 10) + oval(14, 17, 10), WHITE),
    "heart": place(path(shapes.HEART, WHITE), 0, 2, 0.54),
    "star": path(shapes.star_outline(30), WHITE),
}
_GOES_ON = ("play", "next", "tick")


def button(symbol, diameter=72, colour=None, crossed=False):
    """A round button that fits, with its shadow, in a square of side `diameter`.

    `symbol` is a key of SYMBOLS, or a drawing for a button of radius 50. `crossed` shows it off.
    """
    colour = colour or (GREEN if symbol in _GOES_ON else PINK)
    ring = circle(0, 0, 53, linear(WHITE, WHITE, lighten(colour, 0.72)), darken(colour, 0.22), 2)
    depth = linear(lighten(colour, 0.3), colour, darken(colour, 0.16))
    bounce = radial((lighten(colour, 0.55), 0.8), (colour, 0), centre=(0.5, 1), radius=0.45)
    face = circle(0, 0, 45, depth) + circle(0, 0, 45, bounce, darken(colour, 0.26), 1.8)
    gloss = "M-38,-10 C-35,-50 35,-50 38,-10 C20,-20 -20,-20 -38,-10 Z"
    face += path(gloss, linear((WHITE, 0.62), (WHITE, 0.1)))
    mark = shadow(SYMBOLS.get(symbol, symbol), 0, 2.5, 1.2, darken(colour, 0.45), 0.7)
    if crossed:
        mark += line("M-27,-27 L27,27", WHITE, 12) + line("M-27,-27 L27,27", RED, 7)
    return place(
        shadow(ring, 0, 2.5, 1.6, opacity=0.4) + face + mark, 0, -diameter / 70, diameter / 117
    )


def plate(diameter, colour=PINK, selected=False):
    """A round dish for a tool or an item to lie on. It fits a square of side `diameter`."""
    radius = diameter / 2 - 5
    rim = GOLD if selected else lighten(colour, 0.35)
    dish = radial((0, WHITE), (0.65, lighten(colour, 0.93)), (1, lighten(colour, 0.7)))
    ring = shadow(shapes.form(oval(0, -1, radius), rim, 1.5), 0, 2, 1.6)
    return ring + circle(0, -1, radius - max(3, diameter * 0.04), dish, WHITE, 1.6)


def panel(width, height, colour=PINK, radius=26):
    """A framed board with a stitched edge. It fits `width` by `height` with its shadow."""

    def inset(by):
        size = (width - 2 * by, height - 2 * by)
        return box(by - width / 2, by - height / 2 - 1.5, *size, max(radius + 6 - by, 2))

    frame = shadow(shapes.form(inset(6), colour), 0, 2.5, 2)
    board = path(inset(13), linear(WHITE, lighten(colour, 0.8)), darken(colour, 0.12), 1.2)
    stitches = line(inset(19), lighten(colour, 0.45), 1.6, stroke_dasharray="6 6")
    return frame + line(inset(9), WHITE, 1.5, opacity=0.55) + board + stitches


def socket(diameter, colour=PINK):
    """A seat for a button, so that nothing shows through the button when it is dimmed."""
    return circle(0, -diameter / 70, diameter / 2, WHITE, darken(colour, 0.2), 1.6)


def hint_hand(height=110):
    """A hand whose raised finger touches the origin."""
    hand = (
        "M-9,8 C-9,-4 9,-4 9,8 L10,36 C14,28 26,30 27,40 C32,33 43,36 43,46 C49,41 58,45 58,55 "
        "C59,72 56,84 48,96 L6,98 C-4,88 -16,76 -28,58 C-34,47 -22,40 -14,49 L-8,57 Z"
    )
    creases = line("M10,36 L10.5,52 M27,40 V54 M43,46 V57 M-8,57 Q-4,64 -3,70", outline(SKIN), 1.8)
    nail = shapes.form(box(-5, 3, 10, 13, 5), lighten(PINK, 0.3), 1)
    cuff = shapes.form("M1,92 L52,90 L55,104 " + shapes.scallops(55, -1, 104, 4, 7) + "Z", PINK)
    drawing = shapes.glossy(hand, SKIN, 2.2, 3) + creases + nail + cuff
    drawing += group(shapes.pearl(x, 93 - x * 0.04, 4.6) for x in range(4, 54, 9))
    return place(shadow(line(hand, WHITE, 7) + drawing, 1, 2, 1.5), scale=height / 115)


def hint_arrow(length, width=56, colour=GOLD):
    """An arrow pointing down, `length` long and `width` across its head."""
    tip, head = length / 2 - 6, width / 2 - 5
    neck = tip - head * 1.35
    half = [(head * 0.25, -tip), (head * 0.45, neck), (head, neck - 3)]
    shape = polygon(half + [(0, tip)] + [(-x, y) for x, y in reversed(half)])
    return shadow(line(shape, WHITE, 8), 0, 1, 1.2) + shapes.glossy(shape, colour, 1.8, 3)


def hint_ring(radius, colour=PINK):
    """A glowing ring that says "touch here"."""
    band = radius * 0.84
    ring = circle(0, 0, band, "none", colour, radius * 0.17)
    return glow(ring, radius * 0.035, BLUSH) + circle(0, 0, band, "none", WHITE, radius * 0.07)
