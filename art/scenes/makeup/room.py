"""The make-up room: a quilted wall, a mirror with lights, and the dressing table in front."""

from art.kit import controls, furniture, scenery, shapes
from art.kit.assets import picture
from art.kit.furniture import BRASS, IVORY
from art.kit.palette import (
    CORAL,
    CREAM,
    GOLD,
    LEMON,
    LILAC,
    MINT,
    PEACH,
    PINK,
    ROSE,
    SHADOW,
    SKY,
    WHITE,
    darken,
    lighten,
)
from art.kit.scenery import band
from art.kit.svg import (
    along,
    box,
    circle,
    clip,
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
from art.scenes.makeup import cosmetics

MIDDLE = 512
MIRROR_Y, MIRROR_RADIUS = 352, 286
TABLE_BACK, TABLE_FRONT = 612, 712
DRAPE = "#ffbcd8"


def _wall():
    cushion = polygon([(44, 0), (88, 56), (44, 112), (0, 56)])
    padding = radial(
        (WHITE, 0.62), (0.6, WHITE, 0.2), (SHADOW, 0.07), centre=(0.45, 0.4), radius=0.6
    )
    places = ((0, 0), (-44, -56), (44, -56), (-44, 56), (44, 56))
    tile = group(place(path(cushion, padding, "#c9abf0", 1.2), *at) for at in places)
    tile += group(shapes.pearl(*at, 4.5, CREAM) for at in ((44, 0), (88, 56), (44, 112), (0, 56)))
    drawing = band(0, 768, linear("#d9c3fa", "#e8d2fa", "#fbd9ee"))
    drawing += place(rect(-700, 0, 1400, 768, pattern(tile, 88, 112)), MIDDLE)
    return drawing + shapes.haze(MIDDLE, MIRROR_Y, 520, 480, CREAM, 0.9)


def _swag(width, drop):
    """A loop of cloth that hangs from the ceiling, centred on x 0."""

    def fold(depth):
        return [
            (-width / 2, 4),
            (-width * 0.28, depth * 0.78),
            (0, depth),
            (width * 0.28, depth * 0.78),
            (width / 2, 4),
        ]

    half = width / 2
    cloth = f"M{-half},-6 V10 C{-half * 0.6},{drop * 1.3} {half * 0.6},{drop * 1.3} {half},10 V-6 Z"
    drawing = group(
        circle(x, y + 3, 6, WHITE, darken(DRAPE), 1) for x, y in along(fold(drop + 3), 21)
    )
    drawing += shapes.glossy(cloth, DRAPE, 1.5, 5)
    for part in (0.3, 0.56, 0.8):
        drawing += shapes.taper(fold(drop * part), 5, darken(DRAPE, 0.2), opacity=0.5)
        drawing += shapes.taper(fold(drop * part - 6), 4, WHITE, opacity=0.55)
    return drawing


def _drapes():
    width = 204
    swags = group(place(_swag(width, 52), (i + 0.5) * width) for i in range(3))
    knots = group(shapes.flower(i * width, 10, 17, LEMON, 8, ROSE) for i in (1, 2))
    return mirror(shadow(swags, 0, 5, 5, opacity=0.22) + knots)


def _looking_glass():
    """A mirror like a great flower, with a light in every petal. It is centred on the origin."""
    glass = oval(0, 0, MIRROR_RADIUS)
    sockets = [polar(MIRROR_RADIUS + 27, angle) for angle in range(-135, 136, 15)]
    petals = "".join(oval(*at, 43) for at in sockets)
    frame = line(petals, darken(BRASS, 0.28), 9) + line(petals, BRASS, 6)
    frame += path(petals + oval(0, 0, MIRROR_RADIUS + 27), linear("#ffd3e6", "#ffb7d6"))
    drawing = shadow(frame, 0, 6, 9, opacity=0.32)
    drawing += shapes.form(oval(0, 0, MIRROR_RADIUS + 7), BRASS, 1.5, shapes.metal)
    sky = radial(WHITE, (0.55, "#e2f5ff"), "#aadcf8")
    gleams = polygon([(-300, 0), (60, -300), (160, -300), (-300, 84)])
    gleams += polygon([(-300, 110), (190, -300), (214, -300), (-300, 130)])
    gleams += polygon([(300, -10), (300, 50), (0, 300), (-70, 300)])
    drawing += path(oval(0, 0, MIRROR_RADIUS - 5), sky, darken(BRASS, 0.25), 1.5)
    drawing += clip(path(gleams, WHITE, opacity=0.45), glass)
    for x, y in sockets:
        drawing += shapes.form(oval(x, y, 16), BRASS, 1, shapes.metal)
        drawing += shapes.haze(x, y, 34, 34, "#fffbe0", 1)
        drawing += circle(x, y, 12, radial(WHITE, (0.6, WHITE), "#fff2a8"), GOLD, 1)
    glints = ((-226, -112, 13), (-200, -150, 7), (232, -92, 15), (246, -44, 7))
    return drawing + group(shapes.sparkle(*glint) for glint in glints)


def _shelves():
    perfumes = furniture.bottles(("pump", 76, MINT), ("round", 56, ROSE), ("flask", 66, SKY))
    colours = (ROSE, CORAL, LEMON, MINT, LILAC)
    varnishes = group(cosmetics.nail_varnish(28 * (i - 2), 1, c) for i, c in enumerate(colours))
    return place(furniture.shelf(perfumes), 0, 226) + place(furniture.shelf(varnishes), 0, 350)


def _brush_pot():
    brushes = ((-17, LILAC, 0.85), (17, MINT, 0.8), (0, ROSE, 1))
    drawing = group(
        place(cosmetics.powder_brush(colour), lean * 0.4, -14, size, lean)
        for lean, colour, size in brushes
    )
    drawing += shapes.form("M-34,-66 H34 L29,-4 Q0,6 -29,-4 Z", "#b6ece0", 1.5, shapes.rounded)
    drawing += shapes.form(box(-37, -72, 74, 10, 5), BRASS, 1.2)
    return drawing + shapes.heart(0, -34, 13, ROSE)


def _lamp():
    foot = "M-26,0 Q-24,-14 -8,-18 C-30,-44 -16,-66 -5,-76 V-108 H5 "
    foot += "V-76 C16,-66 30,-44 8,-18 Q24,-14 26,0 Z"
    shade = (
        "M-24,-176 H24 Q30,-134 54,-108 "
        + shapes.scallops(54, -54, -108, 6, 9)
        + "Q-30,-134 -24,-176 Z"
    )
    drawing = shapes.haze(0, -120, 120, 120, "#fff8cf", 1) + shapes.glossy(foot, SKY, 1.5)
    drawing += shapes.form(shade, "#ffe3b8", 1.5, shapes.rounded)
    drawing += mirror(
        line("M5,-174 Q8,-134 18,-108 M15,-174 Q20,-134 36,-108", darken(PEACH, 0.1), 1.2)
    )
    return drawing + shapes.bow(0, -174, 17, ROSE)


def _room():
    on_table = TABLE_BACK + 4
    keepsakes = furniture.portrait(196, scenery.butterfly(0, 200, 24, ROSE, 12))
    return group(
        _wall(),
        place(_drapes(), MIDDLE),
        place(_looking_glass(), MIDDLE, MIRROR_Y),
        place(_shelves(), 26, -22, 1.12),
        place(furniture.bouquet(0, 0), -6, on_table, 1.2),
        place(_brush_pot(), 118, on_table),
        place(keepsakes, 900, 56, 0.86),
        place(_lamp(), 888, on_table),
    )


def _table():
    top = linear("#f6d9ee", IVORY, WHITE)
    return furniture.counter(TABLE_BACK, TABLE_FRONT, top, "#c79cf2") + _trinkets()


def _trinkets():
    """What lies about on the table, clear of the buttons."""
    string = [
        (800, 668),
        (826, 650),
        (872, 646),
        (906, 660),
        (880, 682),
        (836, 686),
        (816, 672),
        (790, 690),
    ]
    pearls = group(shapes.pearl(*at, 5.5) for at in sorted(along(string, 27), key=lambda p: p[1]))
    blossoms = (
        (74, 676, 17, ROSE),
        (102, 654, 12, LEMON),
        (128, 682, 10, LILAC),
        (452, 680, 13, ROSE),
        (478, 662, 9, SKY),
    )
    flowers = group(
        place(shapes.flower(0, 0, r, colour, rotate=x), x, y, (1, 0.72))
        for x, y, r, colour in blossoms
    )
    return shadow(pearls + flowers, 0, 2, 1.5, opacity=0.22)


def _side_panel():
    board = place(controls.panel(164, 524, lighten(PINK, 0.15), 34), -1, 7)
    return board + group(place(controls.socket(66), *at) for at in ((1, -246), (2, 260)))


def assets():
    yield scenery.stage_backdrop("MakeupBackgro", _room())
    yield scenery.stage_layer("SpaView_panel", _table(), 512, 85, (1024, 172))
    yield picture("Makeupnext", narrow(controls.button("right", 92)), (80, 92))
    yield picture("MakeupPrev", narrow(controls.button("left", 92)), (80, 92))
    # The game narrows the side panel, and all that is on it.
    yield picture("MakeupSidePanel", _side_panel(), (166, 592))
    yield picture("SideUpBtn", controls.button("up", 66), (76, 66))
    yield picture("SideDownBtn", controls.button("down", 66), (76, 66))
