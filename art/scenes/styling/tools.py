"""The tools, their buttons, and the ornaments with the panel that offers them."""

from art.kit import controls, shapes, toiletries
from art.kit.assets import Layer, picture, same_size
from art.kit.palette import (
    BLUE,
    GOLD,
    LEMON,
    LILAC,
    PINK,
    PLUM,
    PURPLE,
    ROSE,
    SKY,
    TEAL,
    darken,
    lighten,
    outline,
)
from art.kit.svg import (
    box,
    circle,
    ellipse,
    game,
    group,
    line,
    mirror,
    narrow,
    place,
    polar,
    shadow,
)
from art.kit.scenery import butterfly

_BUTTON = (150, 150)
_ICON_LEVELS = (624, 480, 324, 180)


def _round_brush():
    def bristle(x, y):
        return line([(x * 0.45, y), (x, y - 2)], PLUM, 2) + circle(x, y - 2, 2.8, ROSE, PLUM, 0.8)

    grip = "M-9,6 H9 C9,34 17,62 15,90 C13,112 -13,112 -15,90 C-17,62 -9,34 -9,6 Z"
    barrel = shapes.form(box(-20, -104, 40, 108, 14), GOLD, 1.8, shapes.rounded)
    rows = (
        bristle(x, y + 5 * (abs(x) == 22))
        for y in range(-92, -6, 12)
        for x in (-37, 37, -22, 22, -7, 7)
    )
    collar = shapes.form(box(-14, 2, 28, 12, 5), LILAC, 1.5, shapes.rounded)
    return group(shapes.glossy(grip, PURPLE, 1.8, 3), barrel, rows, collar, shapes.star(0, 86, 9))


def _hairpin():
    """Its two prongs point down."""
    prong = [(3, -40), (10, -24), (10, -4), (14, 8), (9, 20), (14, 32), (9, 44), (10, 74)]
    wire = mirror(line(prong, outline(GOLD), 7.5) + line(prong, GOLD, 4.6))
    wire += mirror(line(prong[1:], lighten(GOLD, 0.7), 1.4))
    petals = (shapes.pearl(*polar(20, angle, (0, -52)), 10.5) for angle in range(0, 360, 60))
    return group(wire, petals, shapes.gem(0, -52, 14, PINK))


def roller(width, height, colour=PINK):
    """An upright hair roller."""
    half, top = width / 2, -height / 2
    drawing = shapes.form(box(-half + 3, top, width - 6, height, 6), colour, 1.6, shapes.rounded)
    for y in range(round(top + 17), round(-top - 10), 14):
        for share, squeeze in ((-0.55, 0.7), (0, 1), (0.55, 0.7)):
            drawing += ellipse(share * half, y, width * 0.08 * squeeze, 4, darken(colour, 0.3))
    for end in (top - 2, -top - 9):
        rim = box(-half, end, width, 11, 5.5)
        drawing += shapes.form(rim, lighten(colour, 0.45), 1.5, shapes.rounded)
    return drawing


def _blossoms():
    leaves = shapes.leaf(-6, 6, 44, rotate=-118) + shapes.leaf(4, 0, 44, rotate=48)
    small = shapes.flower(24, 22, 16, "#fff0f6", rotate=20)
    return leaves + small + shapes.flower(-2, -2, 33, PINK) + shapes.pearl(-2, -2, 7, LEMON)


def _jewelled_star():
    pearls = (shapes.pearl(*polar(41, angle), 9) for angle in range(36, 360, 72))
    return group(pearls, shapes.star(0, 0, 60, LEMON), shapes.gem(0, 0, 21, TEAL))


def _satin_bow():
    return shapes.bow(0, -7, 42, PURPLE) + shapes.heart(0, -7, 12, ROSE)


def _button(tool, colour):
    return controls.plate(_BUTTON[0], colour) + shadow(tool, 1, 2, 1.5)


def _buttons():
    ornaments = place(_satin_bow(), 14, 22, 0.84, 14) + place(_blossoms(), -18, -20, 0.9)
    rollers = place(roller(40, 84, BLUE), -20, -4, 1, -14) + place(roller(44, 92), 18, 4, 1, 18)
    faces = (
        (place(toiletries.comb(), 4, 0, 0.58, 38), PINK),
        (place(_hairpin(), 0, 0, 0.76, 32), TEAL),
        (place(_round_brush(), 0, 0, 0.56, 38), PURPLE),
        (ornaments, GOLD),
        (rollers, PINK),
    )
    for number, (tool, colour) in enumerate(faces, 1):
        yield picture(f"HairButton{number}", _button(tool, colour), _BUTTON)


def _held(name, tool, x, y, rotate):
    """A tool in the hand, moved by x, y so that its working part is at the finger."""
    return picture(name, narrow(shadow(place(tool, x, y, 1, rotate), 3, 6, 4)))


def _panel():
    dishes = (place(controls.plate(112, SKY), *game(922, level)) for level in _ICON_LEVELS)
    board = place(controls.panel(160, 584, LILAC), *game(922, 400))
    return Layer("Panel_SIDE", narrow(board + group(dishes), 922), game(920, 390))


def assets():
    yield from _buttons()
    yield from same_size(
        _held("use_Comb", toiletries.comb(), 26, -34, -28),
        _held("Roller", roller(60, 122), 0, -66, 24),
    )
    yield _held("use_Pin", _hairpin(), 12, -34, 18)
    yield _held("use_round_tool", _round_brush(), 26, 24, -24)
    yield picture("CloseNormal", controls.button("close", 100), (100, 100))
    yield _panel()
    ornaments = (_blossoms(), butterfly(0, 6, 60, BLUE, -12), _jewelled_star(), _satin_bow())
    for number, ornament in enumerate(ornaments, 1):
        yield picture(f"Hair_DecorateUse{number}", narrow(shadow(ornament, 0, 3, 2, PLUM, 0.45)))
