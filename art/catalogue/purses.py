"""The purses. Each hangs by the top of its handle from the origin."""

from itertools import cycle

from art.catalogue.motifs import (
    CANDY,
    IVORY,
    candy_beads,
    chain,
    cord,
    jewel,
    pearls,
    rainbow,
    rose,
    shell,
    strawberry,
)
from art.catalogue.tailoring import Skirt, lace, lifted
from art.kit.palette import (
    BERRY,
    BLUSH,
    BROWN,
    GOLD,
    GREEN,
    INK,
    LEMON,
    LILAC,
    MINT,
    PINK,
    PLUM,
    PURPLE,
    RED,
    ROSE,
    SKY,
    TEAL,
    WHITE,
    WOOD,
    outline,
)
from art.kit.shapes import (
    bow,
    drop,
    flower,
    form,
    gem,
    glossy,
    haze,
    heart,
    leaf,
    pearl,
    sparkle,
    star,
    taper,
)
from art.kit.svg import box, circle, clip, ellipse, group, line, mirror, oval, path, place, rect


HANDLE = [(-25, 62), (-22, 26), (-11, 5), (0, 0), (11, 5), (22, 26), (25, 62)]


def quilted_bag():
    shape = "M-30,48 H30 Q38,48 40,58 L45,98 Q46,110 34,110 H-34 Q-46,110 -45,98 L-40,58 "
    shape += "Q-38,48 -30,48 Z"
    seams = group(
        line([(x, 40), (x + 80, 120)], BERRY, 0.9, opacity=0.6) for x in range(-128, 50, 16)
    )
    flap = "M-31,47 H31 Q40,48 41,64 Q34,82 0,86 Q-34,82 -41,64 Q-40,48 -31,47 Z"
    return group(
        chain(HANDLE, 27, 2.8),
        glossy(shape, PINK, 1.4) + clip(mirror(seams), shape),
        lifted(glossy(flap, ROSE, 1.4)),
        line([(-36, 63), (-24, 75), (0, 81), (24, 75), (36, 63)], WHITE, 1, stroke_dasharray="3 3"),
        jewel(0, 83, 8, TEAL),
    )


def kitten_bag():
    ear = form("M14,52 Q28,34 41,33 Q46,50 40,68 Z", IVORY, 1.4)
    ear += path("M24,51 Q31,42 37,41 Q39,50 37,59 Z", ROSE)
    face = ellipse(18, 78, 6, 7.5, INK) + circle(16, 75, 2.5, WHITE) + circle(20, 81, 1.2, WHITE)
    face += haze(29, 91, 10, 7, PINK) + line([(0, 89), (4, 95), (10, 92)], BERRY, 1.3)
    face += line("M33,84 L50,80 M34,89 L50,91 M23,74 L27,71", PLUM, 1.1)
    head = glossy(oval(0, 80, 44, 34), "#fff0f6", 1.4)
    stripes = group(taper([(x, 47), (x * 0.8, 62)], 5, LILAC, (1, 0.8, 0)) for x in (-9, 0, 9))
    return group(cord(HANDLE, LILAC, 4.5), mirror(ear), head, stripes, mirror(face)) + group(
        heart(0, 87, 4.5, PINK), bow(0, 113, 15, PURPLE, tails=False), pearl(0, 114, 4.5, GOLD)
    )


def strawberry_bag():
    blossom = flower(24, 50, 12, WHITE) + flower(35, 61, 7, BLUSH)
    return cord(HANDLE, GREEN, 4.5) + strawberry(0, 80, 45) + lifted(blossom)


def shell_bag():
    return (
        cord(HANDLE, BERRY, 3)
        + pearls(HANDLE, 19, 4.4, BLUSH)
        + shell(0, 80, 48, "#8fe0e6")
        + jewel(0, 110, 7, PINK, 1, WHITE)
    )


def flower_basket():
    shape = "M-42,68 H42 Q40,100 28,112 H-28 Q-40,100 -42,68 Z"
    weave = group(
        form(box(x + row % 2 * 7, 69 + row * 7.3, 14, 7.3, 3), WOOD, 0.7)
        for row in range(6)
        for x in range(-49, 49, 14)
    )
    blooms = mirror(leaf(26, 66, 28, rotate=52)) + flower(-27, 57, 15, LILAC)
    blooms += flower(27, 57, 15, SKY) + flower(-10, 45, 14, WHITE, 9) + flower(12, 46, 13, LEMON)
    return group(
        cord(HANDLE, WOOD, 5)
        + line(HANDLE, BROWN, 4, stroke_dasharray="1 5", stroke_linecap="butt"),
        blooms + rose(0, 60, 13, RED, False),
        clip(weave, shape) + line(shape, outline(WOOD), 1.4),
        cord([(-42, 69), (0, 72), (42, 69)], WOOD, 6),
        lifted(bow(0, 78, 18, PINK)),
    )


def rainbow_bag():
    handle = candy_beads(HANDLE, 19, 4.2)
    charm = line([(0, 84), (0, 106)], GOLD, 1.4) + star(0, 111, 9, LEMON)
    return handle + charm + form(oval(0, 85, 14, 12), SKY, 1) + rainbow(0, 76, 48)


def heart_bag():
    def rim(size):
        half = [(0, -24), (13, -41), (32, -43), (48, -24), (43, 6), (22, 30), (0, 46)]
        return [(x * size, 82 + y * size) for x, y in half]

    return group(
        cord(HANDLE, GOLD, 4),
        mirror(lace(rim(0.84), 11, 7.5)),
        heart(0, 82, 42, RED),
        mirror(pearls(rim(0.5), 10, 2.2)),
        gem(0, 84, 8, ROSE),
    )


def star_bag():
    tassel = line([(0, 98), (0, 112)], GOLD, 1.5) + drop(0, 118, 9, PURPLE)
    face = line([(7, 79), (12, 75), (17, 79)], BROWN, 2) + haze(19, 86, 8, 6, PINK, 0.8)
    smile = path("M-6,85 Q0,97 6,85 Z", BERRY)
    body = star(0, 80, 47, "#ffd640") + mirror(face) + smile + sparkle(30, 66, 8)
    return chain(HANDLE, 27, 2.8, LILAC) + tassel + body


def cupcake_bag():
    case = Skirt([(38, 80), (33, 98), (27, 112)], 0.14).drape(MINT, TEAL, folds=8, wave=1.5)
    swirls = group(
        lifted(glossy(box(-width, y, 2 * width, 21, 11), colour, 1.2, 3))
        for width, y, colour in ((43, 67, ROSE), (34, 53, BLUSH), (21, 41, IVORY))
    )
    spots = (
        (-31, 78),
        (-16, 82),
        (0, 80),
        (17, 82),
        (32, 77),
        (-22, 65),
        (-6, 68),
        (11, 67),
        (25, 63),
    )
    sprinkles = group(
        place(rect(-3, -1.2, 6, 2.4, colour, radius=1.2), x, y, rotate=x * 13)
        for (x, y), colour in zip(spots, cycle(CANDY[2:]))
    )
    return cord(HANDLE, ROSE, 4.5) + case + swirls + sprinkles + pearl(0, 37, 8.5, RED)


PURSES = (
    quilted_bag,
    kitten_bag,
    strawberry_bag,
    shell_bag,
    flower_basket,
    rainbow_bag,
    heart_bag,
    star_bag,
    cupcake_bag,
)
