"""The hairstyles. Each leaves her eyes and ears free and the top of her head ready for a crown."""

from art.catalogue.hairdressing import (
    bangs,
    bun,
    centre_parting,
    curls,
    headband,
    plait,
    ringlet,
    swept_up,
    tail,
)
from art.girl.hair import Hairdo, cap, nape, side_fringe
from art.girl.locks import Dye
from art.kit.palette import BLUE, CORAL, GOLD, GREEN, LEMON, PINK, RED, ROSE, TEAL, WHITE
from art.kit.shapes import bow, flower, heart, leaf, pearl, sides, star
from art.kit.svg import along, flip, group, mirror, shadow, symmetric


def high_ponytail():
    dye = Dye("#f6c453")
    spine = [(92, -196), (160, -270), (244, -214), (256, -70), (232, 70), (262, 190), (228, 290)]
    ribbon = shadow(bow(128, -212, 60, PINK, 38, tails=False))
    return Hairdo(flip(side_fringe(dye)) + ribbon, tail(dye, spine, 124) + cap(dye))


def bob():
    dye = Dye("#3f3560")
    guides = [
        [(110, -196), (196, -100), (226, 20), (224, 116), (164, 188)],
        [(80, -120), (130, -50), (140, 40), (130, 116), (84, 178)],
    ]
    clips = shadow(heart(140, -138, 25, RED, 24) + heart(166, -96, 17, ROSE, 34))
    sides_of_bob = mirror(dye.sheet(guides, 4, (0.62,), 0.1, 0))
    return Hairdo(bangs(dye, 0.1, 0) + clips, cap(dye) + sides_of_bob, nape(dye, 184, 150))


def twin_tails():
    dye = Dye("#ff8fbf", "#ffc2dc")
    spine = [(140, -150), (206, -196), (260, -110), (248, 30), (270, 160), (236, 270), (252, 330)]
    ribbons = shadow(mirror(bow(166, -166, 48, TEAL, 48, tails=False)))
    return Hairdo(bangs(dye, 0.55, 0.04) + ribbons, mirror(tail(dye, spine, 108)) + cap(dye))


def braids():
    dye = Dye("#e8622e")
    braid = plait(dye, [(150, -10), (166, 90), (160, 200), (136, 320)], 84, 14)
    ribbon = shadow(bow(137, 312, 46, GREEN, 10, tails=False))
    return Hairdo(centre_parting(dye), cap(dye) + mirror(braid + ribbon))


def two_buns():
    dye = Dye("#b48af0")
    stars = shadow(mirror(star(168, -140, 22, LEMON, 20) + star(128, -186, 15, WHITE)))
    wisp = dye.lock([(150, -70), (160, 10), (148, 80), (160, 130), (148, 166)], 22)
    buns = mirror(bun(dye, (162, -208), 80))
    return Hairdo(mirror(wisp) + centre_parting(dye) + stars, buns + cap(dye))


def cloud_of_curls():
    dye = Dye("#7d452b")
    deep = dye.shaded(0.2)
    outer = [(150, 150), (222, 70), (236, -50), (192, -160), (104, -218), (0, -230)]
    inner = [(110, 150), (178, 70), (190, -50), (150, -140), (80, -184), (0, -196)]
    hairline = [(172, -40), (148, -102), (88, -136), (0, -146)]
    behind = deep.mass(symmetric(outer[::-1] + [(0, 60)]))
    behind += mirror(curls(deep, outer, 10, 42) + curls(dye, inner, 8, 40))
    blooms = shadow(flower(-148, -160, 40, LEMON, 6, CORAL) + flower(-180, -112, 26, WHITE))
    front = curls(dye, symmetric([(156, -116), (92, -170), (0, -188)]), 7, 38)
    front += curls(dye, symmetric(hairline), 10, 32) + blooms
    return Hairdo(front, behind, mirror(curls(deep.shaded(), [(60, 168), (130, 176)], 3, 38)))


def mermaid_waves():
    dye = Dye("#3fd0c9", "#8f7bf0")
    outer = [
        (110, -196),
        (204, -90),
        (216, 10),
        (262, 96),
        (240, 190),
        (280, 280),
        (250, 370),
        (272, 440),
    ]
    inner = [
        (90, -120),
        (130, -40),
        (140, 50),
        (156, 130),
        (132, 214),
        (166, 300),
        (140, 384),
        (166, 456),
    ]
    pearls = group(pearl(x, y, 8) for x, y in along([(-4, -176), (-70, -150), (-130, -140)], 9))
    trinkets = shadow(pearls + star(-152, -140, 40, CORAL, -18) + pearl(-152, -140, 8))
    lengths = mirror(dye.sheet([outer, inner], 4, (0.42, 0.72), 0.2, 0.07))
    return Hairdo(centre_parting(dye) + trinkets, cap(dye) + lengths, nape(dye, 290))


def ballerina_bun():
    dye = Dye("#93482a")
    roses = group(
        flower(x, y, 21, (ROSE, WHITE)[index % 2])
        for index, (x, y) in enumerate(along([(-76, -222), (0, -236), (76, -222)], 5))
    )
    return Hairdo(swept_up(dye) + shadow(roses), bun(dye, (0, -262), 78) + cap(dye))


def flower_plait():
    dye = Dye("#8fbcfa", "#c4e4ff")
    spine = [(-140, -20), (-164, 90), (-140, 210), (-100, 320), (-92, 400)]
    spots = zip(along(spine, 7)[2:], (WHITE, ROSE, WHITE, ROSE, PINK), (14, -16, 14, -10, 0))
    blooms = group(flower(x + aside, y, 21, colour) for (x, y), colour, aside in spots)
    spray = leaf(134, -150, 62, rotate=150) + leaf(134, -150, 56, rotate=-30)
    spray += flower(134, -150, 36, PINK, 6)
    behind = cap(dye) + plait(dye, spine, 112, 14) + shadow(blooms)
    return Hairdo(side_fringe(dye) + shadow(spray), behind)


def ringlets():
    dye = Dye("#eaa04a")
    locks = ringlet(dye.shaded(0.1), [(124, -120), (210, 20), (240, 270)], 88, 4)
    locks += ringlet(dye, [(150, -20), (172, 130), (164, 370)], 90, 4)
    trim = headband(BLUE) + shadow(bow(-128, -182, 66, BLUE, -36, tails=False))
    front = bangs(dye, 0.3, 0.02) + trim
    return Hairdo(front, cap(dye) + mirror(locks), nape(dye, 280))


def rainbow():
    colours = ("#a888f5", "#62b8fa", "#6fdc9c", "#ffe066", "#ffa860", "#ff7fae")
    dye = Dye(colours[-1])
    fall = [(112, -160), (166, -70), (186, 60), (192, 200), (186, 320), (196, 420)]
    guides = sides(fall, (60, 96, 124, 134, 130, 124), [n / 3 - 1 for n in range(7)])
    stripes = group(
        Dye(colour).sheet(guides[index : index + 2], 1, (0.45, 0.75), 0.16)
        for index, colour in enumerate(colours)
    )
    streaks = (
        Dye(colour).lock(
            [
                (-48, -216 + 9 * n),
                (20, -224 + 19 * n),
                (116 - 8 * n, -190 + 21 * n),
                (180 - 9 * n, -104 + 12 * n),
                (188 - 9 * n, -4),
            ],
            30,
        )
        for n, colour in enumerate(colours[:4])
    )
    front = group(flip(side_fringe(dye)), streaks, shadow(star(-140, -142, 32, GOLD, -20)))
    return Hairdo(front, cap(dye) + mirror(stripes), nape(Dye(colours[0]), 290))


HAIRSTYLES = (
    high_ponytail,
    bob,
    twin_tails,
    braids,
    two_buns,
    cloud_of_curls,
    mermaid_waves,
    ballerina_bun,
    rainbow,
    flower_plait,
    ringlets,
)
