"""The first hairstyle, picture by picture: a thick plait under a heart of twisted hair."""

from art.kit import shapes
from art.kit.palette import PINK
from art.kit.svg import along, flip, group, mirror
from art.scenes.styling import loose
from art.scenes.styling.locks import (
    GATHER,
    HAIR,
    SUNLIT,
    bundle,
    gathered,
    lifted,
    melted,
    plait,
    scrunchie,
    twist,
    waved,
)
from art.scenes.styling.seat import ROOT, seated_layer

_FRAME_SIZE = (384, 784)
_LINKS = (150, 176, 190, 184, 168, 146, 120, 94)


def _flicked_ends():
    def flick(x, y):
        spine = [(x - 34, y - 150), (x - 26, y - 60), (x + 4, y), (x + 46, y - 6), (x + 50, y - 44)]
        return melted(lifted(HAIR.lock(spine, 54, (0.55,)), 3), y - 130, 70)

    return mirror(flick(204, 366) + flick(140, 406) + flick(60, 428))


def _ponytail(top, bottom, widths):
    spine = waved([(0, top), (0, bottom)], (bottom - top) / 36, (bottom - top) / 240)
    return lifted(bundle(SUNLIT, spine, widths, 5, (0.3, 0.68), 0.3), 4)


def _tied_back():
    tail = _ponytail(GATHER, 450, (70, 170, 200, 190, 130))
    return gathered() + tail + scrunchie(70)


def _half_plaited():
    links, end = plait(GATHER + 14, _LINKS[:4])
    return gathered() + _ponytail(end - 90, 500, (100, 136, 160, 120)) + links + scrunchie(84)


def _plaited():
    links, end = plait(GATHER + 14, _LINKS)
    tuft = bundle(
        SUNLIT, [(0, end - 10), (2, end + 50), (-6, end + 96)], (40, 84, 64), 4, point=0.5
    )
    return (
        gathered()
        + tuft
        + links
        + scrunchie(84)
        + lifted(shapes.bow(0, end, 54, PINK, tails=False), 3)
    )


def _frames():
    """By number. There is no fourth, and the game skips the seventh."""
    return {
        1: loose.tangled(),
        2: loose.tangled(-0.5),
        3: loose.tangled(0),
        5: loose.tangled(0.5),
        6: loose.hanging(),
        7: loose.hanging(5),
        8: loose.hanging(11),
        9: loose.hanging(15) + _flicked_ends(),
        10: _tied_back() + lifted(loose.combed(0.1, 1, 11), 4),
        11: _tied_back(),
        12: _half_plaited(),
        13: _plaited(),
    }


def _pin_spots():
    """The four twists, each with the game's point for it."""
    lobe = [(4, -88), (-30, -148), (-88, -160), (-122, -108), (-92, -30), (8, 62)]
    heart = twist(lobe, (30, 46, 48, 46, 34), 10)
    heart += lifted(group(shapes.pearl(*at, 7.5) for at in along(lobe, 9)[1:-1]), 2)
    garland = melted(
        twist([(-170, -50), (-154, 26), (-90, 76), (14, 86)], (30, 48, 50, 46), 6), -44, 40
    )
    clasp = lifted(shapes.heart(0, 78, 30, PINK), 3)
    return (
        (heart, (465, 480)),
        (flip(heart), (566, 516)),
        (garland, (480, 472)),
        (flip(garland) + clasp, (562, 468)),
    )


def finished():
    return _plaited() + "".join(drawing for drawing, _ in _pin_spots())


def assets():
    for number, hair in _frames().items():
        yield seated_layer(f"Hainr_Anim{number}", hair, 539, 299, size=_FRAME_SIZE)
    for number, (drawing, at) in enumerate(_pin_spots(), 8):
        yield seated_layer(f"Hair_img1_{number}", drawing, *at)
    swinging = bundle(HAIR, [(41, -96), (46, 100), (36, 330)], (30, 80, 84, 60), 2, (0.6,), 0.3)
    yield seated_layer("Hair_img1_3", swinging, 550, 572, anchor=ROOT)
