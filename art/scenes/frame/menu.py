"""The main menu: the salon's front room and the play button."""

from art.kit import controls, furniture, scenery, shapes
from art.kit.assets import Layer, picture
from art.kit.furniture import BRASS, IVORY
from art.kit.palette import (
    BLUSH,
    CREAM,
    GOLD,
    LAVENDER,
    LEMON,
    LILAC,
    MINT,
    PEACH,
    ROSE,
    SHADOW,
    SKY,
    WHITE,
    darken,
    lighten,
)
from art.kit.scenery import LEFT, RIGHT, arch, band
from art.kit.svg import (
    box,
    circle,
    clip,
    ellipse,
    fade,
    game,
    group,
    line,
    linear,
    mirror,
    path,
    pattern,
    place,
    polar,
    polygon,
    rect,
    shadow,
)

GIRL_X, GIRL_FLOOR = 268, 714
WINDOW_X = 707
DADO, FLOOR = 452, 604


def _wall():
    motif = place(path(shapes.HEART, WHITE), 16, 22, 0.13) + place(
        path(shapes.SPARKLE, WHITE), 16, 66, 0.13
    )
    paper = pattern(rect(0, 0, 32, 88, WHITE, opacity=0.45) + motif, 64, 88)
    drawing = band(0, FLOOR, linear("#f3c6f0", "#ffd3e6", "#ffe3ea"))
    drawing += band(0, DADO, paper, opacity=0.7)
    drawing += band(DADO, FLOOR, linear("#e9dafc", "#d9c2f7"))
    for x in range(LEFT, RIGHT, 116):
        drawing += rect(x + 12, DADO + 30, 92, 88, "#eee2fe", "#c9aef0", 2, radius=10)
        drawing += rect(x + 20, DADO + 38, 76, 72, "none", WHITE, 1.5, radius=6)
    for top, height in ((DADO - 6, 16), (FLOOR - 18, 20), (-4, 22)):
        rail = band(top, top + height, linear(WHITE, IVORY, LAVENDER), stroke="#d5b6ec", width=1.5)
        drawing += shadow(rail, 0, 3, 2, opacity=0.18)
    return drawing


def _floor():
    def corner(column, row):
        depth = 1.17**row
        return (512 + column * 74 * depth, FLOOR + 135 * (depth - 1))

    tiles = "".join(
        polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)])
        for r in range(6)
        for c in range(-10 + r % 2, 10, 2)
    )
    drawing = band(FLOOR, 768, IVORY) + path(tiles, "#fbc4dc")
    return drawing + band(FLOOR, 768, linear((SHADOW, 0.16), (0.3, WHITE, 0.2), (WHITE, 0)))


def _window():
    opening = arch(0, 92, 320, 500)
    view = rect(-170, 80, 340, 430, linear("#b5e2fd", "#e5f6ff", "#fff3f0"))
    view += fade(scenery.rainbow(10, 470, 150, 10), 0.6)
    view += scenery.cloud(-80, 230, 120, SKY) + scenery.cloud(90, 330, 110, SKY)
    view += ellipse(-110, 520, 190, 84, "#c4efc6") + ellipse(120, 530, 200, 80, "#aee6b8")
    bars = "M0,252 V500 M-160,252 H160 M-160,376 H160 M-70,252 A70,70 0 0 1 70,252"
    bars += "".join(
        polygon([polar(r, a, (0, 252)) for r in (70, 160)], False) for a in (-45, 0, 45)
    )
    frame = line(bars, "#d5b6ec", 8) + line(bars, WHITE, 5.5)
    frame += line(opening, "#d5b6ec", 20) + line(opening, WHITE, 16)
    pole = shapes.form(box(-222, 62, 444, 10, 5), BRASS, 1.4) + mirror(shapes.pearl(226, 67, 11))
    return clip(view, opening) + frame + mirror(furniture.curtain("#b6ece0")) + pole


def _sofa():
    colour = "#ffb5d2"
    back = "M-150,590 C-172,500 -110,486 -76,506 C-50,466 50,466 76,506 C110,486 172,500 150,590 Z"
    drawing = shapes.haze(0, 664, 220, 24, SHADOW, 0.35)
    drawing += mirror(shapes.form("M128,630 H152 Q150,650 156,666 H146 Q136,650 128,630 Z", BRASS))
    drawing += line(back, darken(BRASS, 0.25), 12) + line(back, BRASS, 9)
    drawing += shapes.glossy(back, colour, 1.5, 8)
    drawing += mirror(group(shapes.pearl(*at, 4) for at in ((110, 530), (84, 556), (132, 558))))
    drawing += shapes.glossy(box(-160, 604, 320, 36, 14), darken(colour, 0.06), 1.5)
    drawing += shapes.glossy(box(-146, 580, 292, 36, 17), lighten(colour, 0.2), 1.5, 5)
    arm = "M140,636 V584 C122,560 150,540 172,548 C196,558 190,588 172,594 V626 Q170,638 140,636"
    return drawing + mirror(shapes.glossy(arm, colour, 1.5, 6))


def _looking_glass():
    """The tall mirror with lights that the girl stands before."""
    glass = arch(0, 56, 280, 610)
    gleams = polygon([(-150, 330), (150, 90), (150, 170), (-150, 410)])
    gleams += polygon([(-150, 440), (150, 200), (150, 222), (-150, 462)])
    drawing = shadow(shapes.form(arch(0, 26, 340, 622), BRASS, 2, shapes.metal), 0, 4, 6)
    drawing += path(glass, linear("#c8e9fd", "#eef6ff", "#e3dcfd"), darken(BRASS, 0.25), 2)
    drawing += clip(path(gleams, WHITE, opacity=0.5), glass)
    bulbs = [polar(155, angle, (0, 196)) for angle in range(-90, 91, 30)]
    bulbs += [(x, y) for x in (-155, 155) for y in range(274, 600, 77)]
    for x, y in bulbs:
        drawing += shapes.haze(x, y, 30, 30, CREAM, 1) + circle(x, y, 9.5, WHITE, GOLD, 1.2)
    return drawing


def _dresser():
    drawing = shapes.haze(0, 668, 120, 18, SHADOW, 0.35)
    drawing += mirror(shapes.form("M52,630 H74 Q78,652 70,670 H62 Q64,650 52,630 Z", BRASS, 1.5))
    drawing += shapes.form("M-78,500 H78 Q86,570 78,636 Q0,650 -78,636 Q-86,570 -78,500 Z", IVORY)
    for top in (514, 554, 594):
        drawing += shapes.form(box(-64, top, 128, 33, 9), BLUSH, 1.4)
        drawing += shapes.heart(0, top + 17, 8, BRASS)
    drawing += shapes.form(box(-90, 490, 180, 15, 7), IVORY, 1.6) + place(
        furniture.bouquet(0, 0), 18, 491, 0.9
    )
    return drawing + shapes.bottle(-46, 491, 44, 64, ROSE, BRASS, "round", shapes.heart)


def _presents():
    drawing = shapes.haze(0, 668, 100, 18, SHADOW, 0.35) + furniture.hat_box(0, 670, 124, 74, MINT)
    drawing += furniture.hat_box(-4, 593, 96, 56, ROSE) + furniture.hat_box(
        2, 534, 66, 42, lighten(LEMON, 0.2)
    )
    return drawing + shapes.bow(2, 478, 26, LILAC)


def _room():
    pictures = furniture.portrait(190, scenery.butterfly(0, 194, 23, LILAC, -12))
    pictures += furniture.portrait(
        340, shapes.leaf(0, 374, 30, rotate=40) + shapes.flower(0, 334, 23, ROSE)
    )
    jars = furniture.bottles(("jar", 32, MINT), ("jar", 32, PEACH), ("round", 52, LILAC))
    shelves = place(furniture.shelf(jars), 0, 312)
    return group(
        _wall(),
        _floor(),
        place(_window() + _sofa(), WINDOW_X),
        place(_looking_glass(), GIRL_X),
        place(furniture.podium(), GIRL_X, GIRL_FLOOR - 8),
        place(shelves + _dresser(), 1022),
        place(pictures, -40) + place(_presents(), -8),
        scenery.bunting([(LEFT, 14), (-56, 34), (14, 14)], 4),
        scenery.bunting([(880, 14), (1010, 46), (RIGHT, 12)], 7),
        shapes.sparkles((440, 300, 520, 170), 7, seed=3),
    )


def assets():
    # The menu narrows everything on it, and widens the room by a quarter to fill the screen again.
    yield Layer(
        "Main_Background", _room(), game(512, 384), (1024, 768), scale=(1.25, 1), quantise=False
    )
    feet = shapes.haze(GIRL_X, GIRL_FLOOR - 4, 100, 18, SHADOW, 0.45)
    yield Layer("HairShadow", feet, game(391, 374))
    yield picture("play", controls.button("play", 200), (200, 200))
