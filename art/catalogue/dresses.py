"""The dresses. Skirts keep clear of her hands and purse, and end above her shoes."""

from dataclasses import dataclass
from functools import partial
from itertools import cycle

from art.catalogue.motifs import (
    CANDY,
    IVORY,
    beads,
    butterfly,
    chain,
    cloud,
    cord,
    fur,
    moon,
    pearls,
    rainbow,
    rose,
    shell,
    snowflake,
    strawberry,
    wing,
)
from art.catalogue.tailoring import (
    ROUND,
    SQUARE,
    SWEETHEART,
    VEE,
    WAISTLINE,
    Skirt,
    bodice,
    cloth,
    flutter_sleeves,
    frill,
    lace,
    lifted,
    long_sleeves,
    petal,
    piping,
    puffed_sleeves,
    sash,
    swags,
    tulle,
)
from art.kit.palette import (
    BLUE,
    BLUSH,
    CORAL,
    CREAM,
    GOLD,
    GREEN,
    LEMON,
    LILAC,
    LIME,
    MINT,
    NAVY,
    ORANGE,
    PEACH,
    PINK,
    PLUM,
    PURPLE,
    RED,
    ROSE,
    TEAL,
    WHITE,
    darken,
    lighten,
    mix,
)
from art.kit.shapes import (
    DROP,
    bow,
    flower,
    gem,
    haze,
    heart,
    pearl,
    ribbon,
    sides,
    sparkle,
    sparkles,
    star,
    taper,
)
from art.kit.svg import (
    across,
    box,
    circle,
    ellipse,
    group,
    lerp,
    line,
    linear,
    mirror,
    oval,
    path,
    pattern,
    place,
    polygon,
    radial,
    rect,
    smooth,
    symmetric,
)


@dataclass(frozen=True)
class Dress:
    """`behind` is what her body hides a part of: wings, a cape, a train."""

    front: str
    behind: str = ""


def ball_gown():
    skirt = Skirt([WAISTLINE, (64, 378), (108, 444), (152, 530), (172, 626)], 0.12)
    flounces = (
        lifted(skirt.tier(v - 0.2, v, 3).drape(IVORY, colour, folds=round(8 + 12 * v), wave=4))
        for v, colour in zip((1, 0.88, 0.76, 0.64, 0.5, 0.36), cycle(("#ffc4de", "#ffe6f0")))
    )
    opening = [(0, 346), (12, 430), (46, 520), (104, 578), (168, 584)]
    side = [(168, 584), (158, 530), (114, 444), (67, 377), (33, 338)]
    panel = smooth(opening + side)
    brocade = skirt.folds(PINK, 11) + skirt.glitter(170, CREAM)
    overskirt = frill(opening, 13, 19, "#ffe9a8") + cloth(panel + "Z", ROSE, PINK, trim=brocade)
    overskirt += chain(opening, 52, 2.6)
    overskirt += group(rose(*spot, RED) for spot in ((44, 516, 13), (104, 578, 16)))
    peplum = Skirt([WAISTLINE, (58, 364), (76, 398)], 0.2)
    stomacher = cloth("M-19,262 H19 L0,356 Z", IVORY, BLUSH)
    stomacher += mirror(cord([(19, 262), (0, 356)], GOLD, 2))
    return Dress(
        group(
            lace([(x, y + 5) for x, y in skirt.row(1)], 27, 8),
            flounces,
            mirror(lifted(overskirt)),
            lifted(peplum.drape(BLUSH, ROSE, folds=6, wave=9)),
            swags(peplum, 1, 3, 26, BLUSH),
            beads(peplum.row(1), 4, partial(bow, radius=10, colour=GOLD)),
            bodice("#ff8cc0", PINK, neckline=SWEETHEART, point=356, trim=stomacher),
            (bow(0, y, size, GOLD, tails=False) for y, size in ((304, 10), (322, 8))),
            puffed_sleeves(ROSE, IVORY, 1.12),
            piping(SWEETHEART),
            mirror(pearls([(0, 356), (17, 350), (35, 341)], 8, 2.8)),
            rose(0, 355, 13, RED),
        )
    )


def rainbow_tiers():
    skirt = Skirt([WAISTLINE, (62, 382), (92, 460), (120, 548)])
    tiers = [
        lifted(skirt.tier(n / 6.6, (n + 1.6) / 6.6).drape(lighten(c), c, folds=7 + 2 * n, wave=5))
        for n, c in enumerate(CANDY)
    ]
    dots = group(
        circle(x + y % 28 / 2, y, 1.8, WHITE)
        for x in range(-49, 50, 14)
        for y in range(252, 340, 14)
    )
    return Dress(
        group(
            tiers[::-1],
            skirt.glitter(45),
            flutter_sleeves(CANDY[5], CANDY[2], CANDY[0]),
            bodice("#b8e8ff", "#7cccfa", trim=dots),
            piping(ROUND, WHITE, 3),
            lifted(rainbow(0, 322, 36)),
            lifted(cloud(0, 343, 21) + mirror(cloud(27, 340, 19))),
        )
    )


def mermaid():
    tail = Skirt([WAISTLINE, (46, 388), (51, 440), (45, 505), (41, 556)], 0.3)

    def scale(x, y):
        colour = mix("#6ff0d4", "#3fa4f0", min(max((y - 350) / 220, 0), 1))
        paint = linear((0.3, darken(colour, 0.2)), (0.75, colour), (1, lighten(colour, 0.75)))
        return ellipse(x, y, 8.5, 10, paint, darken(colour, 0.3), 0.8)

    scales = group(
        scale(x + row % 2 * 8, 584 - row * 10 - x * x / 260)
        for row in range(25)
        for x in range(-56, 56, 16)
    )
    roundness = rect(-54, 340, 108, 250, across((NAVY, 0.3), (WHITE, 0.3), (WHITE, 0), (NAVY, 0.4)))
    rays = group(
        taper(
            [(10, 10), (28 + n * 5, 72 - n * 9), (44 + n * 19, 130 - n * 7)],
            2.6,
            WHITE,
            opacity=0.6,
        )
        for n in range(6)
    )
    fluke = "M-8,10 C-4,70 24,122 66,128 Q76,116 92,124 Q102,110 118,114 Q128,100 146,98 "
    fluke += "C100,84 92,30 30,8 Z"
    fin = cloth(fluke, "#5fe0d8", "#9fb4fa", "#f7a0e0", trim=rays)
    fins = (
        lifted(place(fin, 8, 540, scale, angle))
        for scale, angle in ((0.84, -14), (0.95, 5), (0.6, -2))
    )
    flounce = Skirt([(36, 545), (52, 595), (72, 630)], 0.1)
    hips = [(0, 356), (22, 350), (37, 340)]
    return Dress(
        group(
            flounce.drape(MINT, "#9fe3f7", LILAC, folds=7),
            mirror(group(fins)),
            lifted(cloth(tail.shape(5, 6), TEAL, TEAL, trim=scales + roundness)),
            tail.glitter(36),
            mirror(lifted(frill(hips, 25, 4, "#c9b0fa")) + lifted(frill(hips, 14, 5, BLUSH))),
            flutter_sleeves("#8fe9e0", "#d9c4fc"),
            bodice(LILAC, PURPLE, neckline=SWEETHEART, point=355, trim=shell(0, 316, 42, LILAC)),
            mirror(pearls(SWEETHEART, 9, 2.4) + pearls(hips, 8, 3)),
            lifted(star(0, 356, 13, CORAL, 12)),
            pearls(tail.row(1), 15, 3.4),
            lifted(shell(0, 570, 14)),
        )
    )


def petal_fairy():
    skirt = Skirt([(20, 340), (48, 410), (84, 468), (128, 502)], 0.4)

    def whorl(v, places, width, *colours):
        return group(
            petal(skirt.at(u, 0), skirt.at(u, v), width, *colours, bend=u * -7) for u in places
        )

    def gauze(tip, width):
        spine = [(20, 290), lerp((20, 270), tip, 0.5), tip]
        shape = ribbon(spine, [width * part for part in (0.1, 0.4, 0.7, 0.95, 1, 0.8, 0)])
        film = radial((WHITE, 0.9), ("#c8f6ec", 0.85), ("#d9c4fc", 0.9), centre=(0, 1), radius=1.2)
        veins = sides(spine, (0, width * 0.7, width * 0.8), (-0.6, 0, 0.6))
        drawing = path(shape, film, "#58bfc4", 1.6) + group(taper(v[:-2], 2, WHITE) for v in veins)
        return drawing + sparkle(*lerp((20, 275), tip, 0.8), 9)

    leaves = group(
        petal((0, 350), (x, y), 27, LIME, GREEN, bend=x * 0.2)
        for x, y in ((-44, 262), (44, 262), (-22, 268), (22, 268), (0, 284))
    )
    shoulder = group(
        petal((33, 243), tip, 21, BLUSH, ROSE) for tip in ((52, 290), (67, 280), (72, 260))
    )
    return Dress(
        group(
            Skirt([WAISTLINE, (56, 410), (96, 505)], 0.3).drape(LEMON, "#fff3b0"),
            whorl(1, (-1, 1, -0.6, 0.6, -0.2, 0.2), 52, ROSE, PINK, "#e0489c"),
            whorl(0.76, (-1, 1, -0.72, 0.72, -0.38, 0.38, 0), 42, CREAM, "#ffc0d8", ROSE),
            whorl(0.38, (-1, 1, -0.55, 0.55, 0), 29, GREEN, LIME),
            skirt.glitter(30, seed=4),
            bodice("#c9f08a", GREEN, neckline=SWEETHEART, trim=leaves),
            mirror(shoulder + flower(33, 246, 9, LEMON, centre=ORANGE)),
            (flower(x, 343 - abs(x) / 7, 10, c) for x, c in ((-30, LILAC), (30, LILAC))),
            mirror(flower(16, 343, 10, WHITE, 8)),
            flower(0, 345, 13, PINK),
        ),
        mirror(gauze((158, 268), 44) + gauze((166, 158), 66)),
    )


def snow_queen():
    ice, deep = "#bfe8ff", "#62b4f2"
    skirt = Skirt([WAISTLINE, (56, 400), (88, 510), (126, 626)], 0.13)
    cape = Skirt([(44, 262), (62, 380), (116, 510), (172, 668)], -0.2)
    flakes = group(
        skirt.scatter(partial(snowflake, radius=size, edge=deep), [(v, count)])
        for v, count, size in ((0.48, 3, 8), (0.66, 4, 11), (0.85, 5, 15))
    )
    icicles = ""
    for u, v in ((1, 0.24), (0.72, 0.33), (0.38, 0.3), (0, 0.4)):
        root, tip = skirt.at(u * 0.8, 0), skirt.at(u * 1.08, v)
        left, right = (skirt.at(u + side, 0.12) for side in (-0.27, 0.27))
        shard = path(polygon([root, left, tip, right]), linear(WHITE, ice), deep, 1)
        icicles += mirror(shard + path(polygon([root, tip, right]), deep, opacity=0.25))
    lattice = mirror(group(line([(-50, y), (50, y + 90)], WHITE, 0.8) for y in range(190, 350, 16)))
    collar = [(0, 263), (20, 256), (36, 246), (52, 255)]
    return Dress(
        group(
            skirt.drape(ice, "#8fd0fa", "#5c9ff0", folds=7, trim=flakes + skirt.glitter(110)),
            lifted(fur(skirt.row(1), 25, 10)),
            lifted(icicles),
            long_sleeves(ice, "#8fd0fa", cuff=lambda points: fur(points, 4, 6)),
            bodice(ice, deep, point=354, trim=lattice),
            lifted(mirror(fur(collar, 8, 7.5))),
            mirror(pearls([(0, 354), (17, 349), (35, 341)], 8, 2.6, "#e8f7ff")),
            lifted(snowflake(0, 350, 16) + gem(0, 350, 5, BLUE, 6)),
        ),
        cape.drape("#dccbff", "#bfaefa", "#cfdcff", folds=13, trim=cape.glitter(200, seed=3)),
    )


def strawberry_pinafore():
    skirt = Skirt([WAISTLINE, (68, 376), (100, 440), (110, 500)])
    seeds = skirt.scatter(
        lambda x, y: place(path(DROP, LEMON), x, y, 0.085),
        [(0.3, 7), (0.45, 8), (0.6, 9), (0.75, 10), (0.9, 11)],
    )
    gingham = pattern(rect(0, 0, 4, 8, RED, opacity=0.3) + rect(0, 0, 8, 4, RED, opacity=0.3), 8, 8)
    petticoat = skirt.tier(0.8, 1, 6)
    checks = petticoat.drape(IVORY, IVORY, folds=15, trim=rect(-130, 440, 260, 110, gingham))
    apron = [(-27, 346), (-47, 405), (-36, 450), (0, 464), (36, 450), (47, 405), (27, 346)]
    bib = cloth(box(-25, 288, 50, 56, 6), "#ff6f7d", RED)
    strap = [(22, 338), (24, 290), (31, 242)]
    collar = cloth(
        smooth([(0, 257), (0, 257), (21, 237), (21, 237), (31, 254), (15, 269)], True), WHITE
    )
    return Dress(
        group(
            lace([(x, y + 21) for x, y in petticoat.row(1)], 21, 8),
            place(checks, 0, 16),
            lifted(skirt.drape("#ff6f7d", RED, "#e42f50", wave=7, trim=seeds)),
            lifted(frill(apron, 11, 22, IVORY) + cloth(smooth(apron) + "Z", WHITE, IVORY)),
            line([lerp(p, (0, 400), 0.1) for p in apron], RED, 1.1, stroke_dasharray="3 3"),
            mirror(flower(25, 436, 8, BLUSH)) + lifted(strawberry(0, 420, 25)),
            (
                petal((x / 2, 342), (x, 388 - abs(x) / 4), 24, GREEN, LIME)
                for x in (-56, 56, -28, 28, 0)
            ),
            bodice(WHITE, IVORY, trim=rect(-50, 230, 100, 120, gingham)),
            puffed_sleeves(IVORY, RED),
            lifted(bib) + heart(0, 313, 10, BLUSH),
            mirror(lifted(frill(strap, 11, 11, "#ff7f8c") + cord(strap, RED, 5))),
            mirror(lifted(collar) + flower(23, 294, 6, WHITE)),
            sash(GREEN, 10) + lifted(flower(0, 342, 11, WHITE)),
        )
    )


def tutu():
    layers = (
        ((130, 476), "#a672ea", 25),
        ((110, 452), "#d59cf7", 23),
        ((84, 420), "#ff9fd6", 19),
        ((62, 386), "#ffdcf2", 13),
    )
    nets = [
        Skirt([(32, 340), (x * 0.5, 342 + (y - 342) * 0.6), (x, y)], 0.3) for (x, y), *_ in layers
    ]
    skirt = nets[0].tier(0, 0.86).drape(LILAC, PURPLE, folds=15)
    skirt += group(lifted(tulle(net, *layer[1:])) for net, layer in zip(nets, layers))
    skirt += nets[0].glitter(90) + nets[0].scatter(
        partial(pearl, radius=2.4), [(0.55, 8), (0.8, 11)]
    )
    rungs = [((-1) ** n * (13 - n * 1.3), 282 + n * 11) for n in range(6)]
    lacing = cloth("M-17,260 H17 L5,352 H-5 Z", WHITE, BLUSH)
    lacing += mirror(line(polygon(rungs, False), PINK, 1.8))
    lacing += mirror(pearls([(16, 272), (6, 345)], 12, 1.9))
    return Dress(
        group(
            skirt,
            flutter_sleeves("#e0a8f5", "#ffe0f4"),
            bodice("#d0b0fa", "#a672ea", neckline=SWEETHEART, point=352, trim=lacing),
            piping(SWEETHEART, BLUSH),
            mirror(rose(28, 343, 8, BLUSH) + rose(15, 348, 9, LILAC, False)),
            lifted(rose(0, 352, 11, PINK, False)),
            mirror(rose(32, 246, 7, PINK, False)),
        )
    )


def starry_night():
    night = ("#4a4fc0", "#3a3596", "#7a45c0")
    train = Skirt([WAISTLINE, (68, 386), (118, 470), (160, 574)], 0.08)
    # The lining is drawn over her shoes, so it has to clear the tallest boots.
    lining = Skirt(train.side, 0.07)
    hem = [(0, 500), (48, 508), (94, 540), (128, 568), (160, 575)]
    shape = smooth(symmetric([(0, 340), WAISTLINE, *train.seam(1), hem[-1], *hem[::-1]]), True)
    stars = (
        star(*train.at(u, v), size, LEMON, u * 70)
        for u, v, size in (
            (-0.55, 0.2, 6),
            (0.6, 0.24, 7),
            (0.05, 0.2, 4),
            (-0.75, 0.5, 10),
            (0.42, 0.5, 11),
            (0.84, 0.58, 6),
            (-0.5, 0.66, 5),
            (-0.8, 0.8, 9),
            (0.8, 0.82, 9),
            (0.14, 0.6, 5),
        )
    )
    sky = train.folds(NAVY, 9) + haze(30, 450, 110, 46, "#e58cf0", 0.45)
    sky += train.glitter(260, CREAM) + group(stars) + moon(-18, 446, 25)
    dust = sparkles((-38, 270, 76, 64), 9, (2, 5), LEMON)
    return Dress(
        group(
            lifted(
                mirror(frill(hem, 14, 15, "#b79cf5")) + cloth(shape, *night, trim=sky, sheen=0.12)
            ),
            mirror(cord(hem, GOLD, 3)),
            flutter_sleeves("#8f86ea", "#5a58c8"),
            bodice("#5a5fd0", night[1], neckline=VEE, trim=dust),
            piping(VEE),
            sash(GOLD, 9),
            mirror(chain([(0, 346), (24, 368), (48, 358)], 13, 1.7) + star(25, 375, 6)),
            lifted(star(0, 342, 14, LEMON)),
            mirror(star(33, 246, 8, LEMON, 15)),
        ),
        lining.drape(PLUM, PURPLE, "#d9a0f0", folds=13, trim=lining.glitter(120, LEMON, 5)),
    )


def sailor():
    navy = "#3f58b8"
    skirt = Skirt([WAISTLINE, (56, 392), (102, 486)])
    pleats = group(
        path(
            polygon(skirt.seam(n / 6 - 1) + skirt.seam((n + 0.4) / 6 - 1, 0.15)[::-1]),
            darken(navy, 0.4),
            opacity=0.45,
        )
        + line(skirt.seam(n / 6 - 1), lighten(navy, 0.45), 0.9)
        for n in range(12)
    )
    braid = line(skirt.row(0.84), WHITE, 5) + line(skirt.row(0.92), WHITE, 2.5)
    stripes = group(line([(-45, y), (0, y + 3), (45, y)], navy, 3) for y in range(262, 340, 9))
    collar = "M0,292 C10,272 18,256 21,237 L44,243 L55,268 C36,276 16,284 0,292 Z"
    collar = cloth(
        collar, "#5872d0", navy, trim=line([(6, 285), (49, 265), (49, 265), (39, 242)], WHITE, 2)
    )
    anchor = (
        "M0,-9 V14 M-7,-4 H7 M-13,4 Q-10,14 0,15 Q10,14 13,4 M-15,8 L-13,3 L-8,6 M15,8 L13,3 L8,6"
    )
    return Dress(
        group(
            lace([(x * 1.02, y + 5) for x, y in skirt.row(1)], 19, 8, edge="#a9bce6"),
            lifted(cloth(skirt.shape(12, 1.5), "#6482e0", navy, trim=braid + pleats, sheen=0.2)),
            lifted(place(cord(anchor + oval(0, -13, 4), GOLD, 2.8), 40, 436, 1.1, -14)),
            bodice(WHITE, "#eef4ff", trim=stripes),
            puffed_sleeves("#f4f8ff", navy),
            mirror(lifted(collar)),
            sash(RED, 14),
            (pearl(x, y, 3.6, GOLD) for x in (-15, 15) for y in (341, 362, 380)),
            lifted(bow(0, 298, 21, RED)),
        )
    )


def butterfly_frock():
    rim = "#7a3596"
    skirt = Skirt([WAISTLINE, (62, 390), (104, 520)])

    def spotted(shape, spots, inner, outer):
        dots = beads(spots, 9, *(partial(circle, radius=r, fill=WHITE) for r in (1.3, 0.8)))
        return wing(shape, inner, outer, rim, 8) + dots

    panel = "M0,0 C10,2 26,20 33,40 C37,54 26,60 19,56 C8,58 0,34 0,0 Z"
    hem = [(27, 30), (31.5, 42), (30.5, 52), (24, 55), (18, 54), (11, 50), (6, 40)]
    panels = place(lifted(spotted(panel, hem, LEMON, PINK)), 14, 340, 3.15, 1)
    panels += place(lifted(spotted(panel, hem, LEMON, ORANGE)), 0, 342, (2.2, 2.7), 4)
    upper = "M0,0 C8,-26 34,-50 52,-46 C62,-36 52,-12 40,-6 C50,2 30,10 0,4 Z"
    edge = [(30, -39), (42, -44), (52, -43), (53.5, -32), (47, -16), (38, -6), (36, 2)]
    return Dress(
        group(
            place(skirt.tier(0.5, 1, 3).drape(PEACH, "#ffb060", folds=13), 0, 12),
            lifted(skirt.drape(LEMON, "#ffdf70", folds=9, trim=skirt.glitter(60))),
            mirror(panels),
            flutter_sleeves(PURPLE, LEMON),
            bodice(
                "#ffb45e",
                CORAL,
                PINK,
                neckline=SQUARE,
                trim=sparkles((-34, 275, 68, 56), 8, (2, 5)),
            ),
            piping(SQUARE, rim),
            sash(rim, 11),
            lifted(butterfly(0, 338, 25, TEAL, rim)),
        ),
        mirror(place(spotted(upper, edge, LEMON, "#ff7a8c"), 16, 272, 2.65)),
    )


DRESSES = (
    ball_gown,
    rainbow_tiers,
    mermaid,
    petal_fairy,
    snow_queen,
    strawberry_pinafore,
    tutu,
    starry_night,
    sailor,
    butterfly_frock,
)
