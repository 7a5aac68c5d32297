"""The category buttons: a cameo of what will change, and beside it the thing that changes it."""

from art import girl
from art.girl import eyes
from art.girl.lips import lips
from art.kit import scenery, shapes
from art.kit.palette import (
    BROWN,
    GOLD,
    INK,
    LAVENDER,
    PINK,
    PURPLE,
    RED,
    SKIN,
    SKY,
    TEAL,
    WHITE,
    darken,
    lighten,
)
from art.kit.svg import circle, clip, group, line, linear, oval, path, place, shadow
from art.scenes.makeup import cosmetics

RADIUS = 57
# The game sets the buttons at various heights. They are all drawn standing on this line.
STANDING_Y = 706


def _close_up(drawing, focus, scale, behind=SKIN):
    """The part of a drawing around `focus`, as the face of a cameo."""
    ground = circle(0, 0, RADIUS, linear(lighten(behind, 0.45), behind))
    return ground + place(place(drawing, -focus[0], -focus[1]), scale=scale)


def _open_eyes():
    return girl.eye_whites() + girl.irises() + girl.face()


def _hair():
    return _close_up(girl.portrait(), (0, 0), 0.205, SKY)


def _lens():
    return _close_up(girl.iris(PURPLE), (0, 0), 1.05, lighten(SKY, 0.6))


def _blush():
    cheeks = girl.blush("#ff4f86", 1) * 2
    face = girl.face() + cheeks + girl.closed_eyes() + girl.mouth()
    return _close_up(face, (0, 48), 0.36, LAVENDER)


def _lashes():
    fan = (
        shapes.taper(eyes.lash(0.2 + 0.12 * i, 34 + 3 * i), 7, INK, (1, 0.7, 0)) for i in range(7)
    )
    return _close_up(_open_eyes() + eyes.liner() + group(fan), (92, -16), 0.66)


def _shadow():
    lid = "M30,10 C34,-62 116,-66 140,0 C112,34 60,36 30,10 Z"
    paint = linear(lighten(PURPLE, 0.45), PURPLE, darken(PURPLE, 0.1))
    edge = [(30, 10), (58, 27), (86, 29), (116, 20), (140, 0)]
    flicks = (
        shapes.taper([(x, y), (x + lean, y + 12), (x + 3 * lean, y + 18)], 6, INK, (1, 0.7, 0))
        for x, y, lean in ((84, 29, 2), (104, 25, 4), (122, 16, 5))
    )
    drawing = (
        shapes.haze(86, -14, 78, 58, PINK, 0.9)
        + path(lid, paint)
        + shapes.taper(edge, 8, INK)
        + group(flicks)
    )
    return _close_up(
        drawing + shapes.sparkle(72, -14, 13) + shapes.sparkle(104, -4, 8), (86, 0), 0.78
    )


def _lips():
    return _close_up(lips(RED, lift=7, fullness=1.6), (0, girl.MOUTH[1] + 3), 1.15)


def _brows():
    brow = eyes.brow([(32, -66), (60, -82), (98, -84), (134, -60)], (17, 20, 18, 12, 0), BROWN)
    return _close_up(_open_eyes() + girl.lashes() + brow, (80, -54), 0.8)


def _earrings():
    x, y = girl.EAR_LOBE
    jewel = (
        line(f"M{x},{y} v24", GOLD, 4)
        + shapes.pearl(x, y, 8, GOLD)
        + shapes.gem(x, y + 48, 24, TEAL, 6, 1.25)
    )
    return _close_up(girl.bald_head() + jewel, (x - 6, y + 18), 0.74, LAVENDER)


# The game's point, the cameo, the tool and how far it leans.
BUTTONS = (
    ((298, 112), _hair, cosmetics.hairbrush, -14),
    ((635, 112), _lens, cosmetics.dropper, 0),
    ((298, 128), _blush, cosmetics.powder_brush, -14),
    ((632, 140), _lashes, cosmetics.mascara, -12),
    ((298, 112), _shadow, cosmetics.shadow_palette, -8),
    ((635, 150), _lips, cosmetics.lipstick, -8),
    ((298, 105), _brows, cosmetics.pencil, -14),
    ((635, 150), _earrings, cosmetics.jewel_box, -5),
)


def _cameo(face):
    rim = shapes.form(oval(0, 0, RADIUS + 8), PINK, 1.6)
    return rim + clip(face, oval(0, 0, RADIUS)) + circle(0, 0, RADIUS + 1, "none", WHITE, 4)


def assets():
    for index, (point, cameo, tool, lean) in enumerate(BUTTONS):
        pair = place(_cameo(cameo()), 30, -RADIUS - 8) + shadow(
            place(tool(), -50, -2, 0.95, lean), 2, 1, 1.5
        )
        x, _ = scenery.on_stage(*point)
        drawing = place(shadow(pair, 0, 3, 2.5), x, STANDING_Y)
        yield scenery.stage_layer(f"MakeupBtn{index}", drawing, *point)
