"""The shoes. Each function draws the one on the right of the picture, about the doll's axis."""

from itertools import product

from art.catalogue.motifs import (
    CANDY,
    IVORY,
    chain,
    cord,
    fur,
    jewel,
    pearls,
    puffs,
    rainbow,
    rose,
    snowflake,
)
from art.catalogue.tailoring import frill, lifted
from art.girl.doll import FOOT
from art.girl.skin import SKIN_LINE
from art.kit.palette import (
    BERRY,
    BLUE,
    BLUSH,
    BROWN,
    GOLD,
    GREEN,
    INK,
    LAVENDER,
    LEMON,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    ROSE,
    SILVER,
    SKIN,
    TEAL,
    WHITE,
    outline,
)
from art.kit.shapes import (
    bow,
    drop,
    flower,
    form,
    glossy,
    haze,
    heart,
    highlight,
    leaf,
    sparkle,
    sparkles,
    star,
    taper,
)
from art.kit.svg import box, circle, clip, ellipse, group, line, mirror, oval, path, place, smooth


def _leather(points, colour):
    return glossy(smooth(points, closed=True), colour, 1.1, 2)


def _sole(colour, thickness=4):
    edge = [(5, 689), (8, 698), (23, 702), (38, 698), (42, 688)]
    lower = [(x, y + thickness) for x, y in edge]
    return form(smooth([edge[0], *lower, edge[-1]], closed=True), colour, 1)


def _slipper(colour, throat=681):
    """A low shoe that shows her instep down to `throat`."""
    opening = [(9, 664), (9, 664), (12.5, throat - 4), (22, throat), (30, throat - 5), (32, 663)]
    return _leather(
        opening + [(32, 663), (39, 679), (41, 694), (25, 702), (8, 697), (5.5, 682)], colour
    )


def _boot(colour, top):
    """A boot that follows her calf up to `top`."""
    spread = (650 - top) / 70
    left, right = 8 - 3.5 * spread, 33.5 + 8.5 * spread
    shaft = [(left, top), (left, top), (22, top + 3), (right, top), (right, top), (32.5, 660)]
    foot = [(35, 674), (42, 686), (40, 697), (24, 702), (7, 697), (5.5, 684), (8, 660)]
    crease = taper([(10, 679), (22, 673), (34, 677)], 1.6, outline(colour), opacity=0.6)
    shine = taper([(left + 4, top + 8), (12, 668)], 3, WHITE, opacity=0.6)
    return _leather(shaft + foot, colour) + crease + shine + highlight(19, 686, 8, 3.5, -12, 0.6)


def _strap(y, colour, slant=0, width=3):
    return cord([(10, y - slant), (20.5, y + 2), (31, y + slant)], colour, width)


def _crossed(heights, colour, width=2):
    return group(_strap(y, colour, slant, width) for y in heights for slant in (-5, 5))


def ruby_slippers():
    glitter = sparkles((8, 684, 28, 14), 5, (1.5, 3.5))
    strap = pearls([(10, 655), (20, 658), (30, 655)], 6, 2.3)
    return group(
        _sole(GOLD, 3), _slipper(RED), glitter, strap, bow(22, 682, 13, GOLD, tails=False)
    ) + heart(22, 682, 5.5, PINK)


def rain_boots():
    dots = group(
        circle(x, y, 2.6, WHITE, opacity=0.9)
        for x, y in ((14, 620), (30, 623), (14, 660), (28, 664), (13, 684), (23, 679), (32, 688))
    )
    top = cord([(6, 606), (22, 609), (39, 606)], PINK, 5)
    return _sole(PINK, 5) + _boot("#ffd93d", 606) + dots + rainbow(21, 641, 12) + top


def ballet_shoes():
    satin = "#ff9cc8"
    ribbons = _crossed((662, 644), satin, 3.4)
    tie = bow(33, 637, 11, PINK, 20)
    return ribbons + _slipper(satin, 684) + tie + rose(22, 685, 8, PINK, False)


def flower_sandals():
    foot = path(smooth(FOOT, closed=True), SKIN, SKIN_LINE, 1)
    foot += line("M17,693 V699 M23,694 V699.5 M28,693 V698 M32,691 V695", SKIN_LINE, 0.8)
    sole = _sole(BERRY, 5) + form(oval(22.5, 690, 18, 12), ROSE, 1)
    vine = _crossed((660, 646), GREEN) + cord([(8, 685), (22, 682), (35, 684)], GREEN, 4)
    leaves = mirror(leaf(22, 680, 17, rotate=65), 22)
    blooms = flower(22, 678, 11, LEMON, centre=ORANGE) + flower(30, 643, 8, PINK)
    return sole + clip(foot, box(0, 676, 50, 30)) + vine + leaves + blooms


def snow_boots():
    boot = _sole(BLUE, 5) + _boot("#86cdf8", 622) + snowflake(21, 654, 11)
    boot += fur([(9, 695), (23, 699), (38, 694)], 7, 3.6)
    bobbles = line([(34, 626), (41, 642)], BLUE, 1) + puffs([(41, 646, 4.5)], edge="#a9c4ea")
    return boot + bobbles + lifted(fur([(9, 621), (22, 625), (35, 621)], 5, 7))


def trainers():
    sock = _leather([(7, 612), (7, 612), (37, 612), (37, 612), (32, 655), (9, 655)], WHITE)
    sock += group(
        line([(8.5, y), (22, y + 1.5), (35, y)], c, 3) for y, c in zip((617, 622, 627), CANDY[::2])
    )
    tongue = form(box(14, 640, 14, 46, 6), LAVENDER, 0.9)
    laces = group(
        cord([(14, y), (28, y + d)], WHITE, 1.3) for y, d in product((661, 669, 677), (-4, 4))
    )
    cap = _leather([(7, 693), (13, 685), (23, 683), (33, 685), (38, 693), (23, 700)], WHITE)
    return group(
        sock, _sole(WHITE, 5), _boot(PURPLE, 645), tongue, laces, cap, bow(21, 653, 9, LEMON)
    ) + line([(7, 699), (22, 704.5), (38, 699)], PINK, 1.4)


def glass_slippers():
    facets = line("M7,684 L15,693 L22,684 L30,693 L38,683 M15,693 L23,701 L30,693", WHITE, 0.8)
    anklet = chain([(10, 650), (20, 655), (30, 650)], 7, 1.7, SILVER) + drop(20, 662, 5, BLUE)
    brooch = jewel(22, 681, 6, BLUE, setting=WHITE)
    return _sole(SILVER, 3) + _slipper("#a5e6fa") + facets + anklet + brooch + sparkle(35, 690, 7)


def bunny_slippers():
    ear = form(oval(0, -14, 5.5, 15), IVORY, 1) + ellipse(0, -13, 2.6, 10, ROSE)
    ears = place(ear, 15, 679, rotate=-12) + place(ear, 29, 679, rotate=16)
    head = glossy(oval(22.5, 688, 19, 16), "#fff0f6", 1.1, 2)
    face = circle(30, 686, 2.2, INK) + circle(29.4, 685.2, 0.8, WHITE) + haze(34, 692, 5, 4, PINK)
    face += line([(22.5, 692), (24.5, 696), (27, 694.5)], BERRY, 0.8)
    return _sole(ROSE, 4) + ears + head + mirror(face, 22.5) + heart(22.5, 691, 2.8, PINK)


def star_boots():
    boot = _sole(BROWN, 4) + _boot(TEAL, 596)
    cuff = frill([(5, 596), (22, 599), (41, 596)], 11, 5, BLUSH)
    stitches = line([(8, 684), (22, 674), (37, 684)], WHITE, 1, stroke_dasharray="2 2")
    buckle = _strap(660, PINK, width=4) + heart(21, 662, 5.5, GOLD)
    return boot + stitches + lifted(cuff) + star(22, 629, 9.5, LEMON) + star(21, 647, 4) + buckle


SHOES = (
    ruby_slippers,
    rain_boots,
    ballet_shoes,
    flower_sandals,
    snow_boots,
    trainers,
    glass_slippers,
    bunny_slippers,
    star_boots,
)
