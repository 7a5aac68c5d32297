"""Blushes and lipsticks, in head coordinates."""

from art.girl.head import CHEEK, blush
from art.girl.lips import lips
from art.girl.strokes import brush
from art.kit.palette import GOLD, LEMON, PINK, RAINBOW, RED, WHITE
from art.kit.shapes import flower, haze, heart, sparkle, star
from art.kit.svg import circle, group, line, mirror, place, polar


def _cheeks(colour, strength, motif):
    """Blush, with `motif` drawn around the middle of each cheek."""
    return blush(colour, strength) + mirror(place(motif, *CHEEK))


def blushes():
    dashes = group(brush([(x + 4, -9), (x - 4, 9)], 4.5, WHITE, opacity=0.9) for x in (-14, 0, 14))
    spots = ((-34, -8), (-18, 4), (-10, -12), (4, 0), (-2, 14), (18, -10), (22, 8), (-48, -2))
    freckles = group(circle(x, y, 2.7, "#b8623a", opacity=0.85) for x, y in spots)
    arcs = (
        line([polar(29 - 4.4 * n, angle, (0, 14)) for angle in range(-80, 81, 40)], hue, 4.6)
        for n, hue in enumerate(RAINBOW[:5])
    )
    clouds = mirror(circle(16, 12, 7, WHITE) + circle(25, 10, 8, WHITE))
    glitter = sparkle(-2, 0, 17) + sparkle(20, -12, 9) + sparkle(-22, 12, 8) + sparkle(16, 16, 6)
    return [
        _cheeks("#ff4f96", 0.8, dashes),
        _cheeks("#ff8a3d", 0.7, freckles),
        _cheeks("#ff5f78", 0.55, heart(-2, 2, 19, RED, 10) + heart(24, -14, 8, PINK, 24)),
        _cheeks("#c070f0", 0.7, glitter),
        _cheeks(
            "#ffb030",
            0.65,
            star(0, 2, 18, GOLD, 12) + star(25, -13, 8, LEMON) + star(-25, -6, 6, WHITE),
        ),
        _cheeks("#ff6f9c", 0.7, flower(0, 2, 20, WHITE, 7) + flower(26, -14, 10, PINK)),
        _cheeks("#ff8fb0", 0.5, group(arcs, clouds)),
    ]


def lipsticks():
    glitter = sparkle(13, 11, 8) + sparkle(-20, 2, 5) + sparkle(8, -4, 4) + sparkle(26, -3, 4)
    stripes = group(haze(-35 + 14 * n, 4, 16, 50, hue, 1) for n, hue in enumerate(RAINBOW))
    return [
        lips("#ff4fa0", 42, 13, 9, 1.15),
        lips("#e8203f", 36, 9, 0, 1.5),
        lips("#ff7a55", 42, 12, 19, 1),
        lips("#a84fe0", 41, 13, 0, 1.3, glitter),
        lips("#b81e62", 31, 9, 0, 1.45),
        lips("#ff9cc4", 43, 13, 8, 1.25, stripes),
    ]
