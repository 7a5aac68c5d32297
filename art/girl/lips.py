"""Her mouth."""

from art.girl.skin import SKIN_LINE, SKIN_SHADE
from art.girl.strokes import brush
from art.kit.palette import WHITE, darken, lighten
from art.kit.shapes import haze
from art.kit.svg import clip, ellipse, group, linear, mirror, path, place, smooth, symmetric

MOUTH = (0, 107)
LIP_COLOUR = "#fb8b9c"


def _between(top, bottom):
    """The outline between two curves, each given from the middle to the right corner."""
    return smooth(_whole(top) + _whole(bottom)[::-1], closed=True)


def _whole(half):
    return symmetric(half[::-1])


def lips(colour=LIP_COLOUR, width=41, lift=14, gap=0, fullness=1, finish=""):
    """Lips `width` to each side, with corners `lift` high, parted by `gap`.

    `finish` is drawn on the lips alone, around the mouth's middle.
    """

    def curve(depth, reach=1.0):
        """An arc that hangs `depth` below the line of her smile and meets it `reach` out."""
        shares = (0, 0.4, 0.75, 1)
        return [
            (width * reach * t, 1 - (lift + 1) * (reach * t) ** 2 + depth * (1 - t**2) ** 0.72)
            for t in shares
        ]

    seam, floor = curve(0), curve(gap)
    reach = 0.98 if gap else 0.86
    bow = curve(-8.5 * fullness, reach)
    bow[:1] = [(0, 1 - 6.5 * fullness), (0.18 * width, 0.6 - 8.6 * fullness)]
    chin = gap + 1 + 15 * fullness
    outer, opening = _between(bow, curve(chin - 1, reach)), _between(seam, floor)
    deep = darken(colour, 0.42)
    inside = ellipse(4, gap + 3, 0.48 * width, 0.45 * gap, "#ff8496") + path(
        _between(seam, [(x, y + min(gap, 9) * (1 - (x / width) ** 3)) for x, y in seam]), WHITE
    )
    dimple = [(width - 4, -lift - 4), (width + 1, -lift - 2), (width + 4, -lift + 3)]
    drawing = group(
        haze(0, chin + 4, 22, 7, SKIN_SHADE, 0.7),
        path(outer, linear(darken(colour, 0.04), colour, lighten(colour, 0.12))),
        clip(finish + haze(0, chin - 6, 22, 7, lighten(colour, 0.5), 0.8), outer),
        path(outer, "none", darken(colour, 0.12), 1.1),
        path(opening, "#8c2743", deep, 1.5) + clip(inside, opening) if gap else "",
        brush(_whole(seam), (1.8, 2.6, 3, 2.6, 1.8), deep),
        brush([(-15, chin - 8.5), (-8, chin - 6.5), (2, chin - 6)], 3.8, WHITE, opacity=0.85),
        mirror(brush(dimple, 2.2, SKIN_LINE, opacity=0.55)),
    )
    return place(drawing, *MOUTH)


_MOODS = {
    "normal": {},
    "happy": dict(width=41, lift=10, gap=28, fullness=0.55),
    "cross": dict(width=25, lift=-7, gap=0, fullness=1.05),
}


def mouth(mood="normal", colour=LIP_COLOUR):
    """`mood` is "normal" (a smile), "happy" (a laugh) or "cross" (a pout)."""
    return lips(colour, **_MOODS[mood])
