"""Blushes and lipsticks, in head coordinates."""

from dataclasses import dataclass

from art.girl.head import CHEEK, blush
from art.girl.lips import lips
from art.girl.strokes import brush
from art.kit.palette import GOLD, LEMON, PINK, RAINBOW, RED, WHITE, lighten
from art.kit.shapes import domed, flower, form, haze, heart, metal, sparkle, star
from art.kit.svg import circle, group, line, mirror, oval, place, polar


@dataclass(frozen=True)
class Blush:
    """A powder, and a `motif` drawn around the origin that goes in the middle of each cheek."""

    colour: str
    strength: float
    motif: str

    def worn(self):
        return blush(self.colour, self.strength) + mirror(place(self.motif, *CHEEK))

    def compact(self):
        """The powder in its golden dish, 108 across."""
        powder = form(oval(0, 0, 45), lighten(self.colour, 0.3), 1.5, domed)
        return form(oval(0, 0, 53), GOLD, 2, metal) + powder + place(self.motif, scale=1.1)


def blushes():
    dashes = group(brush([(x + 4, -9), (x - 4, 9)], 4.5, WHITE, opacity=0.9) for x in (-14, 0, 14))
    spots = ((-28, -8), (-18, 4), (-10, -12), (4, 0), (-2, 14), (18, -10), (22, 8), (-26, 12))
    freckles = group(
        circle(x * 0.8, y * 0.7 - 6, 1.6 + i % 3 * 0.4, "#c4703e", opacity=0.7)
        for i, (x, y) in enumerate(spots)
    )
    arcs = (
        line([polar(29 - 4.4 * n, angle, (0, 14)) for angle in range(-80, 81, 40)], hue, 4.6)
        for n, hue in enumerate(RAINBOW[:5])
    )
    clouds = mirror(circle(16, 12, 7, WHITE) + circle(25, 10, 8, WHITE))
    glitter = sparkle(-2, 0, 17) + sparkle(20, -12, 9) + sparkle(-22, 12, 8) + sparkle(16, 16, 6)
    return [
        Blush("#ff4f96", 0.8, dashes),
        Blush("#ff8f66", 0.62, freckles),
        Blush("#ff5f78", 0.55, heart(-2, 2, 19, RED, 10) + heart(24, -14, 8, PINK, 24)),
        Blush("#c070f0", 0.7, glitter),
        Blush(
            "#ffb030",
            0.65,
            star(0, 2, 18, GOLD, 12) + star(25, -13, 8, LEMON) + star(-25, -6, 6, WHITE),
        ),
        Blush("#ff6f9c", 0.7, flower(0, 2, 20, WHITE, 7) + flower(26, -14, 10, PINK)),
        Blush("#ff8fb0", 0.5, group(arcs, clouds)),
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
