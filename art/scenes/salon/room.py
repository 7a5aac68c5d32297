"""The salon itself, and the counter that the tools stand on."""

from art import girl
from art.catalogue import hairstyles
from art.kit import controls, furniture, shapes, toiletries
from art.kit.assets import Layer, picture
from art.kit.furniture import BRASS
from art.kit.palette import (
    BLUSH,
    GOLD,
    LAVENDER,
    LEMON,
    LILAC,
    MINT,
    PEACH,
    ROSE,
    SKY,
    WHITE,
    darken,
    lighten,
    mix,
)
from art.kit.scenery import LEFT, RIGHT, arch, band, bunting, foliage
from art.kit.svg import (
    HEIGHT,
    NARROW,
    WIDTH,
    box,
    clip,
    group,
    line,
    linear,
    mirror,
    path,
    pattern,
    place,
    polar,
    polygon,
    radial,
    rect,
    shadow,
)

MIDDLE = WIDTH / 2
_WALL = "#bfeaf2"
_CHAIR = "#f7a3cb"
_DADO = 500  # Where the wallpaper ends and the panelling starts.
_COUNTER_HEIGHT = 166


def _walls():
    motif = place(path(shapes.HEART, WHITE, opacity=0.55), 18, 20, 0.13)
    motif += place(path(shapes.SPARKLE, WHITE, opacity=0.7), 54, 60, 0.14)
    paper = pattern(rect(0, 0, 36, 80, WHITE, opacity=0.2) + motif, 72, 80)
    drawing = band(-10, _DADO, linear(mix(_WALL, SKY), lighten(_WALL, 0.35))) + band(
        -10, _DADO, paper
    )
    drawing += band(_DADO, HEIGHT + 10, linear(LAVENDER, mix(LAVENDER, LILAC, 0.6)))
    for left in range(LEFT + 10, RIGHT, 106):
        drawing += rect(left, _DADO + 28, 86, 130, lighten(LAVENDER, 0.35), LILAC, 2, radius=12)
    rail = shapes.form(box(LEFT, _DADO - 8, RIGHT - LEFT, 18), lighten(LAVENDER, 0.6), 1.5)
    return drawing + shadow(rail, 0, 3, 3, opacity=0.2)


def _mirror():
    glass = arch(MIDDLE, 52, 500, 700)
    frame = shapes.glossy(arch(MIDDLE, 30, 544, 720), lighten(BLUSH, 0.55), 2, 5)
    gleams = polygon([(250, 420), (560, 40), (640, 40), (250, 520)])
    gleams += polygon([(250, 550), (664, 40), (686, 40), (250, 578)])
    light = radial((0, WHITE), (0.55, "#e9e6ff"), (1, "#c9c8fa"), centre=(0.5, 0.45), radius=0.62)
    drawing = shadow(frame, 0, 5, 8, opacity=0.25) + path(glass, light, darken(GOLD, 0.05), 4)
    drawing += clip(path(gleams, WHITE, opacity=0.35), glass)
    beads = [polar(261, angle, (MIDDLE, 302)) for angle in range(-90, 91, 6)]
    beads += [(MIDDLE + side * 261, y) for side in (-1, 1) for y in range(329, 680, 27)]
    drawing += group(shapes.pearl(x, y, 6, lighten(LEMON, 0.3)) for x, y in beads)
    garland = group(
        shapes.leaf(*polar(262, angle, (0, 302)), 46, "#9fe0b0", angle + 90 + lean)
        for angle, lean in ((12, -35), (13, 30), (17, 0))
    )
    garland += shapes.flower(*polar(263, 14, (0, 302)), 19, LILAC)
    garland += shapes.flower(*polar(263, 7.5, (0, 302)), 24, PEACH)
    return drawing + place(mirror(garland) + shapes.flower(0, 38, 31, ROSE), MIDDLE)


def _chair():
    back = "M-212,720 V470 C-212,330 -120,300 0,300 C120,300 212,330 212,470 V720 Z"
    seams = group(
        line(f"M{x},230 l{side * 490},490", darken(_CHAIR, 0.14), 2.5, opacity=0.6)
        for x in range(-600, 601, 100)
        for side in (-1, 1)
    )
    studs = group(
        shapes.pearl(x + 50 * (row % 2), 230 + 50 * row, 6)
        for row in range(2, 10)
        for x in range(-200, 200, 100)
    )
    cushion = shapes.glossy(back, _CHAIR, 2, 12) + clip(seams + studs, back)
    piping = line(back, darken(GOLD, 0.2), 13) + line(back, lighten(GOLD, 0.4), 9)
    arm = shapes.glossy(box(170, 566, 104, 150, 44), _CHAIR, 2, 9)
    return place(shadow(cushion + piping + mirror(arm), 0, 4, 8), MIDDLE)


def _potions():
    return group(
        shapes.bottle(-70, 0, 42, 92, lighten(LILAC, 0.2), WHITE, "pump", shapes.star),
        shapes.bottle(-16, 0, 54, 72, lighten(ROSE, 0.2), GOLD, "round", shapes.heart),
        shapes.bottle(34, 0, 34, 84, MINT, WHITE, "flask"),
        shapes.bottle(78, 0, 44, 42, PEACH, BLUSH, "jar"),
    )


def _linen():
    towels = group(
        place(toiletries.folded_towel(lighten(colour, 0.25)), -42, -12 - 23 * i, 0.55)
        for i, colour in enumerate((LILAC, LEMON, ROSE))
    )
    pot = shapes.form("M32,-42 H88 L81,-4 Q80,0 75,0 H45 Q40,0 39,-4 Z", lighten(PEACH, 0.2), 1.5)
    plant = foliage(60, -66, 40, 32, "#9be0a8", (ROSE, WHITE, ROSE, LEMON), seed=3)
    return towels + plant + pot + shapes.heart(60, -20, 9, ROSE)


def _poster(hairstyle):
    sitter = place(girl.portrait(hairdo=hairstyle()), 0, 0, 0.118)
    return furniture.portrait(0, clip(sitter, box(-30, -40, 60, 80)))


def _ribbon_rail():
    """Ribbons that hang from a rail, with bows and flowers clipped to them."""
    drawing = ""
    for x, length, colour, clips in (
        (-60, 128, SKY, ((shapes.bow, ROSE), (shapes.star, LEMON))),
        (0, 150, BLUSH, ((shapes.flower, LILAC), (shapes.bow, MINT))),
        (60, 128, LAVENDER, ((shapes.heart, ROSE), (shapes.flower, PEACH))),
    ):
        ribbon = shapes.form(f"M{x - 11},-7 h22 v{length} l-11,-11 l-11,11 Z", colour, 1.3)
        drawing += ribbon + group(
            ornament(x, length * share, 20, tone)
            for share, (ornament, tone) in zip((0.27, 0.63), clips)
        )
    rail = shapes.form(box(-92, -4, 184, 8, 4), BRASS, 1.2) + mirror(shapes.pearl(94, 0, 9))
    return shadow(rail + drawing, opacity=0.2)


def _room():
    """Nothing but panelling lies behind the tools, and nothing at all behind the corner buttons."""
    flags = place(mirror(bunting([(130, -8), (300, 44), (480, -8)], 7, 42)), MIDDLE)
    return group(
        band(-50, HEIGHT + 50, LAVENDER),  # Keeps the rims that are off screen opaque.
        _walls(),
        shadow(flags, 0, 4, 3, opacity=0.15),
        place(furniture.shelf(_potions(), 216), 62, 236),
        place(furniture.shelf(_linen(), 216), 962, 236),
        place(_poster(hairstyles.two_buns), 4, 376, 1.1),
        place(_poster(hairstyles.twin_tails), 118, 388, 1.1),
        place(_ribbon_rail(), 962, 316),
        _mirror(),
        _chair(),
        shapes.sparkles((290, 90, 440, 200), 7, (6, 13)),
    )


def _counter():
    back = HEIGHT - _COUNTER_HEIGHT + 14
    return furniture.counter(back, HEIGHT - 42, furniture.spotted(lighten(BLUSH, 0.25)), ROSE)


def assets():
    # The game shows the room a tenth taller than its picture, which is a backdrop's size all the
    # same, so that it can take over the texture of the backdrop before it.
    size = (WIDTH, HEIGHT)
    yield Layer("HV_Background", _room(), (MIDDLE, HEIGHT / 2), size, scale=(1 / NARROW, 1.1))
    size = (WIDTH, _COUNTER_HEIGHT)
    yield Layer("HV_Tool_Panel", _counter(), (MIDDLE, HEIGHT), size, (0.5, 0), (1 / NARROW, 1))
    for name, symbol in (("HV_Next_Button", "right"), ("HV_Prev_Button", "left")):
        yield picture(name, controls.button(symbol, 80), (68, 80), scale=(1 / NARROW, 1))
