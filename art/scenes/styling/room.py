"""The styling room, where she sits at a dressing table by the window, and her chair."""

from art import girl
from art.kit import shapes
from art.kit.palette import (
    BLUSH,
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
from art.kit.svg import (
    along,
    box,
    circle,
    clip,
    ellipse,
    fade,
    group,
    line,
    linear,
    mirror,
    oval,
    path,
    pattern,
    place,
    polar,
    polygon,
    rect,
    shadow,
)
from art.kit import scenery
from art.kit.scenery import LEFT, RIGHT, band
from art.scenes.styling.seat import seated_layer

_WINDOW = (526, 290)
_TABLE = 560
_BRASS = lighten(GOLD, 0.3)
_WALL = "#cdd3fb"


def _wall():
    trellis = line("M0,40 Q20,30 32,0 Q44,30 64,40 Q44,50 32,80 Q20,50 0,40", WHITE, 1.6)
    paper = pattern(trellis + shapes.flower(32, 40, 7, "#f3ecff", centre=BLUSH), 64, 80)
    drawing = band(0, _TABLE, linear(_WALL, "#e3dcfd", "#fbe3f3"))
    drawing += band(0, _TABLE, paper, opacity=0.55)
    valance = f"M{LEFT},-5 " + shapes.scallops(LEFT, RIGHT, 14, 26, 16) + "V-5 Z"
    return drawing + shadow(path(valance, WHITE, LILAC, 1.4), opacity=0.15)


def _round_window():
    radius = 232
    view = circle(0, 0, radius, linear("#aadefd", "#cfeeff", "#eafaff"))
    view += scenery.cloud(-160, -70, 130, SKY) + scenery.cloud(170, 10, 120, SKY)
    view += ellipse(-150, 230, 210, 110, "#cdf2d0") + ellipse(170, 240, 220, 104, "#bbebc4")
    frame = shadow(circle(0, 0, radius + 8, "none", "#c3b2ee", 25), opacity=0.2)
    frame += circle(0, 0, radius + 8, "none", WHITE, 21)
    frame += circle(0, 0, radius + 8, "none", LAVENDER, 2)
    garland = ""
    for angle in range(12, 76, 12):
        at = polar(radius + 9, angle)
        garland += shapes.leaf(*at, 36, "#a5e3b4", angle + 50)
        garland += shapes.leaf(*at, 32, "#a5e3b4", angle + 135)
    for index, angle in enumerate(range(0, 76, 12)):
        colour = lighten((ROSE, PEACH, LILAC)[index % 3], 0.25)
        garland += shapes.flower(*polar(radius + 9, angle), 21 - index, colour, rotate=angle * 3)
    return clip(view, oval(0, 0, radius)) + frame + mirror(garland)


def _table():
    drawing = band(_TABLE + 50, 768, linear("#f5c9e2", "#fbdcec"))
    for x in range(-142, RIGHT, 208):
        drawing += shapes.form(box(x, _TABLE + 96, 186, 92, 16), "#ffe9f3", 1.6)
        drawing += rect(x + 10, _TABLE + 106, 166, 72, "none", WHITE, 2, radius=10)
        drawing += shapes.heart(x + 93, _TABLE + 142, 13, _BRASS)
    lace = f"M{LEFT},{_TABLE + 40} " + shapes.scallops(LEFT, RIGHT, _TABLE + 66, 40, 14) + "v-26 Z"
    drawing += shadow(path(lace, WHITE, "#e7bfdc", 1.4), opacity=0.2)
    drawing += group(circle(LEFT + 16 + 32.1 * i, _TABLE + 69, 3, BLUSH) for i in range(40))
    top = band(_TABLE - 14, _TABLE + 54, linear("#efe0f8", "#fffafd"), stroke="#dcbfe8", width=1.5)
    return drawing + top


def _mirror():
    """A mirror on a stand at the origin, from which she smiles back at the child."""
    centre, glass = -222, oval(0, -222, 116, 148)
    reflection = place(girl.portrait("happy"), 0, centre - 10, 0.46)
    gleam = polygon([(-120, -250), (20, -380), (56, -380), (-120, -214)])
    inside = path(glass, linear("#d6efff", "#f1ebff")) + path(gleam, WHITE, opacity=0.6)
    inside += reflection + path(glass, "#e8f3ff", opacity=0.07)
    foot = (
        "M-62,0 C-60,-22 -18,-16 -11,-40 Q-22,-52 -12,-66 H12 Q22,-52 11,-40 C18,-16 60,-22 62,0 Z"
    )
    drawing = shapes.haze(0, 2, 96, 14, SHADOW, 0.3) + shapes.form(
        foot, _BRASS, 1.6, shapes.rounded
    )
    drawing += shadow(shapes.form(oval(0, centre, 134, 166), _BRASS, 1.8, shapes.metal), 0, 4, 5)
    drawing += clip(inside, glass) + line(glass, darken(_BRASS, 0.25), 2)
    beads = (polar(1, angle) for angle in range(0, 360, 12))
    drawing += group(shapes.pearl(125 * x, centre + 157 * y, 5.5) for x, y in beads)
    return drawing + shapes.bow(0, centre - 166, 36, ROSE)


def _ribbon_spool(x, y, colour):
    """Standing on x, y."""
    drawing = shapes.form(box(-19, -34, 38, 30, 3), colour, 1.3, shapes.rounded)
    drawing += group(shapes.form(box(-24, top, 48, 7, 3.5), "#fff3e6", 1.2) for top in (-39, -7))
    return place(drawing + shapes.heart(0, -19, 7, WHITE), x, y)


def _toiletries():
    level = _TABLE + 34
    shadows = (shapes.haze(x, level, 46, 9, SHADOW, 0.25) for x in (-36, 236, 288, 760, 826))
    return group(
        shadows,
        shapes.bottle(-36, level, 58, 82, lighten(ROSE, 0.2), _BRASS, "round", shapes.heart),
        shapes.bottle(288, level - 8, 46, 124, MINT, LILAC, "pump", shapes.flower),
        shapes.bottle(236, level + 4, 62, 52, PEACH, ROSE, "jar", shapes.star),
        _ribbon_spool(752, level, LILAC),
        _ribbon_spool(802, level + 4, ROSE),
        _ribbon_spool(776, level - 37, LEMON),
        shapes.bottle(856, level - 6, 44, 104, SKY, _BRASS, "flask", shapes.heart),
    )


def _room():
    return group(
        _wall(),
        place(_round_window(), *_WINDOW),
        _table(),
        place(_mirror(), 104, _TABLE + 26),
        _toiletries(),
        fade(shapes.sparkles((800, 60, 300, 440), 9), 0.9),
    )


def _chair():
    """Its padded back, in head coordinates."""
    colour = "#f79ac4"
    rim = [(-290, 720), (-296, 580), (-236, 514), (-120, 520), (0, 532)]
    rim += [(-x, y) for x, y in reversed(rim[:-1])]
    back = polygon(along(rim, 80))
    seams = "".join(
        f"M{x - 90},500 l240,240 M{x + 90},500 l-240,240 " for x in range(-480, 481, 120)
    )
    studs = (shapes.pearl(x + y % 120, y, 7) for y in (590, 650) for x in range(-350, 300, 120))
    padding = line(seams, darken(colour, 0.14), 2.5) + group(studs)
    return group(
        shadow(line(back, darken(_BRASS, 0.3), 22), 0, -3, 6),
        line(back, _BRASS, 17),
        shapes.glossy(back, colour, 2, 12),
        clip(padding, back),
    )


def assets():
    yield scenery.stage_backdrop("Hairstyele_BG", _room())
    yield seated_layer("Hairstyele_Character", girl.from_behind() + _chair(), 521, 299)
