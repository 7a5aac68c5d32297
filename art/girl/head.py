"""Her bare head: the face with its eye holes, ears, nose and cheeks."""

from art.girl.eyes import EYE_HOLES, LID, sockets
from art.girl.skin import SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE
from art.girl.strokes import brush
from art.kit.palette import INK, WHITE
from art.kit.shapes import haze
from art.kit.svg import (
    blur,
    clip,
    ellipse,
    erase,
    group,
    inner_shade,
    line,
    linear,
    mask,
    mirror,
    path,
    smooth,
    symmetric,
)

SKULL_TOP = (0, -205)
NOSE = (0, 58)
CHIN = (0, 174)
CHEEK = (98, 72)
EAR_LOBE = (166, 66)

_HALF = [SKULL_TOP, (76, -187), (134, -130), (159, -48), (162, 22), (153, 76), (120, 125)]
FACE_OUTLINE = smooth(symmetric(_HALF + [(62, 161), CHIN]), closed=True)
_EAR = smooth([(150, 16), (168, 0), (185, 6), (189, 32), (179, 60), (164, 76), (142, 68)], True)

HEAD_SHAPE = mirror(path(_EAR, SKIN)) + path(FACE_OUTLINE, SKIN)


def ears():
    return mirror(
        path(_EAR, linear(SKIN, "#ffcdb8"), SKIN_LINE, 2.6)
        + haze(170, 32, 16, 28, "#f59a88", 0.75)
        + brush([(162, 25), (171, 13), (179, 20), (176, 41)], 3.4, SKIN_LINE, opacity=0.8)
        + brush([(162, 28), (170, 37), (164, 52)], 3, SKIN_LINE, opacity=0.7)
    )


def _complexion():
    skin = inner_shade(path(FACE_OUTLINE, SKIN), SKIN_SHADE, -5, -7, 13, 0.72)
    light = haze(-14, -88, 110, 80, SKIN_LIGHT, 0.85) + haze(0, 152, 26, 11, SKIN_LIGHT, 0.7)
    cheeks = mirror(haze(*CHEEK, 64, 46, "#ff93a0", 0.52))
    return skin + clip(light + cheeks + haze(0, 24, 14, 34, SKIN_LIGHT, 0.9), FACE_OUTLINE)


def nose():
    x, y = NOSE
    return group(
        haze(x + 1, y - 1, 22, 17, "#f79c88", 0.6),
        brush([(x - 13, y + 4), (x - 6, y + 9), (x + 4, y + 10), (x + 13, y + 4)], 3.8, SKIN_LINE),
        haze(x - 3, y - 6, 8, 6, WHITE, 0.95),
    )


def blush(colour="#ff7d98", strength=0.55):
    """Rosier cheeks than she has by nature."""
    return clip(mirror(haze(*CHEEK, 54, 38, colour, strength)), FACE_OUTLINE)


def face():
    """The bald head with ears and nose. The eyes show through its two holes."""
    skin = ears() + _complexion() + line(FACE_OUTLINE, SKIN_LINE, 2.8) + nose()
    return erase(skin, EYE_HOLES) + sockets()


def _lids(cover, edge, flicks):
    """Skin over `cover`, lashed along `edge`. It hides open eyes but not their lashes."""
    crease = haze(80, edge[2][1] - 24, 52, 26, "#f4a9a0", 0.55)
    skin = mask(_complexion(), mirror(cover)) + mirror(crease)
    lashes = brush(edge, (1, 6, 9, 9.5, 7, 0), INK)
    return skin + mirror(lashes + group(brush(flick, (7, 4.5, 0), INK) for flick in flicks))


def closed_eyes(snug=False):
    """Shut eyes, to lay over the face while the lashes are hidden.

    `snug` lids cover the eyes alone and leave whatever is on the skin around them in view.
    """
    edge = [(32, 16), (52, 29), (82, 33), (112, 24), (138, 4)]
    flicks = [
        [(122, 17), (134, 23), (146, 20)],
        [(110, 25), (120, 35), (133, 37)],
        [(95, 30), (102, 42), (113, 47)],
    ]
    cover = (
        group(EYE_HOLES, stroke=WHITE, stroke_width=12) if snug else ellipse(79, -3, 70, 66, WHITE)
    )
    return _lids(blur(cover, 1.5 if snug else 3), edge, flicks)


def half_closed_eyes():
    """The middle of a blink, to lay over the face while the lashes are hidden."""
    edge = [(31, 19), (50, 4), (82, -1), (112, 3), (140, 4)]
    flicks = [[(120, 5), (135, 1), (146, -9)], [(106, 1), (121, -4), (131, -15)]]
    above = smooth(edge) + "L150,4 V-80 H10 V19 Z"
    return _lids(clip(blur(line(LID, WHITE, 46) + EYE_HOLES, 1), above), edge, flicks)
