"""The spa room, in mint and pale wood, and the counter that the tools stand on.

The room is drawn in true proportion and then narrowed, so it reaches from LEFT to RIGHT.
"""

from art.kit import furniture, shapes, toiletries
from art.kit.assets import Layer, backdrop
from art.kit.palette import (
    BLUSH,
    CREAM,
    LAVENDER,
    LEMON,
    LILAC,
    ORANGE,
    PEACH,
    ROSE,
    SHADOW,
    SKY,
    TEAL,
    WHITE,
    darken,
    lighten,
)
from art.kit.shapes import form, glossy, haze, rounded, taper
from art.kit.svg import (
    along,
    box,
    circle,
    clip,
    ellipse,
    fade,
    flip,
    game,
    group,
    line,
    linear,
    mirror,
    narrow,
    oval,
    path,
    pattern,
    place,
    polar,
    rect,
    shadow,
    smooth,
    turn,
)

LEFT, RIGHT, MIDDLE = -100, 1124, 517
DADO = 470
COUNTER_TOP = 650
PALE_WOOD = "#f3cf9f"
FOLIAGE = "#92dba6"


def _wall():
    width = RIGHT - LEFT
    sprig = shapes.leaf(0, 0, 20, "#b4ead3", -35) + shapes.leaf(0, 0, 20, "#b4ead3", 35)
    paper = pattern(fade(place(sprig, 22, 30) + place(sprig, 66, 74), 0.4), 88, 88)
    scale = linear(lighten(SKY, 0.55), "#a6e3ea")
    tile = group(
        circle(x, y, 26, scale, WHITE, 2) for x, y in ((0, 52), (52, 52), (26, 26), (0, 0), (52, 0))
    )
    return group(
        rect(LEFT, 0, width, 768, linear("#c9f3e4", "#e9fcf3")),
        rect(LEFT, 0, width, DADO, paper),
        rect(LEFT, DADO, width, 768 - DADO, pattern(tile, 52, 52)),
        shadow(form(box(LEFT, DADO - 9, width, 18), lighten(CREAM), 1.2), opacity=0.2),
    )


def _window():
    """A round window on a lagoon, which frames her head."""
    x, y, radius = MIDDLE, 350, 312
    cloud = path(oval(0, 0, 52, 16) + oval(-14, -14, 24, 19) + oval(18, -10, 20, 15), WHITE)
    hills = "M200,420 Q270,340 360,400 T560,400 T720,385 T840,410 V470 H200 Z"
    ripples = ((262, 470), (300, 510), (752, 476), (722, 520))
    view = group(
        rect(200, 30, 640, 420, linear("#9dd8fa", "#c4e9fd", "#e9f7ff")),
        place(cloud, 272, 270) + place(cloud, 766, 220, 0.9) + place(cloud, 690, 96, 0.6),
        path(hills, linear("#b6ebc0", "#8fdcb4")),
        rect(200, 440, 640, 240, linear("#b5ecf2", "#7fd3e8")),
        (taper([(x - 26, y), (x, y + 3), (x + 26, y)], 4, WHITE) for x, y in ripples),
    )
    frame = circle(x, y, radius, "none", darken(PALE_WOOD, 0.22), 25)
    frame += circle(x, y, radius, "none", linear(lighten(PALE_WOOD, 0.4), PALE_WOOD), 21)
    frame += circle(x, y, radius + 3, "none", WHITE, 3, opacity=0.55)
    return (
        clip(view, oval(x, y, radius))
        + shadow(frame, opacity=0.22)
        + mirror(_garland(x, y, radius), x)
    )


def _garland(x, y, radius):
    """Blossom that climbs one side of the window."""
    stops = ((34, 17, WHITE), (43, 25, ROSE), (52, 19, LEMON), (60, 15, BLUSH))
    leaves = (
        shapes.leaf(*polar(radius, angle, (x, y)), 42, FOLIAGE, angle + lean)
        for angle, lean in ((33, -70), (38, -10), (47, 170), (49, 20), (57, 30), (61, 100))
    )
    blossom = (shapes.flower(*polar(radius, a, (x, y)), r, c, rotate=a) for a, r, c in stops)
    return shadow(group(leaves, blossom), opacity=0.2)


def _chair():
    """A padded back in the shape of a shell."""
    rib = "M0,0 L-46,-230 C-52,-300 52,-300 46,-230 Z"
    ribs = (
        turn(glossy(rib, lighten(LILAC, 0.42), 1.6, 8), a)
        for a in (-80, 80, -60, 60, -40, 40, -20, 20, 0)
    )
    return shadow(place(group(ribs), MIDDLE, 716, (1, 0.98)), radius=6, opacity=0.22)


def _shelf(x, y, things):
    return place(furniture.shelf(things, 216, PALE_WOOD), x, y)


def _towel_roll(x, y, colour):
    return place(toiletries.roll_end(colour), x, y, 0.84)


def _candle(x, y, height, colour):
    top = y - height
    return group(
        haze(x, top - 16, 38, 38, "#fffbc4", 0.95),
        form(box(x - 17, top, 34, height, 7), colour, 1.5, rounded),
        form(oval(x, top + 4, 16, 5), lighten(colour, 0.6), 1),
        line([(x, top + 3), (x, top - 6)], darken(PEACH, 0.5), 2),
        place(path(shapes.DROP, linear(lighten(ORANGE, 0.2), LEMON)), x, top - 17, (0.22, 0.28)),
        ellipse(x, top - 10, 3, 5, WHITE),
    )


def _orchid(x, y):
    stem = [(0, -40), (-6, -90), (8, -132), (44, -146)]
    blooms = along(stem, 6)[2:]
    plant = group(
        line(stem, darken(FOLIAGE, 0.2), 3),
        (shapes.leaf(0, -36, 52, FOLIAGE, angle) for angle in (-58, 50)),
        (
            shapes.flower(*p, 20 - i * 2, lighten(LILAC, 0.1), rotate=i * 30)
            for i, p in enumerate(blooms)
        ),
        glossy("M-27,-42 H27 C29,-14 22,0 12,0 H-12 C-22,0 -29,-14 -27,-42 Z", WHITE, 1.6),
        shapes.heart(0, -20, 9, ROSE),
    )
    return place(plant, x, y)


def _duck(x, y):
    body = smooth(
        [(-34, -38), (-34, -38), (-14, -30), (18, -34), (32, -18), (18, 0), (-20, 0), (-35, -16)],
        True,
    )
    duck = group(
        glossy(body, LEMON, 1.6),
        form(oval(35, -42, 11, 5), ORANGE, 1.4),
        glossy(oval(13, -47, 19), LEMON, 1.6),
        taper([(-18, -20), (-4, -10), (10, -18)], 4, darken(LEMON, 0.2)),
        circle(20, -51, 3, SHADOW) + haze(13, -40, 7, 5, ROSE, 1),
    )
    return place(duck, x, y)


def _shelves():
    rolls = _towel_roll(-66, -27, BLUSH) + _towel_roll(-12, -27, lighten(SKY, 0.2))
    rolls += _towel_roll(-39, -73, LAVENDER)
    bottles = shapes.bottle(-68, 0, 44, 92, lighten(ROSE, 0.25), kind="pump", emblem=shapes.heart)
    bottles += shapes.bottle(-12, 0, 54, 72, lighten(LILAC, 0.2), kind="round")
    candles = _candle(30, 0, 62, BLUSH) + _candle(70, 0, 40, LAVENDER)
    jar = shapes.bottle(
        58, 0, 62, 56, lighten(PEACH, 0.1), lighten(TEAL, 0.4), "jar", shapes.flower
    )
    return group(
        _shelf(52, 250, rolls + _candle(58, 0, 50, CREAM)),
        _shelf(52, 404, bottles + jar),
        _shelf(976, 282, _orchid(-52, 0) + candles),
        _shelf(
            976,
            404,
            flip(_duck(-46, 0))
            + shapes.bottle(-40, 0, 76, 58, lighten(SKY, 0.1), ROSE, "jar", shapes.drop),
        ),
    )


def _palm(x, lean):
    """Fronds that rise from behind the counter."""

    def frond(angle, length):
        spine = [(0, 0), (4, -length * 0.5), (24, -length)]
        leaves = (
            shapes.leaf(px, py, 54 - i * 3.5, FOLIAGE, side * (58 - i * 5) + i * 3)
            for i, (px, py) in enumerate(along(spine, 9)[2:])
            for side in (-1, 1)
        )
        return turn(group(leaves, line(spine, darken(FOLIAGE, 0.25), 3)), angle)

    fronds = frond(-16, 150) + frond(36, 124) + frond(8, 170)
    return shadow(place(fronds, x, COUNTER_TOP + 30, (lean, 1)), opacity=0.18)


def room():
    bubbles = (
        (190, 96, 20),
        (226, 52, 11),
        (150, 50, 9),
        (838, 66, 17),
        (876, 112, 10),
        (168, 540, 15),
        (862, 520, 18),
        (890, 566, 9),
    )
    things = group(_window(), _chair(), _shelves(), _palm(-66, 1), _palm(1090, -1))
    # A thin veil keeps the room paler than what can be touched.
    veil = rect(LEFT, 0, RIGHT - LEFT, 768, WHITE, opacity=0.14)
    return narrow(group(_wall(), things, veil, (shapes.bubble(*b) for b in bubbles)), 512)


def counter():
    cloth, trim = furniture.spotted("#fff0dc"), lighten(TEAL, 0.3)
    return narrow(furniture.counter(COUNTER_TOP + 3, 757, cloth, trim, trim), 512)


def assets():
    yield backdrop("p1_bgIpad", room())
    yield Layer("Bottom_Panel2", counter(), game(512, 16), (792, 228), scale=(1.3, 1))
