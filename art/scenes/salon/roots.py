"""The salon's position dictionary: where the face parts go and where each strand is rooted.

Roots are laid out from between her eyes, y up, on the head as the game narrows it. The game gives
each strand its first direction and length by its index, which is why the order below matters.
"""

import itertools

from art.kit.assets import plist_file
from art.kit.svg import along
from art.scenes.salon.face import EYES, POSITIONS

# Each of these runs down the right side of her head.
_DOME = [(0, 218), (45, 211), (88, 187), (120, 144)]
_CROWN = [(0, 202), (44, 196), (80, 176), (108, 142)]
_HAIRLINE = [(0, 164), (44, 159), (82, 146), (106, 130)]
# Hair that falls from the temples misses her eyes.
_TEMPLE = [(127, 130), (141, 94), (135, 60), (147, 26)]
# Her head and neck hide all of these. They go in and out so that the ends of her hair are tousled.
# fmt: off
_BEHIND = [
    (-34, 206), (22, 196), (62, 168), (70, 144), (80, 112), (72, 78), (84, 44), (78, 6),
    (140, -14), (88, -46), (112, -72), (56, -92), (64, -118), (22, -148),
]
# fmt: on


def _left(points):
    return [(-x, y) for x, y in points]


def _across(half, count):
    """`count` points from the left end of a mirrored curve to its right end."""
    return along(_left(half[:0:-1]) + half, count)


def _bunched(places, count):
    """`count` roots shared out among `places`. More places would only hide each other's curls."""
    return list(itertools.islice(itertools.cycle(places), count))


def _fringe():
    """Its locks come in three lengths, and the shortest go at the sides."""
    locks = [(x + 2, y) for x, y in _across(_DOME, 18)]
    short, medium, long = locks[:3] + locks[15:], [locks[3], *locks[13:15]], locks[4:13]
    return short[:5] + long + medium + short[5:]


def _front():
    left, right = _left(_bunched(_TEMPLE, 13)), _bunched(_TEMPLE, 15)
    # These show only when the fringe is blown aside. The curly ones keep to the sides, as curls so
    # short look knitted.
    hairline = _across(_HAIRLINE, 8)
    tufts = hairline[:2] + hairline[:-3:-1] + hairline[2:-2] + _bunched([(-66, 142), (92, 142)], 8)
    scalp = _across(_CROWN, 17) + _across([(x * 0.95, y - 16) for x, y in _CROWN], 16)
    return left[:9] + _fringe() + right[:9] + left[9:] + tufts + right[9:] + scalp


def _back():
    crown = [(-60, 170), (-35, 180), (-10, 190), (15, 190)]  # These four hang behind her head.
    return _left(_bunched(_BEHIND, 23)) + crown + _bunched(_BEHIND, 27)


def _before_front_fitting(x, y):
    if x < 480:
        return x - 30, y - 15
    return (x + 26 if x > 580 else x), y


def _before_back_fitting(x, y):
    if x < 545:
        x -= 35
    elif x > 580:
        x += 25
    return x, (y - 55 if y < 450 else y)


def _group(roots, before_fitting):
    """The game pulls roots in after it reads them, so they are stored pushed out by as much."""
    points = [before_fitting(round(EYES[0] + x), round(EYES[1] + y)) for x, y in roots]
    return {
        key: {str(index): f"{point[axis]:.2f}" for index, point in enumerate(points)}
        for axis, key in enumerate(("PosX", "PosY"))
    }


def assets():
    config = {key: {"PosX": f"{x:.2f}", "PosY": f"{y:.2f}"} for key, (x, y) in POSITIONS.items()}
    config["FrontHair"] = _group(_front(), _before_front_fitting)
    config["BackHair"] = _group(_back(), _before_back_fitting)
    yield plist_file("HairSalonConfig.plist", config)
