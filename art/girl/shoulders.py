"""Her neck and shoulders, from the front and from behind, in head coordinates."""

from art.girl.hair import HAIR_COLOUR
from art.girl.head import ears
from art.girl.locks import Dye
from art.girl.skin import SKIN_LIGHT, bare
from art.girl.strokes import brush
from art.kit.palette import GOLD, WHITE, darken, lighten, outline
from art.kit.shapes import haze, ribbon
from art.kit.svg import (
    along,
    circle,
    clip,
    group,
    inner_shade,
    line,
    linear,
    mirror,
    path,
    place,
    shadow,
    smooth,
    symmetric,
)

TOP_COLOUR = "#5fd3cb"
BUST_BOTTOM = 560

_SHOULDERS = [(0, 90), (39, 90), (39, 90), (37, 165), (47, 203), (88, 226), (138, 248), (168, 296)]
_SIDE = [(178, 400), (184, BUST_BOTTOM), (184, BUST_BOTTOM), (0, BUST_BOTTOM)]
_BUST = smooth(symmetric(_SHOULDERS + _SIDE), closed=True)
_TRUNK = [(124, 330), (112, 450), (122, BUST_BOTTOM), (122, BUST_BOTTOM), (0, BUST_BOTTOM)]

_YOKE = [(0, 240), (50, 202), (50, 202), (88, 214), (126, 236), (160, 240), (198, 284), (0, 300)]

BUST_SHAPE = path(_BUST, WHITE, WHITE, 4) + path(smooth(symmetric(_YOKE), closed=True), WHITE)


def _cloth(shape, colour):
    fill = path(shape, linear(lighten(colour, 0.25), colour))
    return inner_shade(fill, darken(colour, 0.22), -4, -6, 9, 0.6) + line(
        shape, outline(colour), 2.6
    )


def _bare_shoulders():
    under_chin = haze(2, 172, 78, 46, "#e8967c", 0.95)
    light = mirror(haze(140, 272, 36, 20, SKIN_LIGHT))
    return bare([_BUST], 2.6, 11) + clip(under_chin + light, _BUST)


def _blouse(colour, neckline):
    body = smooth(
        symmetric(
            [(0, neckline), (38, neckline - 14), (58, 208), (58, 208), (94, 219), (124, 242)]
            + _TRUNK
        ),
        True,
    )
    sleeve = [(128, 236), (128, 236), (176, 238), (216, 282), (226, 340), (208, 376), (208, 376)]
    sleeve += [(168, 388), (130, 382), (130, 382), (124, 300)]
    folds = [[(140, 246), (168, 268), (182, 306)], [(160, 380), (158, 356), (150, 334)]]
    folds += [[(190, 376), (198, 352), (198, 328)]]
    cuff = ribbon([(128, 384), (168, 390), (212, 377)], (18, 18))
    dots = (
        circle(x + y // 44 % 2 * 22, y, 5, WHITE, opacity=0.6)
        for x in range(-154, 155, 44)
        for y in range(230, BUST_BOTTOM, 44)
    )
    return group(
        _cloth(body, colour),
        clip(group(dots), body),
        mirror(
            place(
                _cloth(smooth(sleeve, True), colour)
                + group(brush(fold, 3.4, darken(colour, 0.22)) for fold in folds)
                + path(cuff, WHITE, outline(colour), 2.2),
                -17,
                2,
            )
        ),
    )


def _collar(points, colour):
    shape = smooth(points, closed=True)
    white = path(shape, linear(WHITE, lighten(colour, 0.85)), darken(colour, 0.2), 2.4)
    return shadow(mirror(white), 0, 4, 3, outline(colour), 0.35)


def bust(colour=TOP_COLOUR):
    """Neck and shoulders in a spotted blouse with a round collar. Draw it before the face."""
    collar = [
        (0, 244),
        (0, 244),
        (32, 230),
        (50, 203),
        (50, 203),
        (86, 216),
        (98, 248),
        (66, 284),
        (22, 280),
    ]
    buttons = (circle(0, y, 8, linear("#fff3b8", GOLD), outline(GOLD)) for y in (300, 350, 400))
    return group(_bare_shoulders(), _blouse(colour, 246), _collar(collar, colour), buttons)


def spa_wrap(colour="#ffb3d2"):
    """Neck and shoulders in a fluffy bathrobe. Draw it before the face."""
    robe = [(0, 290), (0, 290), (56, 208), (56, 208), (136, 242), (180, 296), (198, 400)]
    robe += [(208, BUST_BOTTOM), (208, BUST_BOTTOM), (0, BUST_BOTTOM)]
    fluff = along([(70, 218), (54, 262), (0, 318), (-64, 384), (-96, 470), (-100, 532)], 24)
    trim = darken(colour, 0.16)
    lapel = group(
        (circle(x, y, 25, trim, trim, 4.5) for x, y in fluff),
        inner_shade(group(circle(x, y, 25, WHITE) for x, y in fluff), colour, -2, -5, 5, 0.6),
    )
    under = clip(group(lapel, transform="scale(-1,1)"), "M-200,0 H10 V340 H-200 Z")
    seams = mirror(brush([(130, 320), (122, 420), (126, 540)], 4, trim))
    return _bare_shoulders() + _cloth(smooth(symmetric(robe), True), colour) + seams + under + lapel


def from_behind(colour=TOP_COLOUR, hair_colour=HAIR_COLOUR):
    """Her back, neck and ears, and her head with the hair lying close, for styles to go on."""
    collar = [
        (0, 216),
        (0, 216),
        (30, 213),
        (49, 203),
        (49, 203),
        (86, 216),
        (90, 246),
        (52, 266),
        (14, 256),
    ]
    buttons = (circle(0, y, 7, WHITE, outline(colour)) for y in range(290, BUST_BOTTOM, 52))
    dye = Dye(hair_colour)
    middle = [(0, -222), (0, -100), (0, 40), (0, 158)]
    flank = [(0, -222), (76, -160), (104, -30), (84, 80), (36, 152)]
    rim = [(0, -222), (92, -200), (166, -104), (164, 30), (122, 108), (66, 146)]
    return group(
        _bare_shoulders(),
        _blouse(colour, 230),
        line([(0, 232), (0, BUST_BOTTOM)], outline(colour), 2),
        _collar(collar, colour),
        buttons,
        ears(),
        dye.shaded().mass(symmetric(rim[:-1] + [(66, 144), (0, 156)])),
        mirror(dye.sheet([rim, flank, middle], 4, (0.36,), 0.05, 0)),
    )
