"""Necklaces and bracelets, drawn larger than she wears them."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from art.catalogue.motifs import (
    CANDY,
    arc,
    beads,
    butterfly,
    candy_beads,
    chain,
    cord,
    jewel,
    moon,
    pearls,
    rainbow,
    rose,
    shell,
    snowflake,
    strawberry,
)
from art.catalogue.tailoring import lace, lifted
from art.kit.palette import (
    BERRY,
    BLUE,
    CORAL,
    GOLD,
    GREEN,
    LEMON,
    LILAC,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    ROSE,
    SILVER,
    SKY,
    TEAL,
    WHITE,
)
from art.kit.shapes import bow, drop, flower, form, gem, heart, leaf, pearl, rounded, sparkle, star
from art.kit.svg import along, circle, group, mirror, place, polygon, symmetric


def _loop(depth, width=40):
    """A necklace's curve. The origin is the front of her neck, which is 68 wide here."""
    half = [(-35, 0), (-width, depth * 0.36), (-width * 0.62, depth * 0.8), (0, depth)]
    return symmetric(half)


def _hung(loop, count, motif):
    """`motif(x, y, size)` along the front of a necklace, `size` growing to 1 in the middle."""
    spots = along(loop, count + 4)[2:-2]
    return group(motif(x, y, 1 - abs(n / (count - 1) - 0.5)) for n, (x, y) in enumerate(spots))


def pearl_strands():
    strands = pearls(_loop(44, 37), 13, 5.4) + pearls(_loop(72, 46), 17, 6.2)
    return strands + jewel(0, 80, 11, PINK, 1.25)


def heart_locket():
    locket = heart(0, 82, 27, GOLD) + heart(0, 81, 19, RED) + sparkle(17, 66, 10)
    return chain(_loop(60), 25, 3.2) + circle(0, 64, 5, "none", GOLD, 3) + locket


def daisy_chain():
    loop = _loop(64, 43)
    leaves = beads(loop, 8, lambda x, y: leaf(x, y, 21, rotate=180 - x * 2))
    daisies = (partial(flower, radius=13, colour=c, petals=n) for c, n in ((WHITE, 9), (ROSE, 5)))
    return cord(loop, GREEN, 3) + leaves + beads(loop, 9, *daisies) + flower(0, 68, 21, WHITE, 10)


def snow_pendant():
    loop = _loop(56)
    icicles = _hung(loop, 7, lambda x, y, size: gem(x, y + 6, 7 * size, SKY, 6, 1.8))
    return (
        chain(loop, 25, 3, SILVER) + icicles + snowflake(0, 84, 27, edge=BLUE) + gem(0, 84, 8, BLUE)
    )


def rainbow_beads():
    return candy_beads(_loop(60, 42), 15, 6.8) + rainbow(0, 80, 31)


def shell_pendant():
    loop = _loop(58)
    strand = beads(loop, 21, partial(pearl, radius=4.8), partial(pearl, radius=3.8, colour=TEAL))
    starfish = mirror(star(33, 50, 12, CORAL, 20))
    return strand + starfish + shell(0, 78, 28) + pearl(0, 92, 7)


def moon_and_stars():
    loop = _loop(54)

    def dangle(x, y, size):
        return cord([(x, y), (x * 1.2, y + 16)], GOLD, 1.6) + star(
            x * 1.2, y + 20, 15 * size, LEMON
        )

    stars = group(dangle(x, y, size) for x, y, size in ((38, 28, 0.6), (26, 44, 0.72)))
    return mirror(stars) + chain(loop, 23, 3) + moon(0, 78, 23) + gem(6, 73, 7, PURPLE)


def emerald_collar():
    loop, emerald = _loop(52, 41), "#2fc98a"
    drops = _hung(loop, 5, lambda x, y, size: drop(x * 1.15, y + 20, 14 * size, emerald, -x * 0.6))
    stones = beads(loop, 11, partial(gem, radius=6, colour=emerald), partial(pearl, radius=4.5))
    return drops + cord(loop, GOLD, 13) + stones + jewel(0, 66, 14, emerald, 1.3)


def butterfly_choker():
    band = [(-34, 2), (-20, 15), (0, 20), (20, 15), (34, 2)]
    trim = lace([(x, y + 6) for x, y in band], 9, 6.5) + cord(band, PINK, 9)
    return trim + chain([(0, 22), (0, 50)], 6, 2.6) + butterfly(0, 68, 37, "#35d8e8", BERRY)


NECKLACES = (
    pearl_strands,
    heart_locket,
    daisy_chain,
    snow_pendant,
    rainbow_beads,
    shell_pendant,
    moon_and_stars,
    emerald_collar,
    butterfly_choker,
)


@dataclass(frozen=True)
class Bracelet:
    """`band(points)` draws half the ring along a curve. `charm` sits on the middle of the front."""

    band: Callable
    charm: str

    def front(self, reach=29, tilt=9):
        """What shows on her wrist, which it hugs."""
        return self.band(self._half(reach, tilt)) + place(lifted(self.charm), 0, tilt)

    def whole(self):
        return self.band(self._half(44, -34)) + self.front(44, 34)

    @staticmethod
    def _half(reach, tilt):
        return [(x, -y * tilt / reach) for x, y in arc(reach)]


def _stacked(points, *offsets):
    return [[(x, y + offset) for x, y in points] for offset in offsets]


def pearl_bracelet():
    def band(points):
        return group(pearls(row, 8, 8) for row in _stacked(points, -7, 7))

    return Bracelet(band, bow(0, 0, 29, PINK) + pearl(0, 0, 7))


def charm_bracelet():
    links = group(
        cord([(x, y), (x * 1.1, y + 16)], GOLD, 2.5) for x, y in ((-32, -8), (0, 0), (32, -8))
    )
    charms = star(-37, 22, 16, SKY, -12) + moon(37, 22, 15, LILAC) + heart(0, 29, 19, RED)
    return Bracelet(lambda points: chain(points, 11, 5.5), links + charms)


def corsage():
    def band(points):
        return lace(_stacked(points, 7)[0], 8, 9) + cord(points, GREEN, 11)

    return Bracelet(band, mirror(flower(27, -6, 15, LEMON)) + rose(0, 0, 26, PINK))


def ice_bracelet():
    def band(points):
        return cord(points, SILVER, 7) + beads(
            points, 7, partial(gem, radius=9, colour=SKY, sides=6)
        )

    return Bracelet(band, snowflake(0, 0, 29, edge=BLUE) + gem(0, 0, 8, BLUE))


def rainbow_bangles():
    def band(points):
        return group(cord(r, c, 6) for r, c in zip(_stacked(points, *range(-17, 19, 7)), CANDY))

    return Bracelet(band, star(0, 0, 15, LEMON))


def shell_bracelet():
    def band(points):
        return beads(points, 9, partial(pearl, radius=8, colour=TEAL), partial(pearl, radius=6.5))

    return Bracelet(band, shell(0, 0, 29, CORAL) + pearl(0, 15, 7))


def golden_cuff():
    def band(points):
        top, bottom = _stacked(points, -15, 15)
        plate = form(polygon(top + bottom[::-1]), GOLD, 2, rounded)
        studs = beads(points[2:-2], 4, partial(gem, radius=6.5, colour=BLUE))
        return plate + pearls(top, 13, 3.8, GOLD) + pearls(bottom, 13, 3.8, GOLD) + studs

    return Bracelet(band, jewel(0, 0, 16, RED, 1.2))


def berry_bracelet():
    def band(points):
        return beads(
            points,
            7,
            partial(pearl, radius=8, colour=RED),
            partial(flower, radius=13, colour=WHITE),
        )

    return Bracelet(band, strawberry(0, 7, 26, 10))


def butterfly_bracelet():
    def band(points):
        return group(cord(row, LILAC, 6) for row in _stacked(points, -6, 6)) + pearls(
            points, 9, 4.5
        )

    return Bracelet(band, butterfly(0, 0, 35, ORANGE, BERRY))


BRACELETS = (
    pearl_bracelet,
    charm_bracelet,
    corsage,
    ice_bracelet,
    rainbow_bangles,
    shell_bracelet,
    golden_cuff,
    berry_bracelet,
    butterfly_bracelet,
)
