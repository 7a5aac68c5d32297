"""The three kinds of strand, each at rest and caught by the dryer.

They are drawn from a root at the origin downwards. The game tints them, and a tint can only darken:
so only the shine is white and the rest is deep enough to set it off. The shading is mauve, because
grey would turn blonde hair green. Roots have no outline, so that many strands melt into one head
of hair whichever of them lies on top.
"""

import math
import random
from dataclasses import dataclass

from art.kit.assets import Layer
from art.kit.palette import WHITE, mix
from art.kit.shapes import sides, taper
from art.kit.svg import blur, flip, group, lerp, linear, oval, path, place, polar, polygon, turn

WIDTH, HEIGHT = 64, 264
ROOT = 0.03  # The share of the height that lies behind the root.
_TOP, _TIP = -7, 253
_STEPS = 60
# Dark lines in a lock: how far across it, how far along, and how far they reach either way.
_PARTINGS = ((0.24, 0.14, 0.16), (0.66, 0.12, 0.14), (0.36, 0.66, 0.3), (0.72, 0.56, 0.22))


@dataclass(frozen=True)
class Tones:
    light: str
    body: str
    shade: str
    line: str


UNDYED = Tones(WHITE, "#f3dfee", "#c28eb8", "#7a4872")
BLONDE = Tones("#fff4b0", "#ffd23c", "#eda41e", "#b86c10")


def _hair(left, right, across, first, last):
    """A curve `across` of the way between a lock's sides, over a part of its length."""
    points = [lerp(a, b, across) for a, b in zip(left, right)]
    first, last = (round(min(max(share, 0), 1) * (len(points) - 1)) for share in (first, last))
    return points[first : last + 1 : 2]


def _lock(spine, widths, tones, shines):
    """A lock along `spine` that catches the light at each share of its length in `shines`."""
    dice = random.Random(4)
    left, right = sides(spine, widths, (1, -1), _STEPS)
    dull = mix(tones.body, tones.shade, 0.85)
    stops = [(0, mix(tones.body, dull))]
    for share, following in zip(shines, (*shines[1:], 1.1)):
        stops += [(share - 0.1, tones.body), (share, tones.light), (share + 0.08, tones.body)]
        stops += [((share + following) / 2, mix(dull, tones.body, 0.15))]
    paint = linear(*stops, (1, tones.body), start=(0, _TOP), end=(0, spine[-1][1]), absolute=True)

    def stroke(across, middle, reach, width, colour, opacity):
        hair = _hair(left, right, across, middle - reach, middle + reach)
        return taper(hair, width, colour, opacity=opacity)

    drawing = path(polygon(left + right[::-1]), paint)
    drawing += blur(stroke(0.1, 0.62, 0.45, max(widths) * 0.2, tones.line, 0.4), 1.5)
    for share in shines:
        for index in range(6):
            middle, reach = share + dice.uniform(-0.05, 0.05), dice.uniform(0.12, 0.22)
            drawing += stroke(0.16 + index * 0.145, middle, reach, 3.4, tones.light, 0.85)
        drawing += stroke(0.6, share + 0.3, 0.16, 3, tones.light, 0.6)
    for across, middle, reach in _PARTINGS:
        drawing += stroke(across, middle, reach, 1.8, tones.line, 0.45)
    return drawing + group(stroke(side, 0.72, 0.5, 1.5, tones.line, 0.6) for side in (0, 1))


def _wisp(points, tones):
    """A stray hair."""
    return taper(points, 2.6, tones.shade) + taper(points, 1.4, tones.light)


def _spine(sway, root, tip, length):
    """From x `root` to x `tip` and `length` of the way down, pushed aside by `sway(share)`."""
    shares = (length * step / 30 for step in range(31))
    return [
        (root + (tip - root) * (t / length) ** 2 + sway(t), _TOP + (_TIP - _TOP) * t)
        for t in shares
    ]


def _widths(girth, taper_from):
    """Round at the root, then even, then narrowing to a point."""
    shares = (step / 60 for step in range(61))
    return [
        girth
        * math.sqrt(1 - max(1 - t / 0.24, 0) ** 2)
        * (1 - (max(t - taper_from, 0) / (1 - taper_from)) ** 2)
        for t in shares
    ]


def _waves(amplitude, turns, phase=0):
    """A sway that starts out straight."""
    return lambda t: amplitude * min(t * 2.4, 1) * math.sin(math.tau * turns * t + phase)


def _tress(sway, girth, tones, shines):
    """A broad lock, with a slim one and a stray hair that part from it towards the end."""
    stray = _wisp(_spine(sway, 4, girth * 0.48, 0.84)[10::2], tones)
    slim = _lock(_spine(sway, 0, -girth * 0.3, 0.93), _widths(girth * 0.6, 0.45), tones, shines)
    return stray + slim + _lock(_spine(sway, 0, 3, 1), _widths(girth, 0.3), tones, shines)


def straight(tones=UNDYED, blown=False):
    return _tress(_waves(5, 0.6, 3) if blown else _waves(3, 0.6, 0.3), 46, tones, (0.38,))


def soft_curl(tones=UNDYED, blown=False):
    tress = _tress(_waves(10, 1.45, 1.4), 40, tones, (0.3, 0.7))
    return flip(tress) if blown else tress


def _puff(radius, tones):
    """A round curl about the origin, which winds clockwise."""

    def arc(outer, inner, first, last):
        shares = (step / 14 for step in range(15))
        return [
            polar(radius * (outer + (inner - outer) * t**2), first + (last - first) * t)
            for t in shares
        ]

    dull = mix(tones.body, tones.shade, 0.7)
    paint = linear(dull, tones.body, tones.light, tones.body)
    drawing = blur(path(oval(0, -7, radius * 0.8), tones.line, opacity=0.4), 3)
    drawing += path(oval(0, 0, radius), paint)
    drawing += blur(taper(arc(0.5, 0.2, 200, 480), radius * 0.36, tones.shade, opacity=0.8), 1.5)
    for reach, first in ((0.84, 50), (0.62, 80), (0.38, 110)):
        drawing += taper(arc(reach, reach * 0.9, first, first + 170), 3.4, tones.light)
        drawing += taper(
            arc(reach - 0.1, reach * 0.7, first - 20, first + 150), 1.2, tones.line, opacity=0.35
        )
    drawing += taper(arc(1.02, 0.8, 30, 300), 1.9, tones.line, opacity=0.7)
    return drawing + taper(arc(0.86, 0.2, 250, 520), 1.7, tones.line, opacity=0.55)


# From the root down: where each curl lies, its radius, and which way it winds.
_PUFFS = ((6, 134, 23, 1), (-5, 166, 25, -1), (7, 202, 23, 1), (-5, 231, 19, -1))


def curl(tones=UNDYED, blown=False):
    """A wave that tumbles into soft round curls."""
    wave = _lock(_spine(_waves(10, 1.9, 0.6), 0, 0, 0.85), _widths(43, 0.6), tones, (0.3,))
    strays = _wisp([(-6, 96), (-23, 116), (-28, 138), (-18, 156)], tones)
    strays += _wisp([(6, 206), (24, 226), (24, 243), (12, 251)], tones)
    curls = group(place(_puff(radius, tones), x, y, (side, 1)) for x, y, radius, side in _PUFFS)
    return flip(strays + wave + curls) if blown else strays + wave + curls


def assets():
    for name, kind in (("Straight", straight), ("Curl", curl), ("Soft_Curl", soft_curl)):
        for frame, blown in ((1, False), (2, True)):
            strand = turn(kind(blown=blown), 180)
            yield Layer(f"HV_{name}_Hair_{frame}", strand, (0, 0), (WIDTH, HEIGHT), (0.5, ROOT))
