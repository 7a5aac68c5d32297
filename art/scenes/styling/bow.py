"""The second hairstyle: a big bow tied from her own hair, above a ponytail of long waves."""

from art.kit import shapes
from art.kit.palette import darken
from art.kit.svg import (
    blur,
    clip,
    fade,
    flip,
    group,
    inner_shade,
    line,
    linear,
    mirror,
    path,
    smooth,
)
from art.scenes.styling.locks import HAIR, SHADED, SUNLIT, bundle, gathered, lifted, rounded, waved
from art.scenes.styling.seat import seated_layer

_SCALE = 0.8  # As the game shows the pieces.


def _loop():
    """The right-hand one: a band of hair that fans out from the knot and folds back under."""
    top = [(6, -76), (66, -122), (140, -164), (232, -176)]
    middle = [(6, -55), (80, -62), (160, -68), (240, -56)]
    bottom = [(6, -34), (66, 2), (134, 32), (226, 48)]
    fold = [(190, -166), (220, -126), (226, -62), (212, 4), (178, 36)]
    shape = smooth(top[:1] + top[:3] + fold + bottom[2::-1] + bottom[:1], closed=True)
    crease = shapes.taper([(20, -54), (80, -60), (150, -68)], 34, HAIR.line, (1, 0.7, 0))
    band = SUNLIT.sheet([bottom, middle, top], 7, (0.56,), 0, 0) + fade(blur(crease, 6), 0.5)
    band = inner_shade(clip(path(shape, SUNLIT.colour) + band, shape), HAIR.line, -16, -5, 11, 0.6)
    inside = smooth([(14, -84), (60, -142), (130, -186), (186, -180), (206, -140), (90, -90)], True)
    far_side = path(inside, linear(SHADED.colour, darken(HAIR.line, 0.2)), HAIR.line, 2.4)
    far_side += line([(24, -98), (64, -140), (130, -181), (182, -176)], HAIR.colour, 6)
    return lifted(far_side + band + line(shape, HAIR.line, 2.4), 8)


def _knot():
    return lifted(rounded(bundle(SUNLIT, [(0, -106), (0, -4)], (46, 74, 80, 74, 46), 4), 7))


def _waves():
    def wave(dye, reach, length):
        course = [(reach * 0.1, -40), (reach * 0.55, 110), (reach, 290), (reach * 0.86, length)]
        widths = [86 * share for share in (0.4, 0.85, 1, 1, 0.85, 0.5)]
        spine = waved(course, 17, 2.5, 0.1)
        return lifted(bundle(dye, spine, widths, 2, (0.26, 0.62), 0.26), 3)

    layers = ((HAIR.shaded(0.08), 140, 430), (HAIR, 96, 474), (SUNLIT, 50, 500))
    pairs = (wave(dye, side * reach, length) for dye, reach, length in layers for side in (-1, 1))
    return group(pairs, wave(SUNLIT, 0, 516))


def finished():
    return gathered() + _waves() + mirror(_loop()) + _knot()


def assets():
    yield seated_layer("Hair_img2_5", flip(_loop()), 459, 530, scale=_SCALE)
    yield seated_layer("Hair_img2_6", _loop(), 586, 525, scale=_SCALE)
    yield seated_layer("Hair_img2_7", _knot(), 518, 538, scale=_SCALE)
    yield seated_layer("Hair_img2_9", _waves(), 529, 374, scale=_SCALE)
