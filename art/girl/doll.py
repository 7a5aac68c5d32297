"""The girl at full length, in the screen coordinates of the dress-up scene.

Left and right are the picture's. Parts are drawn about x = 0 and moved to `AXIS` by `on_axis`.
"""

from art.girl.hair import own_hair
from art.girl.placement import ON_DOLL
from art.girl.skin import SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, bare
from art.girl.strokes import brush
from art.girl.whole import bald_head
from art.kit.palette import GOLD, PINK, ROSE, WHITE, darken, lighten, outline
from art.kit.shapes import haze, ribbon
from art.kit.svg import (
    along,
    box,
    circle,
    clip,
    flip,
    group,
    inner_shade,
    line,
    linear,
    mirror,
    oval,
    path,
    place,
    polar,
    shadow,
    smooth,
    symmetric,
)

AXIS = ON_DOLL.at[0]

CROWN_LINE = ON_DOLL.point((0, -192))
EARS = (ON_DOLL.point((-166, 66)), ON_DOLL.point((166, 66)))
NECK = (AXIS, 236)
SHOULDERS = ((AXIS - 42, 258), (AXIS + 42, 258))
ELBOWS = ((AXIS - 70, 336), (AXIS + 67, 338))
WRISTS = ((AXIS - 122, 313), (AXIS + 104, 396))
PURSE_HAND = (AXIS - 139, 305)
WAIST = (AXIS, 345)
HIPS = ((AXIS - 23, 405), (AXIS + 23, 405))
KNEES = ((AXIS - 22, 540), (AXIS + 22, 540))
ANKLES = ((AXIS - 20, 655), (AXIS + 20, 655))
FLOOR = 700

LINE = 1.4

TORSO_HALF = [(15, 200), (15, 200), (15, 226), (21, 239), (34, 244.5), (43, 262), (39, 292)]
TORSO_HALF += [(33, 345), (42, 382), (46, 410), (46, 410), (0, 428)]
FOOT = [(11, 650), (10, 668), (8, 686), (14, 698), (27, 699), (36, 691), (33, 674), (29, 650)]

_TORSO = smooth(symmetric([(0, 200)] + TORSO_HALF), closed=True)
_LEG = [(2, 400), (3, 460), (7, 520), (8, 552), (7, 585), (11, 635)] + FOOT[1:-1]
_LEG += [(29, 650), (33, 620), (39, 578), (37, 542), (44, 480), (46, 410), (30, 384)]


def on_axis(drawing):
    return place(drawing, AXIS)


def _limb(spine, widths):
    return [oval(*spine[0], widths[0] / 2), ribbon(spine, widths), oval(*spine[-1], widths[-1] / 2)]


def _hand(wrist, heading):
    """A relaxed hand that points `heading` degrees from straight up."""

    def at(forward, aside):
        return polar(aside, heading + 90, polar(forward, heading, wrist))

    fingers = (
        [(16, -4.6), (26, -8), (34, -13.5)],
        [(18, -2), (30, -3.4), (40.5, -7.5)],
        [(18, 1.4), (31, 1.4), (43, -1.4)],
        [(17, 4.6), (29, 6.4), (40, 5.2)],
        [(5, 3), (14, 10.5), (23, 14.5)],
    )
    outlines = _limb([wrist, at(9, 0), at(17, 0)], (13.5, 16, 16))
    for finger in fingers:
        outlines += _limb([at(*joint) for joint in finger], (6.2, 5, 3.8))
    return outlines


def _right_arm():
    spine = [(41, 260), (55, 299), (67, 338), (86, 369), (104, 396)]
    return _limb(spine, (25, 24, 20.5, 19.5, 13.5)) + _hand(spine[-1], 132)


def _left_arm():
    upper = _limb([(-41, 260), (-55, 299), (-69, 330)], (25, 24, 21))
    elbow = _limb([(-64, 320), (-73, 333), (-88, 330)], (22, 22, 20))
    forearm = _limb([(-74, 334), (-98, 326), (-122, 313)], (21, 19.5, 13.5))
    return upper + elbow + forearm + _hand((-122, 313), -68)


def arm(side):
    """`side` is "left", bent to carry a purse, or "right", held out to show a bracelet."""
    return on_axis(bare(_left_arm() if side == "left" else _right_arm(), LINE, 4))


def _sided(drawing, side):
    return on_axis(flip(drawing) if side == "left" else drawing)


def leg(side):
    knee = haze(22, 540, 12, 14, "#ff9f9a", 0.4) + haze(21, 592, 6, 34, SKIN_LIGHT, 0.8)
    return _sided(bare([smooth(_LEG, closed=True)], LINE, 5) + knee, side)


def torso():
    """Neck and trunk, in the slip that she never takes off."""
    vest = [(0, 274), (17, 266), (24, 241), (24, 241), (32, 244), (32, 244), (34, 272), (40, 290)]
    vest += [(40, 290), (33, 345), (42, 382), (47, 412), (48, 446), (48, 446), (0, 450)]
    under_chin = clip(haze(0, 220, 32, 19, "#e8967c", 0.95), _TORSO)
    collarbones = mirror(brush([(7, 252), (15, 250), (26, 250)], 1.3, SKIN_LINE, opacity=0.45))
    # The trunk has a line only down to the shoulders, where the arms carry it on.
    edge = mirror(
        line([(15, 200), (15, 226), (21, 239), (34, 244.5), (46, 248.5)], SKIN_LINE, 2 * LINE)
    )
    shoulders = mirror(
        path(
            smooth([(20, 240), (34, 244.5), (46, 249), (50, 262), (40, 284), (20, 280)], True), SKIN
        )
    )
    neck = inner_shade(path(_TORSO, SKIN), SKIN_SHADE, -2.4, 0, 2.8, 0.7)
    skin = edge + neck + shoulders + under_chin + collarbones
    return on_axis(skin + _cloth(smooth(symmetric(vest), closed=True), "#ffe9f3"))


def body():
    """Everything but the head, back to front."""
    return leg("left") + leg("right") + arm("left") + arm("right") + torso()


def _cloth(shape, colour):
    fill = path(shape, linear(lighten(colour, 0.3), colour))
    shaded = inner_shade(fill, darken(colour, 0.2), -3, -2, 4, 0.6)
    return shaded + line(shape, outline(colour), LINE)


def _scalloped(hem, count):
    """Path data that runs on along `hem` in `count` scallops."""
    return "".join(f"A15,13 0 0 1 {x:.1f},{y:.1f} " for x, y in along(hem, count + 1)[1:])


def _skirt(colour, flare, hem, scallops):
    side = [(33, 343), (flare * 0.58, 374), (flare * 0.84, hem - 60), (flare, hem)]
    edge = _scalloped([(flare, hem), (0, hem + 20), (-flare, hem)], scallops)
    back_up = smooth([(-x, y) for x, y in reversed(side)]).replace("M", "L")
    return _cloth(smooth(side) + edge + back_up + "Z", colour)


def own_dress(colour=ROSE):
    """The frock she comes in: puffed sleeves, a round collar, a sash and a scalloped hem."""
    deep = darken(colour, 0.2)
    bodice = [(0, 254), (14, 249), (22, 238), (22, 238), (43, 247), (44, 280), (35, 346), (35, 346)]
    sleeve = [(37, 245), (37, 245), (56, 246), (69, 264), (68, 287), (68, 287), (54, 294)]
    sleeve += [(40, 295), (40, 295), (38, 270)]
    collar = [(0, 254), (0, 254), (13, 248), (21, 236), (21, 236), (33, 243), (29, 263), (10, 267)]
    folds = (
        brush([(x * 0.3, 356), (x * 0.7, 415), (x, 492 - x * 0.14)], 3, deep) for x in (22, 62)
    )
    dots = (
        circle(x * spread, y + 8 - abs(x) * 2, 3, WHITE, opacity=0.85)
        for y, spread, xs in (
            (385, 18, (-2, 0, 2)),
            (422, 19, (-3, -1, 1, 3)),
            (462, 20, (-4, -2, 0, 2, 4)),
        )
        for x in xs
    )
    loop = _cloth(
        smooth([(0, 343), (0, 343), (16, 330), (27, 333), (26, 353), (15, 354)], True), PINK
    )
    tail = _cloth(
        smooth([(0, 344), (0, 344), (12, 356), (21, 380), (21, 380), (9, 378), (9, 378)], True),
        PINK,
    )
    return on_axis(
        group(
            clip(_skirt("#fff4fa", 105, 497, 13), box(-120, 470, 240, 60)),
            shadow(_skirt(colour, 100, 480, 9), 0, 2, 2),
            group(mirror(group(folds)), opacity=0.55),
            dots,
            _cloth(smooth(symmetric(bodice + [(0, 349)]), closed=True), colour),
            mirror(_cloth(smooth(sleeve, closed=True), colour)),
            mirror(path(ribbon([(40, 296), (55, 295), (69, 287)], (6, 6)), WHITE, deep, LINE)),
            mirror(path(smooth(collar, closed=True), WHITE, deep, LINE)),
            (circle(0, y, 3, GOLD, outline(GOLD), 1) for y in (280, 298, 316)),
            _cloth(ribbon([(-36, 340), (0, 343), (36, 340)], (14, 14)), PINK),
            mirror(tail + loop) + _cloth(oval(0, 343, 6, 7), PINK),
        )
    )


def own_shoe(side, colour=PINK):
    """A strapped shoe over a frilled ankle sock."""
    sock = smooth(
        [
            (9.5, 640),
            (9.5, 640),
            (31.5, 640),
            (31.5, 640),
            (30.5, 655),
            (34, 684),
            (9, 684),
            (10, 660),
        ],
        True,
    )
    frill = group(circle(x, 640, 4, WHITE, "#d9b8dc", 1) for x in (10, 31, 17, 24))
    shoe = [(8.5, 668), (8.5, 668), (13, 681), (22, 684), (30, 679), (33, 667), (33, 667)]
    shoe += [(39, 689), (31, 701), (14, 701), (6, 689)]
    drawing = group(
        path(sock, WHITE, "#d9b8dc", LINE) + frill,
        _cloth(ribbon([(9, 669), (21, 668), (33, 667)], (4.5, 4.5)), colour),
        _cloth(smooth(shoe, closed=True), colour),
        brush([(12, 689), (17, 692), (24, 692)], 3, WHITE, opacity=0.8),
        circle(31, 667.5, 2.4, GOLD, outline(GOLD), 0.8),
    )
    return _sided(drawing, side)


def own_shoes():
    return own_shoe("left") + own_shoe("right")


def hair_on_doll(hairdo):
    """A hairstyle as one drawing that goes over the dressed doll."""
    trunk = [
        (0, 100),
        (37, 100),
        (37, 100),
        (37, 186),
        (52, 214),
        (104, 234),
        (150, 250),
        (190, 330),
    ]
    trunk += [(190, 600), (190, 600), (0, 600)]
    return ON_DOLL(hairdo.over(path(smooth(symmetric(trunk), closed=True), WHITE)))


def whole_doll(dress=None, shoes=None, hairdo=None):
    """The doll complete, by default in her own things."""
    dressed = body() + ON_DOLL(bald_head()) + (shoes or own_shoes()) + (dress or own_dress())
    return dressed + hair_on_doll(hairdo or own_hair())
