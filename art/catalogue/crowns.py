"""The crowns. The origin is where the middle of the band meets her hair; 62 units fit above it."""

from functools import partial

from art.catalogue.motifs import (
    IVORY,
    beads,
    butterfly,
    cord,
    fur,
    jewel,
    moon,
    pearls,
    rose,
    shell,
    snowflake,
)
from art.catalogue.tailoring import cloth, lifted
from art.kit.palette import (
    BERRY,
    BLUE,
    CORAL,
    CREAM,
    GOLD,
    LEMON,
    LILAC,
    MINT,
    PINK,
    PLUM,
    PURPLE,
    RED,
    ROSE,
    SILVER,
    SKY,
    TEAL,
    WHITE,
)
from art.kit.shapes import (
    HEART,
    bow,
    drop,
    flower,
    form,
    gem,
    glossy,
    heart,
    leaf,
    metal,
    pearl,
    sparkle,
    star,
)
from art.kit.svg import circle, group, line, linear, mirror, path, place, polygon, turn


BAND = [(-58, 19), (-34, 4), (0, -1), (34, 4), (58, 19)]


def _on_band(motif, *spots):
    """Each (degrees, ...) stands `motif(...)` on the band, on both sides, leaning outward."""
    pieces = ((degrees, turn(motif(*rest), degrees, (0, 92))) for degrees, *rest in spots)
    return group(mirror(piece) if degrees else piece for degrees, piece in pieces)


def royal_crown():
    velvet = glossy("M-40,-8 C-52,-52 52,-52 40,-8 Z", BERRY, 1.2)
    points = "M-39,0 L-51,-38 Q-36,-18 -27,-44 Q-13,-16 0,-50 Q13,-16 27,-44 Q36,-18 51,-38 L39,0 Z"
    tips = mirror(pearl(51, -39, 4.5) + pearl(27, -45, 4.5)) + pearl(0, -53, 5.5)
    stones = mirror(gem(25, -19, 5.5, BLUE, stretch=1.3)) + jewel(0, -20, 7, RED, 1.3)
    ermine = [(-39, -2), (0, 3), (39, -2)]
    spots = beads([(-30, 0), (0, 3), (30, 0)], 5, partial(drop, radius=3, colour=PLUM))
    return group(velvet, form(points, GOLD, 1.3, metal), tips, stones, fur(ermine, 11, 6.5), spots)


def heart_tiara():
    def scroll(height):
        loop = f"M0,0 C-15,{-height * 0.5} -8,{-height * 0.8} 0,{-height} "
        loop += f"C8,{-height * 0.8} 15,{-height * 0.5} 0,0"
        return (
            cord(loop, "#c4c0f0", 2.6)
            + gem(0, -height * 0.52, height / 7, PINK)
            + pearl(0, -height - 2, 3.4)
        )

    setting = place(cord(HEART, SILVER, 6), 0, -25, 0.46) + heart(0, -25, 17, PINK)
    return group(
        _on_band(scroll, (33, 18), (24, 27), (14, 37)),
        setting + drop(0, -48, 8, ROSE),
        cord(BAND, SILVER, 5) + pearls(BAND, 19, 2.8),
        sparkle(17, -38, 8),
    )


def flower_wreath():
    def sprig(lean):
        return leaf(0, 6, 27, rotate=lean)

    def bloom(size, colour, petals):
        return lifted(flower(0, 5, size, colour, petals))

    return group(
        _on_band(sprig, (39, 130), (33, 15), (24, 5), (12, 0), (3, 10)),
        _on_band(
            bloom, (41, 10, SKY, 5), (33, 13, LEMON, 6), (22, 14, LILAC, 5), (11, 15, WHITE, 9)
        ),
        lifted(rose(0, 2, 16, PINK, False)),
    )


def ice_crown():
    def shard(height):
        shape = polygon([(-4, 0), (-8, -height * 0.6), (0, -height), (8, -height * 0.6), (4, 0)])
        facet = polygon([(0, 0), (0, -height), (8, -height * 0.6), (4, 0)])
        return path(shape, linear(WHITE, SKY), BLUE, 1.1) + path(facet, BLUE, opacity=0.3)

    return group(
        _on_band(shard, (33, 22), (25, 38), (17, 34), (9, 50), (0, 60)),
        cord(BAND, SKY, 5) + beads(BAND, 11, partial(gem, radius=3.6, colour=SKY)),
        lifted(snowflake(0, -14, 19)) + gem(0, -14, 5.5, BLUE, 6),
        sparkle(-22, -42, 7),
    )


def unicorn_horn():
    shape = "M-12,0 L-2,-57 Q0,-62 2,-57 L12,0 Z"
    twists = group(
        line([(-14, y + 4), (0, y + 1), (14, y - 6)], colour, 4)
        for y, colour in zip(range(-50, 0, 9), (PINK, LILAC, SKY) * 2)
    )
    ear = form("M-11,2 C-16,-16 -6,-30 0,-36 C6,-30 16,-16 11,2 Z", IVORY, 1.2)
    ear += path("M-5,0 C-8,-12 -4,-20 0,-25 C4,-20 8,-12 5,0 Z", ROSE)
    return group(
        cord(BAND, LILAC, 5) + _on_band(lambda: ear, (27,)),
        cloth(shape, CREAM, LEMON, GOLD, trim=twists),
        mirror(leaf(28, 4, 19, rotate=105) + flower(28, 4, 9, SKY) + rose(15, 0, 9, LILAC, False)),
        rose(0, 1, 11, PINK, False) + sparkle(9, -50, 7),
    )


def shell_crown():
    def spire(height):
        return (
            cord([(0, 0), (0, -height)], GOLD, 1.8)
            + pearl(0, -height, 4)
            + pearl(0, 8 - height, 2.6)
        )

    return group(
        _on_band(spire, (28, 30), (12, 44)),
        _on_band(lambda: star(0, -8, 10, CORAL), (34,)),
        _on_band(
            lambda size, c: shell(0, -size * 0.85, size, c), (20, 17, "#8fe0e6"), (0, 27, ROSE)
        ),
        cord(BAND, GOLD, 4) + pearls(BAND, 17, 3.6) + pearl(0, -6, 7),
    )


def star_halo():
    def ray(height, size):
        return cord([(0, 0), (0, -height)], GOLD, 1.6) + star(0, -height, size, LEMON)

    return group(
        _on_band(ray, (34, 20, 7), (26, 36, 9), (19, 18, 6), (13, 44, 10)),
        cord([(0, 0), (0, -16)], GOLD, 2.4) + moon(0, -31, 18, rotate=-20) + gem(5, -35, 5, PURPLE),
        cord(BAND, BLUE, 7) + pearls(BAND, 13, 2.2, GOLD),
    )


def party_bow():
    spots = ((20, -14), (33, -19), (38, -5), (27, 8), (37, 13), (17, 5))
    dots = mirror(group(circle(x, y, 2.8, WHITE) for x, y in spots))
    knot = bow(0, 0, 47, RED, tails=False) + dots + jewel(0, 0, 7, ROSE, setting=WHITE)
    return cord(BAND, RED, 6) + pearls(BAND, 13, 1.8) + place(lifted(knot), 8, -17, rotate=9)


def butterfly_tiara():
    def perched(height, size, colour, rim):
        stalk = cord([(0, 0), (2, -height / 2), (0, -height)], GOLD, 1.5)
        return stalk + butterfly(0, -height, size, colour, rim)

    return group(
        _on_band(perched, (26, 17, 18, MINT, TEAL), (0, 29, 34, LEMON, PINK)),
        cord(BAND, GOLD, 4),
        beads(BAND, 11, partial(pearl, radius=3), partial(flower, radius=7, colour=WHITE)),
    )


CROWNS = (
    royal_crown,
    heart_tiara,
    flower_wreath,
    ice_crown,
    unicorn_horn,
    shell_crown,
    star_halo,
    party_bow,
    butterfly_tiara,
)
