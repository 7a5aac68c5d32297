"""The arrows to trace, each with the bright copy that fills it, and the arrow that points."""

import math

from art.kit import controls, shapes
from art.kit.assets import Layer, picture
from art.kit.palette import PINK, WHITE, darken, lighten
from art.kit.svg import along, circle, game, group, line, linear, oval, path, polygon, shadow

_SHAFT, _HEAD_WIDTH, _HEAD_LENGTH = 9, 22, 36
_START = 13  # The radius of the dot where the finger starts.


def _outline(course):
    """An arrow along `course`, with its point at the end."""
    length = sum(map(math.dist, course, course[1:]))
    spine = along(course, round(length / 4))
    neck = len(spine) - _HEAD_LENGTH // 4
    offsets = (-1, 1, -_HEAD_WIDTH / _SHAFT, _HEAD_WIDTH / _SHAFT)
    left, right, *barbs = shapes.sides(spine[:neck], (_SHAFT * 1.5, _SHAFT * 2), offsets)
    return polygon(left + [barbs[0][-1], course[-1], barbs[1][-1]] + right[::-1])


def _arrow_and_bar(arrow_name, bar_name, course, **cut):
    shape = _outline(course)
    start = oval(*course[0], _START)
    edge = line(shape + start, darken(PINK, 0.12), 6) + line(shape + start, WHITE, 3)
    beads = along(course, 12)[:-2]
    empty = (
        edge
        + path(shape, WHITE)
        + path(start, WHITE)
        + group(circle(*at, 3, lighten(PINK, 0.3)) for at in beads)
    )
    paint = linear(lighten(PINK, 0.3), PINK, start=course[0], end=course[-1], absolute=True)
    full = path(shape, paint) + path(start, paint) + group(circle(*at, 3, WHITE) for at in beads)
    yield Layer(arrow_name, shadow(empty, 0, 0, 2), **cut)
    yield Layer(bar_name, full, **cut)


def assets():
    # It reaches well past the end of its stroke, so that a finger that stops short still counts.
    down = [(0, -146), (0, 180)]
    yield from _arrow_and_bar("swipe_Arrow", "Arrow_progress1", down, at=(0, 0), size=(60, 372))

    # The round tool reaches above the finger, so these lie below the middle of their pictures.
    for number, centre, level, sag in ((2, 514, 479, -8), (3, 249, 201, 8)):
        course = [game(636, level + sag), game(524, level - sag), game(408, level + sag)]
        names = (f"Arrow_0{number}", f"Arrow_progress{number}")
        yield from _arrow_and_bar(*names, course, at=game(525, centre), size=(376, 212), scale=0.7)

    yield picture("Hint_arrow.1", controls.hint_arrow(92, 72), (72, 92))
