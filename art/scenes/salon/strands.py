"""The three kinds of strand, each at rest and caught by the dryer.

They are drawn from a root at the origin downwards. The game tints them, so they are nearly white,
and their shading is mauve: grey would turn blonde hair green. Lines fade towards the root and all
run along the lock, so that many strands melt into one head of hair and not into basketwork.
"""

import itertools
import math
from dataclasses import dataclass

from art.kit.assets import Layer
from art.kit.palette import WHITE, mix
from art.kit.shapes import sides, taper
from art.kit.svg import blur, clip, flip, linear, path, polar, polygon, turn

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


UNDYED = Tones(WHITE, "#f5e7ee", "#dfbad0", "#b07a98")
BLONDE = Tones("#fff0a0", "#ffd02e", "#eba51c", "#bd7410")


def _widths(girth, taper_from, fullness=2.0):
    """Round at the root, then even, then narrowing to a point, bluntly if `fullness` is high."""
    shares = (step / 60 for step in range(61))
    return [
        girth
        * math.sqrt(1 - max(1 - t / 0.2, 0) ** 2)
        * (1 - (max(t - taper_from, 0) / (1 - taper_from)) ** fullness)
        for t in shares
    ]


def _lock(spine, widths, tones, shines):
    """A lock along `spine` that catches the light at each share of the strand in `shines`."""
    left, right, *hairs = sides(spine, widths, (-1, 1, -0.5, -0.05, 0.45), _STEPS)
    shape = polygon(left + right[::-1])

    def down(*stops):
        return linear(*stops, start=(0, _TOP), end=(0, _TIP), absolute=True)

    # A tint can only darken, so the shine is made by the shade on either side of it.
    dull = mix(tones.body, tones.shade, 0.6)
    stops = [(0, tones.body)]
    for share, following in itertools.pairwise((*shines, 2 - shines[-1])):
        stops += [(share - 0.04, tones.light), (share + 0.04, tones.light)]
        stops += [(min(share + 0.26, (share + following) / 2), dull)]
    stops += [(1, tones.body)]
    shade = down((0.05, tones.shade, 0), (0.55, tones.shade, 0.65))
    details = blur(taper(left[::3], 20, shade, (0, 0.9, 1, 0.8, 0.2)), 2.5)
    details += taper(hairs[2][8:86:2], 7, tones.light, opacity=0.7)
    for hair, (first, last) in zip(hairs[:2], ((24, 86), (6, 66))):
        details += taper(hair[first:last:2], 1.2, tones.line, opacity=0.4)
    ink = down((0, tones.line, 0.22), (0.3, tones.line, 0.45), (0.75, tones.line, 1))
    return path(shape, down(*stops)) + clip(details, shape) + path(shape, "none", ink, 1.3)


def _wave(amplitude, turns, phase=0, end=_TIP):
    """A spine from the root down to `end` that starts out straight."""
    shares = (step / 36 for step in range(37))
    return [
        (
            amplitude * min(t * 3, 1) * math.sin(math.tau * turns * t + phase),
            _TOP + (end - _TOP) * t,
        )
        for t in shares
    ]


def straight(tones=UNDYED, blown=False):
    spine = _wave(7, 1.1, 2.4) if blown else _wave(3, 0.6, 0.3)
    return _lock(spine, _widths(40, 0.35), tones, (0.36,))


def soft_curl(tones=UNDYED, blown=False):
    spine = _wave(9, 1.85, 2.2 if blown else 0.6)
    return _lock(spine, _widths(36, 0.5), tones, (0.26, 0.68))


def curl(tones=UNDYED, blown=False):
    """Deep waves that wind up into a round curl."""
    coil = [polar(18 - step * 0.95, 90 + step * 36, (-1, 226)) for step in range(13)]
    lock = _lock(_wave(10.5, 2.2, end=200) + coil, _widths(36, 0.3, 1.15), tones, (0.2, 0.54, 0.86))
    return flip(lock) if blown else lock


def assets():
    for name, kind in (("Straight", straight), ("Curl", curl), ("Soft_Curl", soft_curl)):
        for frame, blown in ((1, False), (2, True)):
            strand = turn(kind(blown=blown), 180)
            yield Layer(f"HV_{name}_Hair_{frame}", strand, (0, 0), (WIDTH, HEIGHT), (0.5, ROOT))
