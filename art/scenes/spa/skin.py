"""What comes off her face and what is brushed onto it, and the unseen boxes of the hit tests."""

import random

from art import girl
from art.girl.eyes import BROW_COLOUR
from art.kit import shapes
from art.kit.assets import Layer, picture
from art.kit.palette import LEMON, PINK, ROSE, SKY, WHITE, darken, lighten
from art.kit.svg import (
    blur,
    box,
    circle,
    clip,
    erase,
    fade,
    flip,
    game,
    group,
    inner_shade,
    line,
    mirror,
    narrow,
    path,
    place,
    polar,
    radial,
    shadow,
    smooth,
    symmetric,
)
from art.scenes.spa.guest import HEAD, over_face
from art.scenes.spa.tools import BERRY_CREAM, CLAY

MASK_CENTRE = (516, 399)
MASK_SIZE = (360, 380)  # The mud mask's box is also the game's idea of where the face is.

_EYE_GAP = [(23, 18), (33, -24), (62, -46), (104, -44), (138, -16), (137, 24), (104, 48), (54, 46)]
_MOUTH_GAP = [(0, 91), (30, 88), (50, 88), (48, 108), (26, 127), (0, 132)]
_MUD = "#d09a62"
_SPECK = "#b58468"


def _coat(paint):
    """Her face but for a thin rim, up to where her hair covers it."""
    return clip(place(path(girl.FACE_OUTLINE, paint), scale=0.965), box(-200, -161, 400, 400))


def _mask(colour, cheeks, face_paint):
    """A creamy coat that leaves her eyes and mouth free, with a picture painted on it."""
    gaps = mirror(path(smooth(_EYE_GAP, closed=True), WHITE))
    gaps += path(smooth(symmetric(_MOUTH_GAP), closed=True), WHITE)
    coat = _coat(radial(lighten(colour, 0.35), colour, radius=0.6))
    coat = erase(coat + mirror(shapes.haze(98, 80, 44, 32, cheeks, 0.95)), gaps)
    coat = inner_shade(coat, darken(colour, 0.3), -1, -4, 3.5, 0.7)
    coat = inner_shade(coat, WHITE, 1, 3.5, 2, 0.65)
    gleam = shapes.taper([(-34, 146), (0, 153), (34, 146)], 7, WHITE, opacity=0.6)
    brows = girl.brows("happy", darken(colour, 0.5))
    return shadow(coat, 0, 1.5, 1.2, darken(colour, 0.5), 0.6) + gleam + brows + face_paint


def _meadow():
    """Daisies on her brow and cheeks."""
    nose = shapes.haze(1, 58, 24, 18, darken(CLAY, 0.25)) + shapes.haze(-3, 50, 10, 8, WHITE, 1)
    nose += shapes.taper([(-14, 62), (0, 69), (14, 62)], 4.4, darken(CLAY, 0.42))
    sprigs = ((14, -108, 26, 95), (100, 80, 30, -85), (100, 80, 30, 50))
    leaves = group(shapes.leaf(x, y, length, "#4fb868", angle) for x, y, length, angle in sprigs)
    daisies = shapes.flower(100, 80, 18, WHITE, 8) + shapes.flower(48, -114, 11, ROSE)
    return nose + mirror(leaves + daisies) + shapes.flower(0, -110, 22, WHITE, 8)


def _kitten():
    """Whiskers, stripes and a heart for a nose."""
    deep = darken(BERRY_CREAM, 0.3)
    whiskers = (
        shapes.taper([(58, 70 + i * 6), (94, 62 + i * 15), (132 - i * 9, 60 + i * 21)], 5, WHITE)
        for i in range(3)
    )
    stripe = shapes.taper([(28, -146), (25, -124), (19, -102)], 14, deep, (1, 0.8, 0))
    middle = shapes.taper([(0, -160), (0, -84)], 18, deep, (1, 0.8, 0))
    muzzle = line([(0, 68), (0, 84)], deep, 3.4) + shapes.heart(0, 57, 19, PINK)
    return mirror(group(whiskers, stripe, shapes.star(62, -112, 9, LEMON, 15))) + middle + muzzle


def clay_mask():
    return _mask(CLAY, lighten(LEMON), _meadow())


def _masks():
    dew = shapes.sparkles((-110, -130, 220, 250), 22)
    for name, drawing in (
        ("Phase5_dirty_mask", clay_mask()),
        ("Phase5_face_dot_mask", _mask(BERRY_CREAM, lighten(ROSE, 0.2), _kitten())),
        ("Phase5_mask", fade(_coat(SKY), 0.25) + dew),
    ):
        yield over_face(name, drawing, MASK_CENTRE, MASK_SIZE)


def _splash(x, y, radius, seed):
    """A splash of mud from playing outside."""
    dice = random.Random(seed)
    rim = [
        polar(radius * (dice.uniform(0.9, 1.15) if i % 2 else dice.uniform(0.72, 0.85)), i * 30)
        for i in range(12)
    ]
    flecks = (
        circle(*polar(radius * 1.42, dice.uniform(0, 80) + i * 120), radius * 0.14, _MUD)
        for i in range(3)
    )
    body = path(smooth(rim, closed=True), radial(lighten(_MUD, 0.2), _MUD), darken(_MUD, 0.12), 1)
    body += shapes.highlight(-radius * 0.25, -radius * 0.3, radius * 0.24, radius * 0.12, -25, 0.4)
    return shapes.haze(x, y, radius * 2, radius * 1.6, _MUD, 0.22) + place(
        fade(group(body, flecks), 0.75), x, y, (1.15, 0.92)
    )


def _dirt():
    splashes = ((-96, 88, 21), (14, -120, 18))
    return clip(group(_splash(*s, seed) for seed, s in enumerate(splashes)), girl.FACE_OUTLINE)


def _specks(x, y, radius, count, stretch=1.4):
    """Tiny dots, spread as evenly as the seeds of a sunflower."""
    dots = (polar(radius * ((i + 0.5) / count) ** 0.5, i * 137.5 + x) for i in range(count))
    return shapes.haze(x, y, radius * stretch * 1.4, radius * 1.4, _SPECK, 0.1) + group(
        circle(x + dx * stretch, y + dy, 1.5 + i % 3 * 0.35, _SPECK, opacity=0.75)
        for i, (dx, dy) in enumerate(dots)
    )


def _blackheads():
    patches = ((-52, 74, 11, 5), (70, 86, 13, 6), (-26, 146, 9, 4))
    return group(_specks(*patch) for patch in patches)


def _dark_circles():
    bag = [(36, 30), (58, 47), (92, 49), (124, 28)]
    crease = shapes.taper([(48, 50), (76, 58), (108, 50)], 2.2, "#9a6aa8", opacity=0.3)
    shade = blur(shapes.taper(bag, 22, "#a482cc", (0.2, 1, 1, 0.2), opacity=0.32), 3)
    return erase(mirror(shade + crease), girl.EYE_HOLES)


def _pimple():
    bump = circle(0, 0, 6.2, shapes.domed("#ffa0a8"), "#f58896", 0.8)
    tip = shapes.highlight(-1.8, -2.2, 2.8, 2.2, -40, 0.9)
    return shapes.haze(0, 0, 14, 14, "#ff8098", 0.42) + bump + tip


def _stray_hairs():
    """A little hair for each of the game's four points under a brow."""
    hair = shapes.taper(
        [(-5, 7), (-2, 0), (2, -4), (8, -7)], 2.8, lighten(BROW_COLOUR, 0.2), (0.8, 1, 0.7, 0)
    )
    for side, angles in (("L", (0, 12, 38, 20)), ("R", (0, 20, 38, 12))):
        for number, angle in enumerate(angles, 1):
            turned = place(hair, rotate=angle)
            drawing = flip(turned) if side == "L" else turned
            yield picture(f"eye_brow_hair_{side}{number}", drawing, (28, 28))


def assets():
    yield from _masks()
    yield Layer("phase5_dirty-mask", HEAD(_dirt()), game(527, 389))
    yield Layer("phase5_face-dot", HEAD(_blackheads()), game(524, 391))
    yield Layer("phase5_eye_blackag", HEAD(_dark_circles()), game(524, 417))
    nose = shapes.haze(0, 52, 26, 18, _SPECK, 0.16) + _specks(0, 51, 12, 7, 1.5)
    yield Layer("phase5_nose_dirty_mask", HEAD(nose), game(520, 357))
    yield picture("phase5_pimple", _pimple(), (32, 32))
    mark = shapes.haze(0, 0, 12, 12, "#f4607a", 0.55) + circle(0, 0, 5, "#f0708a", opacity=0.8)
    yield picture("phase5_pimple_dot", mark, (32, 32))
    yield from _stray_hairs()
    drop = fade(shapes.drop(0, 0, 12.5, lighten("#4cc3f5", 0.4)), 0.85)
    yield picture("phase4_Water_Drop_animation", narrow(drop), (28, 32))

    # Only the sizes of these matter. They are generous, for small fingers.
    yield picture("pimplyeDumy", "", (60, 60))
    yield picture("pimplyeDumy2", "", (300, 300))
    yield picture("showerDumy", "", (60, 150))
    yield picture("White_Dot", circle(0, 0, 22, WHITE), (45, 45))
