"""Her hair hanging loose: tangled as she sits down, combed, and as five separate strands."""

import random

from art import girl
from art.kit import shapes
from art.kit.palette import mix
from art.kit.svg import along, flip, group, lerp, place, symmetric
from art.scenes.styling.locks import HAIR, SHADED, SUNLIT, bundle, gathered, lifted, melted, waved
from art.scenes.styling.seat import ROOT, seated_layer

_DULL = girl.Dye(mix(girl.HAIR_COLOUR, "#b98558", 0.4))
_MATTED = (0.3, 0.8, 1, 1, 1, 0.8, 0)  # The widths along a tangled lock.

_MIDDLE = [(0, -236), (0, -190), (0, -105), (0, 20), (0, 160), (0, 300), (0, 436)]
_RIM = [(0, -236), (98, -210), (174, -122), (198, 4), (204, 140), (218, 276), (204, 392)]

# Each strand: the game's point of its root, then its course and its greatest width.
_STRANDS = (
    ((527, 643), [(-24, -190), (-104, -126), (-140, 0), (-152, 180), (-162, 400)], 112),
    ((552, 648), [(28, -192), (-12, -104), (-44, 20), (-60, 200), (-70, 424)], 112),
    ((499, 633), [(36, -178), (76, -100), (92, 20), (98, 200), (104, 420)], 104),
    ((556, 635), [(8, -180), (18, -100), (24, 20), (26, 200), (24, 432)], 108),
    ((593, 626), [(84, -168), (138, -100), (156, 10), (162, 180), (170, 396)], 90),
)


def fall(share):
    """The way that combed hair falls, from -1 at her left side to 1 at her right."""
    side = 1 if share > 0 else -1
    return [
        (side * lerp(middle, rim, abs(share))[0], lerp(middle, rim, share**2)[1])
        for middle, rim in zip(_MIDDLE, _RIM)
    ]


def _underneath(dye):
    half = _RIM[:-2] + [(190, 260), (120, 296), (0, 310)]
    return dye.mass(symmetric([(x * 0.94, y + 3) for x, y in half]))


def combed(first=-1, last=1, wave=0):
    """The hair between two shares of her head, smooth and in waves of height `wave`."""

    def half(outer, inner):
        shares = (outer, (outer + inner) / 2, inner)
        guides = [waved(fall(share), wave, 2.8, 0.3, 0.3) for share in shares]
        count = round(abs(outer - inner) * 6)
        shine = (0.24, 0.52, 0.8) if wave else (0.24, 0.66)
        return HAIR.sheet(guides, count, shine, 0.2, 0.04)

    left = half(first, min(last, 0.04)) if first < 0 else ""
    right = half(last, max(first, -0.04)) if last > 0 else ""
    return left + right


def hanging(wave=0):
    return _underneath(SHADED) + combed(wave=wave)


def _snarl(x, y, dice):
    """Thin locks that have strayed across the rest, and a leaf that they have caught."""
    course = [(-34, -104), (-26, -50), (16, -6), (30, 40), (6, 76), (14, 112)]
    lock = _DULL.lock(course, 17, (0.45,), (0, 0.7, 1, 0.8, 0))
    leaf = shapes.leaf(-4, 4, 58, "#9ad06a", dice.choice((-1, 1)) * dice.uniform(40, 70))
    snarl = place(flip(lock), 0, 14, 0.9) + leaf + lock
    return lifted(place(snarl, x, y, rotate=dice.uniform(-12, 12)), 3)


def _frizz(root, side, dice):
    """A lock that has sprung out to the side, and a loose hair above it."""
    reach = dice.uniform(0.8, 1.1)
    course = [(-60, -90), (-14, -30), (16, 22), (48, 32), (66, 12), (58, -10)]
    flick = _DULL.lock(course, 36, (0.55,))
    stray = [(-60, -110), (0, -80), (26, -44), (44, -32), (56, -42)]
    stray = _DULL.lock(stray, 8, (), (1, 1, 0.8, 0))
    return place(stray + flick, *root, (side * reach, reach), side * dice.uniform(0, 14))


def tangled(combed_to=-1):
    """Dull, matted hair, of which everything left of the share `combed_to` has been combed."""
    dice, count = random.Random(4), 30
    pieces = []
    for index in sorted(range(count), key=lambda i: -abs(i - count / 2) + dice.uniform(-5, 5)):
        share = index / (count - 1) * 2 - 1
        course = along(fall(share * 0.9), 12)[: dice.randint(10, 12)]
        x, y = course[-1]
        course[-1] = (x + dice.uniform(-30, 30) + share * 44, y - dice.uniform(0, 20))
        spine = waved(course, dice.uniform(13, 24), dice.uniform(2.2, 3.6), dice.random())
        dye, shine = _DULL.shaded(dice.uniform(0, 0.12)), (dice.uniform(0.15, 0.75),)
        pieces.append((share, dye.lock(spine, dice.uniform(46, 62), shine, _MATTED)))
    for side in (-1, 1):
        for root in along(fall(side * 0.92), 14)[6 + (side > 0) : -1 : 2]:
            pieces.insert(0, (side, _frizz(root, side, dice)))
    for share, step in ((-0.7, 7), (-0.2, 4), (0.15, 7), (0.65, 5)):
        pieces.append((share, _snarl(*along(fall(share), 11)[step], dice)))
    left = [drawing for share, drawing in pieces if share >= combed_to]
    return _underneath(_DULL.shaded(0.2)) + group(left) + (combed(-1, combed_to) * (combed_to > -1))


def strand(spine, width):
    """A loose strand, whose root melts into the hair that it lies on."""
    widths = [width * share for share in (0.3, 0.86, 1, 1, 0.96, 0.7)]
    locks = bundle(SUNLIT.shaded(0.04), spine, widths, 3, (0.2, 0.62), 0.22)
    return melted(lifted(locks, 3), spine[0][1] + 4)


def assets():
    yield seated_layer("Hair_img2_4", gathered(), 522, 433)
    for number, (root, spine, width) in enumerate(_STRANDS, 1):
        yield seated_layer(f"New_hair_img2_{number}", strand(spine, width), *root, anchor=ROOT)
