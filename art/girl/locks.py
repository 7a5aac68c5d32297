"""The stuff that hairstyles are made of: tapered locks and sheets of them."""

import math
from dataclasses import dataclass

from art.girl.strokes import brush
from art.kit.palette import channels, darken, from_channels, lighten, mix
from art.kit.shapes import sides
from art.kit.svg import along, blur, group, lerp, linear, path, polygon, shadow, smooth

STEPS = 48  # Points along each side of a lock.

# Each shine is a cluster of streaks: where across the lock, how far along, how long, how wide.
_STREAKS = ((0.3, -1, 4, 0.08), (0.5, 1, 6, 0.14), (0.7, 0, 3, 0.07))


def _run(left, right, share, first=0, last=STEPS):
    """The curve `share` of the way from one side of a lock to the other."""
    return [lerp(a, b, share) for a, b in zip(left, right)][max(first, 0) : last]


def _brightest(colour):
    values = channels(colour)
    return from_channels(value / max(values) for value in values)


@dataclass(frozen=True)
class Dye:
    """Draws hair of one `colour`, which turns to `tips` lower down."""

    colour: str
    tips: str | None = None

    @property
    def line(self):
        return darken(self.colour, 0.38)

    @property
    def light(self):
        darkness = 1 - max(channels(self.colour))
        return mix(lighten(_brightest(self.colour), 0.5), self.colour, darkness * 0.7)

    def shaded(self, amount=0.16):
        """The same hair further from the light."""
        return Dye(darken(self.colour, amount), self.tips and darken(self.tips, amount))

    def paint(self):
        colour, tips = self.colour, self.tips or self.colour
        stops = (
            (0, darken(colour, 0.08)),
            (0.13, lighten(colour, 0.12)),
            (0.34, darken(colour, 0.07)),
            (0.5, darken(mix(colour, tips, 0.3), 0.08)),
            (0.75, tips),
            (1, lighten(tips, 0.14)),
        )
        return linear(*stops, start=(0, -250), end=(0, 380), absolute=True)

    def mass(self, points):
        """A plain area of hair, for locks to lie on."""
        return path(smooth(points, closed=True), self.paint(), self.line, 2.6)

    def lock(self, spine, width, shine=(0.35,), profile=(0.3, 0.85, 1, 0.92, 0.6, 0)):
        """One lock from its root to a point. It shines at each share of its length in `shine`."""
        widths = [width * share for share in profile]
        return self._painted(*sides(spine, widths, (1, -1), STEPS), shine)

    def sheet(self, guides, count, shine=(0.35,), point=0.3, ragged=0.08):
        """`count` locks side by side between curves that run from the roots to the ends.

        The last `point` of each lock narrows to a tip, and every other one is `ragged` shorter.
        The locks by the last guide lie on top.
        """
        curves = [along(guide, STEPS) for guide in guides]

        def at(share, progress):
            across = min(max(share, 0), 1) * (len(curves) - 1)
            down = progress * (STEPS - 1)
            column, row = min(int(across), len(curves) - 2), min(int(down), STEPS - 2)
            pair = (lerp(c[row], c[row + 1], down - row) for c in curves[column : column + 2])
            return lerp(*pair, across - column)

        drawing = ""
        for index in range(count):
            length = 1 - ragged * (index % 2)
            low, high = max(index - 0.08, 0) / count, min(index + 1.25, count) / count
            tip = low + (high - low) * (index + 0.5) / count
            left, right = [], []
            for step in range(STEPS):
                progress = step / (STEPS - 1)
                closing = max(0, 1 - (1 - progress) / point) ** 2.4 if point else 0
                left.append(at(low + (tip - low) * closing, progress * length))
                right.append(at(high + (tip - high) * closing, progress * length))
            drawing += self._painted(left, right, [share / length for share in shine])
        return drawing

    def _painted(self, left, right, shine):
        outline = polygon(left + right[::-1])
        deep = darken(self.colour, 0.3)
        girth = max(map(math.dist, left, right))
        details = [
            path(polygon(left + _run(left, right, 0.2)[::-1]), deep, opacity=0.15),
            brush(_run(left, right, 0.55)[::4], girth * 0.3, self.light, opacity=0.14),
            brush(_run(left, right, 0.36, 3, 40)[::3], 1.6, deep, opacity=0.4),
            brush(_run(left, right, 0.7, 16, 46)[::3], 1.4, deep, opacity=0.3),
        ]
        for share in shine:
            middle = min(round(share * STEPS), STEPS - 4)
            sheen = _run(left, right, 0.5, middle - 11, middle + 11)[::2]
            wide = math.dist(left[middle], right[middle]) * 0.62
            details.append(blur(brush(sheen, wide, self.light, opacity=0.42), 3))
            for across, shift, reach, width in _STREAKS:
                middle = min(round(share * STEPS) + shift, STEPS - 4)
                streak = _run(left, right, across, middle - reach, middle + reach)[::2]
                wide = min(math.dist(left[middle], right[middle]) * width, 9)
                details.append(brush(streak, wide, lighten(self.light), opacity=0.6))
        body = shadow(path(outline, self.paint()), 0, 2, 4, self.line, 0.34)
        lines = (
            brush(side[::2] + side[-1:], (0.4, 1.6, 2.2, 2.4, 1.8), self.line)
            for side in (left, right)
        )
        return group(body, details, lines)
