"""The three kinds of strand, each at rest and caught by the dryer.

They are drawn from a root at the origin downwards. The game tints them, so they are nearly white,
and their shading is rosy: grey would turn blonde hair green. Lines fade towards the root and all
run along the lock, so that many strands melt into one head of hair and not into basketwork.
"""

import math
from dataclasses import dataclass

from art.kit.assets import Layer
from art.kit.palette import WHITE
from art.kit.shapes import sides, taper
from art.kit.svg import blur, clip, group, linear, path, polar, polygon, turn

WIDTH, HEIGHT = 56, 264
ROOT = 0.03  # The share of the height that lies behind the root.
_TOP, _TIP = -6, 252
_STEPS = 90


@dataclass(frozen=True)
class Tones:
    light: str
    body: str
    shade: str
    line: str


UNDYED = Tones(WHITE, "#f9ebe6", "#e8c4b8", "#c4907c")
BLONDE = Tones("#fff0a0", "#ffd02e", "#eba51c", "#bd7410")


def _lock(spine, widths, tones, shines):
    """A lock along `spine` that catches the light at each share of its length in `shines`."""
    left, right, *hairs = sides(spine, widths, (-1, 1, -0.5, -0.05, 0.45), _STEPS)
    shape = polygon(left + right[::-1])

    def down(*stops):
        return linear(*stops, start=(0, _TOP), end=(0, _TIP), absolute=True)

    stops = [(0, tones.body)]
    for share, following in zip(shines, (*shines[1:], 2 - shines[-1])):
        stops += [(share, tones.light), ((share + following) / 2, tones.body)]
    shading = taper(left[::3], 22, tones.shade, (0, 0.8, 1, 0.9, 0.3), opacity=0.7)
    details = blur(shading, 2.5)
    for hair, (first, last) in zip(hairs, ((30, 88), (8, 62), (38, 84))):
        details += taper(hair[first:last:2], 1.3, tones.line, opacity=0.42)
    for share in shines:
        middle = round(share * _STEPS)
        details += taper(hairs[2][max(middle - 9, 0) : middle + 9], 6, tones.light)
    ink = down((0, tones.line, 0.25), (0.3, tones.line, 0.7), (0.7, tones.line, 1))
    edges = path(shape, "none", ink, 1.3)
    return path(shape, down(*stops)) + clip(details, shape) + edges


def _wave(amplitude, turns, phase, end=_TIP):
    """A spine from the root down to `end` that starts out straight."""
    shares = (step / 36 for step in range(37))
    return [
        (
            amplitude * min(t * 4, 1) * math.sin(math.tau * turns * t + phase),
            _TOP + (end - _TOP) * t,
        )
        for t in shares
    ]


def straight(tones=UNDYED, blown=False):
    spine = _wave(7, 1.1, 2.4) if blown else _wave(4, 0.6, 0.3)
    return _lock(spine, (8, 33, 39, 40, 38, 34, 27, 16, 0), tones, (0.36,))


def soft_curl(tones=UNDYED, blown=False):
    spine = _wave(9, 1.9, 2.2 if blown else 0.6)
    return _lock(spine, (8, 31, 35, 35, 34, 31, 26, 16, 0), tones, (0.24, 0.66))


def curl(tones=UNDYED, blown=False):
    """Tight waves that end in a round curl."""
    turns = 2.25 if blown else 2.75
    side = 1 if blown else -1
    waves = _wave(11, turns, 0, end=196)
    coil = [polar(21 - step * 1.15, -90 - step * 36, (1, 224)) for step in range(13)]
    spine = waves + [(-side * x, y) for x, y in coil]
    return _lock(spine, (8, 29, 30, 29, 27, 23, 15, 11, 7, 0), tones, (0.2, 0.48, 0.76))


def assets():
    for name, kind in (("Straight", straight), ("Curl", curl), ("Soft_Curl", soft_curl)):
        for frame, blown in ((1, False), (2, True)):
            strand = turn(kind(blown=blown), 180)
            yield Layer(f"HV_{name}_Hair_{frame}", strand, (0, 0), (WIDTH, HEIGHT), (0.5, ROOT))
