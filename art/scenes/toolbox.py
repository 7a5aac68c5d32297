"""The language chooser's popup and flags, and the loading overlay."""

from art.kit import controls, shapes
from art.kit.assets import backdrop, picture
from art.kit.palette import BLUSH, GOLD, LAVENDER, LILAC, PINK, PLUM, RAINBOW, WHITE, darken
from art.kit.svg import (
    box,
    circle,
    clip,
    group,
    line,
    linear,
    narrow,
    path,
    place,
    polar,
    rect,
    shadow,
    turn,
)

# Flags keep their own colours. They are drawn 120 by 80 around the origin.
RED, BLUE, YELLOW, GREEN, BLACK = "#e5303f", "#2750ad", "#ffd23a", "#1f9a55", "#2b2230"


def _stripes(*colours):
    height = 80 / len(colours)
    return group(rect(-60, -40 + i * height, 120, 80, c) for i, c in enumerate(colours))


def _star(x, y, radius, colour, rotate=0):
    return place(path(shapes.star_outline(radius, 5, 0.42, 0), colour), x, y, rotate=rotate)


def _china():
    small = ((-18, -30), (-10, -21), (-10, -10), (-18, -2))
    stars = (_star(x, y, 4, YELLOW, 25 * i + 20) for i, (x, y) in enumerate(small))
    return _stripes(RED) + _star(-37, -17, 12, YELLOW) + group(stars)


def _france():
    return group(rect(-60 + 40 * i, -40, 40, 80, c) for i, c in enumerate((BLUE, WHITE, RED)))


def _korea():
    swirl = path("M-20,0 A20,20 0 0 1 20,0 A10,10 0 0 0 0,0 A10,10 0 0 1 -20,0 Z", RED)
    drawing = _stripes(WHITE) + turn(circle(0, 0, 20, BLUE) + swirl, 34)
    for angle, broken in ((-56, "---"), (56, "x-x"), (124, "xxx"), (236, "-x-")):
        for i, kind in enumerate(broken):
            y = -31 - 5 * i
            bar = f"M-10,{y} h9 m2,0 h9" if kind == "x" else f"M-10,{y} h20"
            drawing += turn(line(bar, BLACK, 3.3, stroke_linecap="butt"), angle)
    return drawing


def _emirates():
    return _stripes(GREEN, WHITE, BLACK) + rect(-60, -40, 32, 80, RED)


def _india():
    spokes = group(turn(line("M0,-11 V11", BLUE, 0.8), angle) for angle in range(0, 180, 15))
    return _stripes("#ff9933", WHITE, GREEN) + circle(0, 0, 11, "none", BLUE, 1.6) + spokes


def _britain():
    saltire, cross = "M-60,-40 L60,40 M60,-40 L-60,40", "M0,-40 V40 M-60,0 H60"
    strokes = ((saltire, WHITE, 15), (saltire, RED, 5), (cross, WHITE, 25), (cross, RED, 15))
    return _stripes(BLUE) + group(line(*stroke) for stroke in strokes)


def _flags():
    """In the order of the chooser's items."""
    return (
        _china(),
        _france(),
        _stripes(BLACK, RED, YELLOW),  # German
        _stripes(RED, YELLOW, YELLOW, RED),  # Spanish
        _stripes(WHITE, BLUE, RED),  # Russian
        _korea(),
        _stripes(WHITE) + circle(0, 0, 23, RED),  # Japanese
        _stripes(RED, WHITE, BLUE),  # Dutch
        _emirates(),  # Arabic
        _india(),
        _britain(),
    )


def _flag_button(flag):
    face = box(-60, -40, 120, 80, 16)
    ring = shadow(rect(-66, -46, 132, 92, WHITE, darken(PINK), radius=21), 0, 2, 1.5)
    gloss = path("M-60,-40 H60 V-14 Q0,-24 -60,-4 Z", linear((WHITE, 0.5), (WHITE, 0.08)))
    return narrow(ring + clip(flag + gloss, face) + line(face, LILAC, 1.5))


def _spinner():
    colours = RAINBOW + (PINK, GOLD)
    return group(
        shapes.heart(*polar(44, i * 45), 8 + i * 1.2, colour, i * 45)
        for i, colour in enumerate(colours)
    )


def assets():
    for index, flag in enumerate(_flags()):
        yield picture(f"Language_{index}", _flag_button(flag), (118, 104))
    yield backdrop("Complete_PopupBg", rect(0, 0, 1024, 768, PLUM, opacity=0.6))
    yield picture("PopUp_Box", controls.panel(680, 480, radius=40), (680, 480))
    yield picture("PopUp_Close", narrow(controls.button("close", 76)), (66, 76))
    sky = rect(0, 0, 1024, 768, linear(LILAC, LAVENDER, BLUSH))
    yield backdrop("Loading_Bgipad", sky + shapes.sparkles((20, 20, 984, 728), 50))
    yield picture("Loading_Loading", _spinner(), (128, 128))
