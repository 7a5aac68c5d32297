"""The girl in her bathrobe, with her hair put up behind a towelling band."""

from art import girl
from art.kit import shapes
from art.kit.assets import Layer
from art.kit.palette import LEMON, WHITE, darken, lighten, outline
from art.kit.svg import (
    NARROW,
    along,
    blur,
    box,
    circle,
    clip,
    erase,
    game,
    group,
    inner_shade,
    mirror,
    path,
    place,
    shadow,
    silhouette,
    smooth,
    symmetric,
)

HEAD = girl.Placement(game(517, 417), 1.05)
HALVES = {"left": box(-300, -300, 300, 600), "right": box(0, -300, 300, 600)}
BAND_COLOUR = "#ff8fc0"

_HAIRLINE = [(0, -160), (62, -152), (116, -120), (150, -66), (164, -4)]


def over_face(name, drawing, at, size=None):
    """A picture that the game narrows about its own centre, though the face it has to meet is
    narrowed about the middle of the screen."""
    slip = (512 - at[0]) * (1 - NARROW) / NARROW
    return Layer(name, place(HEAD(drawing), slip), game(*at), size)


def _bun(dye):
    """Wound from the side, so that it stands out from the hair that is combed up to it."""
    outer = [(-70, -232), (-78, -276), (-36, -318), (30, -320), (76, -282), (68, -232)]
    inner = [(-24, -226), (-22, -244), (-6, -258), (14, -258), (28, -246), (26, -226)]
    return dye.mass(outer) + dye.sheet([outer, inner], 3, (0.42,), 0, 0)


def _swept_up(dye):
    rim = [(170, 4), (192, -80), (168, -172), (100, -232), (20, -250)]
    flank = [(104, -110), (104, -160), (82, -204), (48, -234), (10, -250)]
    middle = [(0, -150), (0, -180), (0, -220), (0, -250)]
    return mirror(dye.sheet([rim, flank, middle], 5, (0.62,), 0, 0))


def _wisps(dye):
    """The hair that shows below the band, and a curl that has slipped out by each ear."""
    edge = [(0, -166), (30, -152), (96, -128), (142, -76), (158, 6)]
    curl = [(144, -80), (156, -20), (150, 40), (152, 88), (166, 122), (156, 150)]
    return mirror(dye.lock(curl, 14, (0.55,)) + dye.lock(edge, 24, (0.4,)))


def _towelling(spine, radii, colour):
    """A gathered tube of cloth along `spine`, with one puff for each of `radii`."""
    puffs = [(*point, radius) for point, radius in zip(along(spine, len(radii)), radii)]
    cloth = group(circle(*puff, lighten(colour, 0.2)) for puff in puffs)
    cloth = inner_shade(inner_shade(cloth, darken(colour, 0.2), 0, -7, 6, 0.7), WHITE, 0, 6, 4, 0.6)
    return group((circle(*puff, outline(colour), outline(colour), 4.6) for puff in puffs), cloth)


def _band():
    """It narrows to tuck in behind her ears."""
    spine = symmetric([(170, -6), (168, -76), (130, -140), (68, -176), (0, -186)])
    half = [9, 11, 13, 15, 17, 19, 20, 21, 22, 22, 22, 22, 22, 22, 22, 22]
    dots = (
        circle(x, y, 4, WHITE, opacity=0.9)
        for i, row in enumerate(shapes.sides(spine, (0, 19, 21, 19, 0), (-1, 1), 41))
        for x, y in row[3 + i : -3 : 2]
    )
    return _towelling(spine, half + half[::-1], BAND_COLOUR) + group(dots)


def hairdo():
    dye = girl.Dye(girl.HAIR_COLOUR)
    forehead = path(smooth(symmetric(_HAIRLINE[::-1]) + [(0, 100)], closed=True), WHITE)
    bow = shadow(shapes.bow(112, -166, 58, LEMON, 32, tails=False))
    front = _wisps(dye) + shadow(_band(), 0, 2, 3) + bow
    cast = clip(blur(place(silhouette(front, "#c4664e", 0.4), 0, 7), 4), girl.FACE_OUTLINE)
    scrunchie = _towelling([(-54, -240), (0, -244), (54, -240)], [13] * 7, LEMON)
    return group(_bun(dye), erase(_swept_up(dye), forehead), shadow(scrunchie), cast, front)


def _eyes():
    """Each side's white, iris, lashes and lid, around the game's points for them."""
    parts = (
        (girl.eye_whites(), ("phase5_eyeBack_L", 447, 404), ("phase5_eyeBack_R", 588, 404)),
        (girl.irises(), ("Phase5_Eyeball_left", 443, 420), ("Phase5_Eyeball_right", 592, 420)),
        (girl.lashes(), ("phase5_eyeleshL", 436, 419), ("phase5_eyeleshR", 600, 419)),
        (girl.closed_eyes(snug=True), ("ph5_Eye_2_L", 436, 417), ("ph5_Eye_2_R", 602, 417)),
    )
    for drawing, *pair in parts:
        for half, (name, x, y) in zip(HALVES.values(), pair):
            yield Layer(name, HEAD(clip(drawing, half)), game(x, y))


def assets():
    above_counter = box(0, 0, 1024, game(0, 90)[1])
    yield Layer("phase5_body", clip(HEAD(girl.spa_wrap()), above_counter), game(512, 164))
    yield Layer("phase5_face", HEAD(girl.face() + girl.mouth()), game(512, 438))
    yield Layer("phase5_eyebrow", HEAD(girl.brows()), game(517, 478))
    yield from _eyes()
    yield over_face("phase5_hair_defult", hairdo(), (499.5, 550))
