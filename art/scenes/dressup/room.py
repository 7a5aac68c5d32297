"""The dressing room: an open wardrobe, and a curtained alcove with a podium for the girl."""

from art.girl import doll
from art.kit import controls, furniture, scenery, shapes
from art.kit.assets import Layer, picture
from art.kit.furniture import BRASS, IVORY
from art.kit.palette import (
    BLUSH,
    GOLD,
    LEMON,
    LILAC,
    MINT,
    PINK,
    ROSE,
    SHADOW,
    SKY,
    WHITE,
    darken,
    lighten,
)
from art.kit.scenery import arch, band
from art.kit.svg import (
    blur,
    box,
    circle,
    clip,
    ellipse,
    game,
    group,
    line,
    linear,
    mirror,
    narrow,
    oval,
    path,
    pattern,
    place,
    polar,
    polygon,
    radial,
    rect,
    shadow,
)

DADO, FLOOR = 440, 596
WALL = "#bfeee4"
TRIM = "#8fd3c8"
GLINTS = (
    (-142, 214, 9),
    (-176, 470, 13),
    (-150, 540, 8),
    (146, 236, 12),
    (170, 330, 8),
    (166, 500, 13),
    (188, 462, 7),
)


def _wall():
    sprig = path("".join(oval(*polar(4.6, 72 * i), 3.2) for i in range(5)), WHITE) + circle(
        0, 0, 2.4, LEMON
    )
    tile = rect(0, 0, 36, 96, WHITE, opacity=0.3) + place(sprig, 18, 24) + place(sprig, 54, 72)
    drawing = band(0, FLOOR, linear("#a9e4de", WALL, "#e2f8ee"))
    drawing += band(0, DADO, pattern(tile, 72, 96), opacity=0.75)
    boards = pattern(rect(0, 0, 30, 800, shapes.rounded("#fdf4f6")), 30, 800)
    drawing += band(DADO, FLOOR, boards)
    for top, height in ((DADO - 6, 14), (FLOOR - 22, 24), (-4, 20)):
        rail = band(top, top + height, linear(WHITE, "#e6f6f2"), stroke=TRIM, width=1.5)
        drawing += shadow(rail, 0, 3, 2, opacity=0.16)
    return drawing


def _floor():
    def joint(column, depth):
        return (doll.AXIS + column * 46 * (1 + depth), FLOOR + 172 * depth)

    drawing = band(FLOOR, 768, linear("#f6cfae", "#ffe6cc"))
    for column in range(-18, 13):
        plank = [joint(column, 0), joint(column + 1, 0), joint(column + 1, 1), joint(column, 1)]
        drawing += path(polygon(plank), WHITE, opacity=column * 2 % 5 * 0.06)
        butt = 0.12 + column * 3 % 7 * 0.12
        seams = polygon([plank[0], plank[3]], False) + polygon(
            [joint(column, butt), joint(column + 1, butt)], False
        )
        drawing += line(seams, "#e3ae88", 1.2)
    return drawing + band(FLOOR, FLOOR + 50, linear((SHADOW, 0.16), (SHADOW, 0)))


def _rug():
    fringe = (polar(1, angle) for angle in range(0, 360, 8))
    shape = "".join(oval(292 * x, 62 * y, 22, 8) for x, y in fringe) + oval(0, 0, 292, 62)
    drawing = shadow(
        line(shape, darken(BLUSH, 0.2), 2.5) + path(shape, WHITE), 0, 2, 2, opacity=0.2
    )
    drawing += ellipse(0, 0, 284, 58, radial(BLUSH, "#ffb9d6"))
    return drawing + ellipse(0, 0, 262, 50, "none", WHITE, 3, stroke_dasharray="1 9")


def _alcove():
    """A lit niche between two curtains, centred on x 0."""
    opening = box(-246, 0, 492, FLOOR + 2)
    glow = radial(WHITE, (0.45, "#e4f3ff"), "#b3d6fb", centre=(0, 320), radius=380, absolute=True)
    inside = path(opening, glow) + place(scenery.rays(18, 520, WHITE, 0.5), 0, 320)
    inside += group(shapes.sparkle(*glint, lighten(GOLD, 0.3)) for glint in GLINTS)
    curtain = place(furniture.curtain("#e0cbfb"), 88, -82, (0.84, 1.18))
    return clip(inside, opening) + mirror(curtain + _pelmet())


def _pelmet():
    """Over the right-hand curtain only: a crown needs the room in the middle."""
    cloth = "M110,-4 " + shapes.scallops(110, 272, 10, 3, 22) + "V-4 Z"
    drawing = line(cloth, darken(BRASS, 0.25), 9) + line(cloth, BRASS, 6.5)
    return shadow(drawing + shapes.form(cloth, "#cdaaf5", 1.2), 0, 3, 3, opacity=0.22)


def _hanging_frock(colour):
    """A small frock whose hanger hooks over the origin."""
    hanger = line("M-5,-1 A5,5 0 1 1 0,6 V14 M-22,26 L0,14 L22,26", darken(BRASS, 0.2), 2.5)
    skirt = (
        "M-15,66 C-30,88 -40,120 -44,152 "
        + shapes.scallops(-44, 44, 152, 5, 9)
        + "C40,120 30,88 15,66 Z"
    )
    bodice = "M-21,22 L-11,19 Q0,34 11,19 L21,22 Q22,46 15,68 H-15 Q-22,46 -21,22 Z"
    drawing = place(shapes.form(skirt, WHITE, 1), 0, 8) + shapes.form(
        skirt, colour, 1.3, shapes.rounded
    )
    drawing += mirror(shapes.taper([(5, 76), (9, 116), (10, 152)], 3, darken(colour), opacity=0.5))
    drawing += mirror(shapes.form(oval(24, 32, 9, 11), lighten(colour), 1.3))
    drawing += shapes.form(bodice, colour, 1.3) + shapes.bow(0, 67, 15, WHITE)
    return hanger + shadow(drawing, 2, 2, 2, opacity=0.2)


def _slippers(x, y, colour):
    shoe = shapes.glossy(
        "M-10,0 C-15,-12 -11,-32 0,-32 C11,-32 15,-12 10,0 Q0,4 -10,0 Z", colour, 1.2, 2
    )
    shoe += ellipse(0, -22, 6, 7.5, darken(colour, 0.22)) + shapes.bow(
        0, -11, 8, WHITE, tails=False
    )
    return place(mirror(place(shoe, 13)), x, y - 3)


def _wardrobe():
    """Centred on x 0, with its doors taken off to show what it holds."""
    body = "M-128,628 V206 C-90,206 -66,160 0,160 C66,160 90,206 128,206 V628 Z"
    cornice = "M-136,206 C-90,208 -66,160 0,160 C66,160 90,208 136,206"
    hollow = "M-110,508 V236 C-76,234 -56,198 0,198 C56,198 76,234 110,236 V508 Z"
    foot = "M92,620 H124 Q130,636 120,648 H104 Q106,634 92,620 Z"
    drawing = blur(rect(-134, 610, 272, 38, SHADOW, radius=16, opacity=0.3), 4)
    drawing += mirror(shapes.haze(112, 648, 26, 6, SHADOW, 0.7) + shapes.form(foot, BRASS, 1.5))
    drawing += shapes.form("M-96,624 Q-50,646 -24,634 Q0,650 24,634 Q50,646 96,624 Z", IVORY, 1.5)
    drawing += shadow(shapes.form(body, IVORY), 4, 2, 6, opacity=0.22)
    drawing += path(hollow, linear("#f2b4d2", "#ffdcea", BLUSH), darken(BLUSH, 0.25), 1.5)
    drawing += shapes.form(box(-110, 254, 220, 6, 3), BRASS, 1)
    drawing += group(
        place(_hanging_frock(colour), x, 254)
        for x, colour in ((-62, SKY), (62, MINT), (0, lighten(LEMON, 0.2)))
    )
    drawing += shapes.form(box(-112, 442, 224, 9, 3), IVORY, 1.3)
    drawing += group(
        _slippers(x, 504, colour) for x, colour in ((-70, LILAC), (0, ROSE), (70, SKY))
    )
    for top in (522, 572):
        drawing += shapes.form(box(-110, top, 220, 42, 10), BLUSH, 1.4)
        drawing += mirror(shapes.heart(56, top + 22, 9, BRASS))
    drawing += line(cornice, darken(BRASS, 0.25), 13) + line(cornice, lighten(BRASS), 10)
    return drawing + shapes.bow(0, 166, 30, ROSE)


def _pouffe():
    drawing = shapes.haze(0, 6, 100, 20, SHADOW, 0.35)
    skirt = "M-62,-52 V-8 " + shapes.scallops(-62, 62, -4, 7, 10) + "V-52 Z"
    drawing += shapes.form(skirt, "#ffb5d2", 1.5, shapes.rounded)
    drawing += shapes.glossy(oval(0, -54, 68, 24), lighten("#ffb5d2", 0.2), 1.5, 6)
    return drawing + shapes.pearl(0, -58, 5)


def _window():
    opening = arch(0, 110, 150, 392)
    view = rect(-80, 100, 160, 300, linear("#b5e2fd", "#e5f6ff", "#fff3f0"))
    view += scenery.cloud(-24, 200, 86, SKY) + scenery.balloon(34, 282, 40, ROSE)
    view += scenery.foliage(-30, 392, 70, 40, blossoms=(ROSE, WHITE, ROSE))
    bars = "M0,110 V392 M-75,232 H75"
    frame = (
        line(bars, TRIM, 7)
        + line(bars, WHITE, 4.5)
        + line(opening, TRIM, 16)
        + line(opening, WHITE, 12.5)
    )
    return clip(view, opening) + frame + shapes.form(box(-92, 390, 184, 13, 6), IVORY, 1.5)


def _hat_boxes():
    drawing = shapes.haze(0, 0, 100, 18, SHADOW, 0.35) + furniture.hat_box(0, 0, 112, 62, LILAC)
    return drawing + furniture.hat_box(3, -65, 84, 46, MINT) + shapes.bow(3, -126, 26, ROSE)


def _room():
    # These hang behind the category buttons, and show in the finished look.
    ornaments = ((170, shapes.crown(0, 10, 48)), (310, shapes.heart(0, 1, 20, ROSE)))
    pictures = (place(furniture.portrait(0, ornament), -10, y, 0.82) for y, ornament in ornaments)
    return group(
        _wall(),
        _floor(),
        scenery.bunting([(186, 14), (270, 40), (354, 14)], 5),
        place(_alcove(), doll.AXIS),
        place(_rug(), doll.AXIS, doll.FLOOR),
        place(furniture.podium(), doll.AXIS, doll.FLOOR - 12),
        place(_wardrobe(), 218),
        pictures,
        place(_hat_boxes(), 206, 752, 0.82),
        place(_window(), 1036, 30, 0.8),
        place(_pouffe(), 1030, 664),
    )


def _arrow(symbol):
    # Drawn a little to the left, to line up with the thumbnails and the category buttons.
    return place(narrow(controls.button(symbol, 70)), -11)


def _side_panel():
    board = place(controls.panel(142, 648, lighten(PINK, 0.15), 30), 16, 3)
    return board + group(place(narrow(controls.socket(70)), 20, y) for y in (-319, 325))


def assets():
    yield scenery.stage_backdrop("dress_Background", _room())
    feet = shapes.haze(doll.AXIS, doll.FLOOR - 5, 96, 17, SHADOW, 0.5)
    yield Layer("character_shadow", feet, game(625, 81), scale=0.4)
    yield picture("DrewssPanel", _side_panel(), (174, 724))
    yield picture("dressPrv_Btn", _arrow("up"), (84, 70))
    yield picture("dressnext_Btn", _arrow("down"), (84, 70))
