"""The little palace in its garden, on whose front the activities and the hairstyles are offered."""

from art.kit import scenery, shapes
from art.kit.palette import (
    BLUSH,
    CREAM,
    GOLD,
    LAVENDER,
    LEMON,
    LILAC,
    PEACH,
    PINK,
    ROSE,
    SKY,
    WHITE,
    WOOD,
    darken,
    lighten,
)
from art.kit.scenery import LEFT, RIGHT, arch, band, foliage, on_stage, stage_layer
from art.kit.svg import (
    box,
    clip,
    ellipse,
    group,
    line,
    linear,
    mirror,
    path,
    pattern,
    place,
    rect,
    shadow,
)

MIDDLE = on_stage(529, 0)[0]
GROUND = 712
WALL = "#ffdcea"
TRIM = "#fffafc"
ROOF = "#bb93f2"


def _tree(x, y, size, colour, seed):
    trunk = (
        "M-20,0 C-8,-30 -8,-80 -44,-140 L-32,-146 L-2,-104 L28,-152 L40,-144 "
        "C8,-80 10,-30 24,0 Q0,8 -20,0 Z"
    )
    drawing = shapes.haze(0, 2, 90, 14, "#2f8f58", 0.4) + shapes.form(
        trunk, WOOD, 2, shapes.rounded
    )
    boughs = ((0, -238, 78, 60), (-62, -186, 66, 52), (64, -190, 66, 52), (0, -176, 58, 42))
    for index, bough in enumerate(boughs):
        drawing += foliage(*bough, colour, (WHITE, BLUSH) * 2, seed + index)
    return place(drawing, x, y, size)


def _fence():
    picket = shapes.form("M-8,0 V-40 Q0,-56 8,-40 V0 Z", WHITE, 1.2)
    rails = group(band(y, y + 7, TRIM, stroke=LILAC, width=1) for y in (590, 610))
    return rails + group(place(picket, x, 626) for x in range(LEFT, RIGHT, 27))


def _garden():
    drawing = band(0, 620, linear("#86cdfb", "#c4e9ff", "#ffe9f2"))
    drawing += place(scenery.rays(22, 900, opacity=0.12), MIDDLE, 400)
    drawing += scenery.rainbow(MIDDLE, 580, 540, 17, [lighten(c, 0.35) for c in scenery.PASTELS])
    clouds = ((130, 70, 190), (960, 84, 210), (-40, 290, 170), (1090, 250, 150))
    drawing += group(scenery.cloud(*cloud, SKY) for cloud in clouds)
    drawing += scenery.balloon(1010, 170, 62, ROSE) + shapes.sparkles((-60, 20, 1150, 330), 22)
    for x, y, rx, colour in ((40, 590, 330, "#c6edcf"), (1010, 600, 360, "#bbe9c9")):
        drawing += ellipse(x, y, rx, 116, linear(lighten(colour, 0.3), darken(colour, 0.12)))
    drawing += band(612, 768, linear("#b5e99b", "#84d479")) + _fence()
    drawing += _tree(24, 664, 1.0, "#ffbbd9", 2) + _tree(1044, 660, 0.95, "#dcc0fb", 5)
    walk = "M-130,700 C-140,730 -190,750 -230,770 H230 C190,750 140,730 130,700 Z"
    return drawing + place(shapes.form(walk, "#ffe9cf"), MIDDLE)


def _tiled(shape, colour):
    """A roof of round tiles."""
    tile = line("M0,0 a12,12 0 0 0 24,0 M-12,12 a12,12 0 0 0 24,0 a12,12 0 0 0 24,0", WHITE, 1.6)
    tiles = path(shape, pattern(tile, 24, 24), opacity=0.45)
    return shapes.form(shape, colour, 2, shapes.rounded) + tiles


def _frill(half, y, count, colour=TRIM):
    """A cornice with a scalloped edge."""
    lace = f"M{-half},{y} " + shapes.scallops(-half, half, y + 8, count, 9) + f"V{y} Z"
    beam = shapes.form(box(-half - 6, y - 9, 2 * half + 12, 14, 7), ROSE, 1.6)
    return shadow(shapes.form(lace, colour, 1.2) + beam, 0, 3, 2, opacity=0.25)


def _window(y):
    opening = arch(0, y, 46, y + 74)
    bars = f"M0,{y} v74 M-23,{y + 32} h46"
    drawing = path(opening, linear(SKY, lighten(LEMON, 0.6))) + line(bars, WHITE, 3)
    drawing += line(opening, darken(WALL, 0.25), 9) + line(opening, WHITE, 6)
    drawing += foliage(0, y + 72, 34, 13, blossoms=(PINK, LEMON, ROSE, WHITE), seed=y)
    return drawing + shapes.form(box(-32, y + 78, 64, 14, 5), LILAC, 1.4)


def _bricks(shape):
    courses = ((6, 8), (34, 22), (70, 58))
    tile = group(rect(x, y, 25, 11, WHITE, radius=4) for x, y in courses)
    return path(shape, pattern(tile, 104, 92), opacity=0.5)


def _tower():
    shaft = box(-54, 262, 108, GROUND - 262)
    cone = "M-68,262 C-36,226 -12,170 0,116 C12,170 36,226 68,262 Z"
    flag = "M0,72 C16,62 28,82 48,76 C34,96 16,84 0,98 Z"
    drawing = shapes.form(shaft, "#fbd0e6", 2, shapes.rounded) + _bricks(shaft)
    drawing += _window(316) + _window(506) + _frill(54, 452, 5) + shapes.form(flag, PINK, 1.4)
    drawing += line("M0,120 V70", darken(GOLD, 0.15), 3.5) + _tiled(cone, ROOF)
    return drawing + shapes.pearl(0, 116, 8, GOLD) + _frill(64, 264, 6)


def _sign():
    """The gable that carries the title."""
    shape = (
        "M-214,196 C-246,150 -226,84 -176,72 C-150,36 -90,34 -66,40 C-40,8 40,8 66,40 "
        "C90,34 150,36 176,72 C226,84 246,150 214,196 Z"
    )
    board = path(shape, linear(WHITE, CREAM, BLUSH))
    edge = line(shape, darken(GOLD, 0.3), 13) + line(shape, shapes.metal(), 10)
    lights = line(shape, WHITE, 6, stroke_dasharray="0 19")
    return shadow(board + edge, 0, 3, 4) + lights


def _topiary(x):
    pot = shapes.form("M-24,-38 H24 L17,0 H-17 Z", LILAC, 1.6, shapes.rounded)
    pot += shapes.form(box(-28, -44, 56, 12, 5), LILAC, 1.6) + shapes.heart(0, -17, 8, WHITE)
    crown = foliage(0, -102, 40, 38, blossoms=(ROSE, WHITE, PINK, WHITE, ROSE), seed=3)
    return place(line("M0,-40 V-80", darken(WOOD), 6) + crown + pot, x, GROUND + 6)


def _palace():
    front = box(-262, 196, 524, GROUND - 196)
    roof = "M-278,198 C-258,170 -250,140 -244,108 H244 C250,140 258,170 278,198 Z"
    drawing = mirror(place(_tower(), 306))
    drawing += shadow(path(front, linear("#fff0f5", WALL), darken(WALL, 0.3)), 0, 0, 6)
    drawing += _bricks(front) + _tiled(roof, ROOF) + place(_sign(), 8) + _frill(272, 196, 22)
    drawing += shapes.form(box(-366, GROUND - 24, 732, 26, 7), LAVENDER, 1.6)
    drawing += shapes.form(box(-150, GROUND - 6, 300, 16, 7), TRIM, 1.6)
    drawing += shapes.form(box(-172, GROUND + 8, 344, 16, 7), TRIM, 1.6)
    return drawing + mirror(_topiary(200))


def _flower_beds():
    blooms = (PINK, WHITE, LEMON, ROSE, LILAC, WHITE, PEACH)
    beds = (
        (150, 736, 96, 52),
        (905, 738, 96, 52),
        (-20, 736, 130, 76),
        (1066, 736, 120, 76),
        (250, 776, 84, 40),
        (812, 778, 84, 40),
    )
    drawing = group(foliage(*bed, blossoms=blooms, seed=seed) for seed, bed in enumerate(beds))
    wings = scenery.butterfly(128, 650, 19, PINK, 20) + scenery.butterfly(936, 654, 17, GOLD, -24)
    return drawing + wings


def _shine():
    glints = ((-238, -44, 15), (-246, -12, 8), (-240, 92, 11), (242, 66, 15), (238, -52, 9))
    return group(shapes.sparkle(MIDDLE + x, 295 + y, radius, "#ffd95e") for x, y, radius in glints)


def assets():
    yield scenery.stage_backdrop("Level_Background", _garden())
    yield stage_layer("shadow", shapes.haze(MIDDLE, GROUND + 2, 470, 40, "#2f6f58", 0.6), 533, 55)
    yield stage_layer("Level_building", place(_palace(), MIDDLE), 529, 384)
    # The game centres this one below the screen, so only its top shows.
    beds = clip(_flower_beds(), box(LEFT, 0, RIGHT - LEFT, 772))
    yield stage_layer("Leveltree", beds, 512, -57, (1024, 404))
    yield stage_layer("shining", _shine(), 516, 473)
