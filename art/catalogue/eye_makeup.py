"""Lenses, lashes, eye shadows and brows, in head coordinates."""

from art.girl.eyes import EYE_HOLES, LID, LOWER_LID, brow, lash, liner
from art.girl.strokes import brush
from art.kit.palette import (
    BLUE,
    GOLD,
    INK,
    LEMON,
    PINK,
    PURPLE,
    RAINBOW,
    ROSE,
    SKY,
    TEAL,
    WHITE,
    darken,
)
from art.kit.shapes import HEART, flower, gem, haze, heart, pearl, sparkle, star, star_outline
from art.kit.svg import (
    across,
    along,
    blur,
    circle,
    erase,
    fade,
    group,
    line,
    mirror,
    oval,
    path,
    place,
    polar,
    smooth,
    turn,
)


def _ring(ornament, count):
    return group(turn(ornament, 360 * index / count) for index in range(count))


def _pupil(shape, scale, rim):
    return place(path(shape, "#2a1238", rim, 2.4 / scale), 0, 1, scale)


def lenses():
    """For each lens, the arguments of `girl.iris`."""
    petals = _ring(path(oval(0, -26, 7.5, 10), "#fff6a8", opacity=0.75), 9)
    snow = _ring(line("M0,-20 V-36 M-5,-33 L0,-27 L5,-33", WHITE, 2.2, opacity=0.9), 6)
    stars = group(sparkle(*polar(29, angle), 7 + angle % 3) for angle in (70, 165, 205, 262))
    wheel = group(haze(*polar(29, 60 + 48 * n), 25, 25, hue, 1) for n, hue in enumerate(RAINBOW))
    return [
        dict(colour="#a8602c", glow="#ffcf80"),
        dict(colour="#43b844", glow="#e6ff8a"),
        dict(colour="#ff5fa6", pupil=_pupil(HEART, 0.46, "#ffd9e8")),
        dict(colour="#2f6cf0", glow="#9ff0ff"),
        dict(colour="#9a55ea", pupil=_pupil(star_outline(50), 0.52, LEMON)),
        dict(colour="#f5a21e", pattern=petals),
        dict(colour="#9cc8ea", pattern=snow),
        dict(colour="#4a36a8", glow="#ff8be0", pattern=stars),
        dict(colour="#c58af5", pattern=wheel + wheel),
    ]


def _fan(count, first, lengths, width, colour, curl=1):
    """The spines and the drawing of `count` lashes, from `first` to the outer corner."""
    spines = []
    for index in range(count):
        share = index / (count - 1)
        length = lengths[0] + (lengths[1] - lengths[0]) * share
        spines.append(lash(first + (0.88 - first) * share, length, curl))
    return spines, group(brush(spine, (width, 0.62 * width, 0), colour) for spine in spines)


def _lower(count, length, colour):
    roots = along(LOWER_LID[:3], count + 1)[1:]
    strokes = ""
    for index, root in enumerate(roots):
        heading = 112 + 42 * index / count
        spine = [root, polar(length * 0.55, heading + 8, root), polar(length, heading - 6, root)]
        strokes += brush(spine, (4.5, 3, 0), colour)
    return strokes + brush(LOWER_LID[:4], (4, 3.5, 0), colour)


def _lashes(count, first, lengths, width, colour=INK, lower=None, tip=None, **lid):
    """`lower` is the count and length of lower lashes; `tip` draws an ornament at x, y."""
    spines, fan = _fan(count, first, lengths, width, colour)
    tips = (tip(*spine[-1]) for spine in spines) if tip else ""
    return group(liner(colour, **lid), fan, _lower(*lower, colour) if lower else "", tips)


def lashes():
    feathers = (
        brush(lash(0.4 + 0.1 * n, 34 + 3 * n, 0.7), (5, 12, 9, 0), hue)
        for n, hue in enumerate(RAINBOW)
    )
    jewels = (
        gem(x, y, 5.5, SKY) for x, y in along([(62, -39), (88, -43), (116, -28), (136, -12)], 6)
    )
    designs = (
        _lashes(8, 0.3, (20, 40), 6),
        _lashes(4, 0.42, (22, 38), 11, lower=(3, 14)),
        _lashes(2, 0.74, (22, 34), 9, weight=1.45, wing=(156, -38)),
        _lashes(15, 0.22, (14, 40), 5, lower=(5, 10), weight=1.3),
        _lashes(5, 0.4, (28, 42), 9, "#2457d6", lower=(2, 13), weight=1.3),
        _lashes(3, 0.55, (28, 36), 6, tip=lambda x, y: star(x, y, 10)),
        _lashes(3, 0.55, (27, 35), 8, "#b81e6e", tip=lambda x, y: heart(x, y, 9)),
        _lashes(6, 0.36, (26, 40), 6, "#6a2cb8", tip=lambda x, y: pearl(x, y, 4.6)),
        group(_lashes(5, 0.5, (28, 40), 8, weight=1.6), jewels),
        group(feathers, liner(weight=1.2)),
    )
    return [mirror(design) for design in designs]


_ROUND = [(34, 8), (35, -30), (58, -60), (94, -65), (128, -47), (141, -12), (124, 6)]
_WINGED = [
    (34, 8),
    (36, -30),
    (62, -60),
    (98, -63),
    (128, -52),
    (150, -38),
    (142, -12),
    (122, 6),
]


def _shadow(colours, shape, trim="", softness=4):
    """Powder that runs through `colours` from the nose outwards."""
    powder = blur(path(smooth(shape, closed=True), across(*colours)), softness)
    crease = blur(line(LID[1:], darken(colours[-1], 0.2), 22, opacity=0.55), 4)
    shimmer = haze(76, -52, 22, 9, WHITE, 0.6)
    return erase(mirror(fade(powder + crease, 0.86) + shimmer + trim), EYE_HOLES)


def eye_shadows():
    arc = along([(48, -44), (74, -58), (108, -56), (138, -44)], 6)
    glitter = group(
        sparkle(x, y + index % 2 * 5, 8 - index % 2 * 3) for index, (x, y) in enumerate(arc)
    )
    dots = group(circle(x, y - 4, 3.2, WHITE) for x, y in arc)
    pearls = group(pearl(x, y, 5.5 - index) for index, (x, y) in enumerate(arc[:2:-1]))
    return [
        _shadow((ROSE, PINK), _ROUND),
        _shadow((SKY, BLUE, "#3a62e0"), _WINGED, pearls, 3.5),
        _shadow(("#dcb8ff", PURPLE), _ROUND, glitter),
        _shadow((LEMON, "#8ad858", "#2fb072"), _WINGED, flower(142, -52, 12, WHITE)),
        _shadow(("#fff0a0", GOLD, "#f59a20"), _ROUND, glitter),
        _shadow(("#b0f5e4", TEAL, "#1a9cb8"), _ROUND, dots, 2),
        _shadow((PINK, "#ff9a4a", LEMON, "#5ad86a", BLUE, PURPLE), _WINGED, star(146, -54, 9), 2.5),
    ]


def brows():
    arched = [(44, -78), (70, -87), (98, -86), (124, -66)]
    rounded = [(44, -70), (62, -87), (94, -89), (120, -68)]
    level = [(44, -80), (70, -82), (98, -79), (123, -68)]
    curled = [(44, -74), (68, -85), (98, -80), (118, -74), (128, -82), (121, -90)]
    hairs = (
        brush([(x - 3, y + 4), (x + 4, y - 2), (x + 15, y - 4)], 2, "#f5a868")
        for x, y in along(arched, 9)[:-2]
    )
    stripes = (
        brush([(x, y - 7 + 4.6 * n) for x, y in rounded], (4, 5.5, 5.5, 3), hue)
        for n, hue in enumerate((PINK, GOLD, TEAL, PURPLE))
    )
    designs = (
        brow(arched, (9, 12, 11, 7, 0), "#35263f"),
        brow(rounded, (3, 4.5, 4.5, 4, 2), "#5a3626"),
        brow(level, (14, 16, 14, 10, 3), "#6b3c2a"),
        brow([(50, -79), (74, -87), (106, -77)], (13, 14, 10, 0), "#dc9a2c"),
        group(brow(arched, (12, 14, 12, 8, 0), "#c4582a"), hairs),
        brow(curled, (9, 10, 7, 5, 2), PURPLE),
        brow(rounded, (8, 10, 9, 6, 2), PINK) + heart(122, -72, 10, PINK, 20),
        group(
            brow(arched, (10, 12, 11, 8, 2), "#2f8fd8"),
            (pearl(x, y, 4.4) for x, y in along(arched, 6)),
        ),
        group(stripes),
    )
    return [mirror(design) for design in designs]
