"""Her eyes, lashes and brows. Each is drawn on the right of the picture and mirrored."""

from art.girl.skin import SKIN_LINE
from art.girl.strokes import brush
from art.kit.palette import INK, WHITE, darken, lighten, mix
from art.kit.shapes import haze
from art.kit.svg import (
    along,
    blur,
    circle,
    clip,
    ellipse,
    group,
    line,
    linear,
    mirror,
    oval,
    path,
    place,
    polar,
    smooth,
)

EYE = (76, 0)
EYE_COLOUR = "#2fb4c8"
BROW_COLOUR = "#8a4a2b"
BROW_SIZE = (270, 80)  # Of every close-up picture of brows, since they replace one another.
IRIS_RADII = (38, 42)

LID = [(32, 20), (38, -10), (57, -32), (84, -37), (111, -25), (128, 3)]
LOWER_LID = [(128, 3), (121, 24), (103, 36), (76, 40), (50, 35), (32, 20)]
_OPENING = smooth(LID + LOWER_LID, closed=True)
EYE_HOLES = mirror(path(_OPENING, WHITE))


def eye_whites():
    """What lies behind the irises; a little larger than the holes."""
    return mirror(path(_OPENING, WHITE, WHITE, 14))


def iris(colour=EYE_COLOUR, pattern="", glow=None, pupil=None):
    """One iris around the origin. `pattern` is drawn under the pupil, `pupil` in its place."""
    rx, ry = IRIS_RADII
    deep = mix(darken(colour, 0.62), INK, 0.35)
    glow = glow or lighten(colour, 0.72)
    fibres = (
        brush([polar(17, angle), polar(30 + angle % 7, angle)], 2.2, glow, opacity=0.5)
        for angle in range(84, 290, 16)
    )
    inside = group(
        haze(0, 28, 36, 24, glow, 1),
        place(group(fibres), scale=(1, ry / rx)),
        pattern,
        haze(0, -3, 31, 34, deep, 0.55),
        pupil or ellipse(0, -2, 18.5, 21.5, linear("#1d1030", deep)),
    )
    return group(
        ellipse(0, 0, rx, ry, linear((0.05, deep), (0.42, darken(colour, 0.2)), (0.7, colour))),
        clip(inside, oval(0, 0, rx, ry)),
        ellipse(0, 0, rx - 1, ry - 1, stroke=deep, width=3),
        place(ellipse(0, 0, 10.5, 12.5, WHITE), -14, -14, rotate=25),
        circle(16, 16, 5, WHITE),
        circle(15, -17, 2.8, WHITE, opacity=0.9),
        circle(-19, 11, 2.2, WHITE, opacity=0.8),
    )


def irises(colour=EYE_COLOUR, **design):
    """Both irises, lit from the same side. They may move 6 units each way behind the face."""
    one = iris(colour, **design)
    return place(one, -EYE[0], 1) + place(one, EYE[0], 1)


def sockets():
    """The rims of the eye holes, the creases above them and the lids' shadow on the eyeballs."""
    return mirror(
        clip(blur(line(LID, "#5a4a9a", 18, opacity=0.26), 3), _OPENING)
        + brush(LOWER_LID, (3.5, 3.4, 2.6, 2, 1.6, 1.2), "#b9705e")
        + line(LID, "#8a4a44", 2.6)
        + brush([(42, -31), (61, -48), (89, -51), (112, -41)], 2.6, SKIN_LINE, opacity=0.6)
    )


def liner(colour=INK, weight=1, wing=(150, -17)):
    """The dark line of one upper lid, which ends in a point at `wing`."""
    top = [(x + (x - 78) * 0.16 * weight, y - 7.5 * weight) for x, y in LID[2:5]]
    upper = [LID[0], (36 - weight, -12), *top, (132, -13), wing, wing]
    corner = [(135, -1), (126, 13), (126, 13)]
    lower = [(125, 1), (109, -22), (84, -34), (58, -30), (39, -9), LID[0]]
    return path(smooth(upper + corner + lower, closed=True), colour)


def lash(position, length, curl=1):
    """The spine of a lash rooted `position` (0 to 1) of the way out along the upper lid."""
    x, y = along(LID, 41)[round(position * 40)]
    heading = -8 + 106 * position
    root = polar(3, heading - 20, (x, y))
    middle = polar(length * 0.58, heading, root)
    return [root, middle, polar(length * 0.48, heading - 34 * curl, middle)]


def lashes(colour=INK):
    """Her own lashes."""
    flicks = ((0.68, 24), (0.8, 29))
    upper = (brush(lash(*flick), (8, 5, 0), colour) for flick in flicks)
    return mirror(liner(colour) + group(upper))


_BROWS = {
    "normal": [(44, -76), (66, -83), (94, -81), (121, -66)],
    "happy": [(44, -82), (66, -91), (94, -88), (121, -70)],
    "sad": [(36, -90), (60, -80), (92, -74), (122, -61)],
    "angry": [(38, -62), (62, -72), (92, -80), (120, -76)],
}


def brows(mood="normal", colour=BROW_COLOUR):
    """`mood` is "normal", "happy", "sad" or "angry"."""
    return mirror(brow(_BROWS[mood], (6, 7.5, 7, 5, 0), colour))


def brow(spine, widths, colour):
    """One brow, round at its inner end."""
    paint = linear(lighten(colour, 0.2), colour, start=(30, 0), end=(75, 0), absolute=True)
    return circle(*spine[0], widths[0] / 2, paint) + brush(spine, widths, paint)
