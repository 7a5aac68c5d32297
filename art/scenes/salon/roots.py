"""The salon's position dictionary: where the face parts go and where each strand is rooted.

Roots are laid out from between her eyes, y up, on the head as the game narrows it. The game gives
each strand its first direction and length by its index, which is why the order below matters.
"""

from art.kit.assets import plist_file
from art.kit.svg import along
from art.scenes.salon.face import EYES, POSITIONS

# Each of these runs down the right side of her head.
_DOME = [(0, 212), (45, 206), (86, 183), (116, 144)]
# Hair that falls from the temples misses her eyes.
_TEMPLE = [(124, 146), (140, 112), (132, 78), (150, 46), (140, 16)]
# In and out by turns, so that the ends make a ragged mane. Her head and neck hide all these roots.
_BEHIND = [
    (-30, 204),
    (36, 200),
    (20, 176),
    (84, 172),
    (116, 146),
    (70, 120),
    (144, 84),
    (150, 30),
    (146, -6),
    (90, -20),
    (130, -44),
    (60, -58),
    (108, -80),
    (40, -96),
    (76, -116),
    (10, -132),
    (40, -152),
    (-16, -170),
    (6, -192),
]


def _left(points):
    return [(-x, y) for x, y in points]


def _across(half, count):
    """`count` points from the left end of a mirrored curve to its right end."""
    return along(_left(half[:0:-1]) + half, count)


def _bunched(places, count):
    """`count` roots shared out among `places`. Strands in a bunch read as one thick lock."""
    roots = []
    for index in range(count):
        layer, place = divmod(index, len(places))
        x, y = places[place]
        roots.append((x + 2 * layer, y - 3 * layer))
    return roots


def _front():
    left, right = _left(_bunched(_TEMPLE, 13)), _bunched(_TEMPLE, 15)
    dome = [(x + 8, y) for x, y in _across(_DOME, 18)]
    # The short locks of the fringe go at its two ends.
    fringe = dome[:3] + dome[15:17] + dome[4:13] + dome[3:4] + dome[13:15] + dome[17:]
    swept = along([(30, 200), (-30, 196), (-70, 176), (-96, 146)], 8)
    tufts = along([(70, 172), (0, 180), (-70, 156)], 8)
    scalp = (
        _across([(0, 190), (50, 182), (92, 156), (122, 110)], 14)
        + _across([(0, 170), (48, 163), (86, 140), (108, 114)], 11)
        + _across([(0, 150), (44, 145), (82, 126)], 8)
    )
    return left[:9] + fringe + right[:9] + left[9:] + swept + tufts + right[9:] + scalp


def _back():
    nape = [(-110, -40), (-80, -60), (-50, -60), (0, -60)]
    return _left(_bunched(_BEHIND, 23)) + nape + _bunched(_BEHIND, 27)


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
