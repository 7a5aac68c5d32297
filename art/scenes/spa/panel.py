"""Each tool as it lies on the counter and as it is held.

The game narrows few of them, so that is done here.
"""

import math

from art.kit import controls, shapes, toiletries
from art.kit.assets import picture, same_size
from art.kit.palette import LILAC, PINK, ROSE, SKY, TEAL, WOOD
from art.kit.svg import NARROW, flip, narrow, place, shadow, turn
from art.scenes.spa import tools

FOOT = (0.5, 0)
GRIP = (0.8, 0)


def _icon(name, drawing, x=0, y=0, size=None):
    """A tool on the counter, with its origin at x, y from the game's point for the icon."""
    return picture(name, place(shadow(narrow(drawing), 0, 3, 2), x, y), size)


def _held(name, drawing, anchor=FOOT):
    """A tool in hand, drawn with the finger at the origin."""
    return picture(name, shadow(narrow(drawing), 1, 2, 1.5), anchor=anchor)


def _reaching(tool, x, y):
    """Puts a tool's working end x right of and y above the finger, its handle towards it."""
    return place(tool, x / NARROW, -y, rotate=math.degrees(math.atan2(x / NARROW, y)))


def _lying(tool, length, angle):
    """A tool turned about its middle."""
    return turn(place(tool, 0, -length / 2), angle)


def _sprig(x, y, radius):
    return "".join(shapes.leaf(x, y + radius, radius * 2, rotate=angle) for angle in (-35, 35))


def _masks():
    mud_bowl = tools.pot(170, 72, WOOD, tools.CLAY, _sprig)
    berry_bowl = tools.pot(170, 72, PINK, tools.BERRY_CREAM, shapes.star)
    yield _icon("Phase5_dirty_mask_bottlePanal", mud_bowl, 36, 80)
    yield _icon("Phase5_face_dot_bottle", berry_bowl, 36, 72)

    # A brush's head lies between the point that the game tests and the one where it paints.
    mud_brush = tools.brush(166, PINK, tools.CLAY, 38)
    berry_brush = tools.brush(150, TEAL, tools.BERRY_CREAM, 44)
    yield _icon("Phase5_dirty_mask_brushPanal", turn(mud_brush, 20), -2, -74)
    yield _icon("Phase5_face_dot_brushPanal", turn(berry_brush, 20), -14, -68)
    yield _held("Phase5_dirty_mask_brush", _reaching(mud_brush, -76, 152), GRIP)
    yield _held("Phase5_face_dot_brush", _reaching(berry_brush, -84, 124), GRIP)

    yield _icon("Phase5_showerPanal", place(toiletries.dripping_shower(), scale=0.8), -16, -60)
    yield _held("Phase5_shower", place(toiletries.shower(), -74, -172), GRIP)
    yield _icon("Phase5_towel_Panal", place(toiletries.towel_pile(SKY), scale=0.92), 0, -34)
    yield _held("Phase5_towel-use", place(toiletries.open_towel(), 12, -98, rotate=-6))


def _eyes():
    yield _icon("Phase5_cucumber_pleat", tools.dish(132, 40, ROSE), 0, -4)
    for side, inwards in (("left", 1), ("right", -1)):
        angle = 10 * inwards
        yield _icon(f"Phase5_{side}_panal", turn(tools.cucumber(49), angle), 4 * inwards)
        on_eye = shadow(turn(tools.cucumber(66), angle), 0, 2, 2)
        yield picture(f"Phase5_cucumber_{side}", place(on_eye, -3, -76), anchor=FOOT)

    # The left icon is tested first, so the right one keeps clear of its box.
    right, left = tools.eye_patch(), flip(tools.eye_patch())
    yield _icon("Phase5_pleat", tools.dish(124, 52, LILAC), 0, -5)
    yield _icon("Phase5_Eyecream_left_Panal", place(left, scale=0.95), -2, 0, (106, 66))
    yield _icon("Phase5_Eyecream_Right_Panal", place(right, scale=0.95), 28, 12)
    for name, patch in (("Phase5_Eyecream_left", left), ("Phase5_Eyecream_Right", right)):
        yield picture(name, place(patch, scale=(1.12, 1)), (140, 52))


def _skin():
    remover, bud = tools.pimple_remover(), tools.cotton_bud()
    yield _icon("Phase5_pimple_Panal", _lying(remover, 178, -62), 2, -2)
    yield _held("Phase5_moving_pimple_remover", _reaching(remover, -35, 195))
    yield _icon("Phase5_cotton_panal_s", _lying(bud, 168, -68))
    yield _held("Phase5_cotton_use", _reaching(place(bud, scale=(1, 0.95)), -20, 188))

    # The game holds the tweezers by their points, above and to the left of the finger.
    yield _icon("Phase5_tweezers_Panal", _lying(tools.tweezers(24), 208, -76))
    wide, pinched = (place(tools.tweezers(gap), 0, -20, rotate=-108) for gap in (20, 0))
    yield from same_size(
        _held("Phase5_eye_brow_animation_1", wide, (0.2, 0)),
        _held("Phase5_eye_brow_animation_2", pinched, (0.2, 0)),
    )

    steaming = place(tools.steamer(), scale=0.66) + place(tools.steam(), 0, -166)
    yield _icon("Phase5_steamer_Panal", steaming, 0, 94)
    yield _held("Phase5_steamer", place(tools.steamer(), 0, -5))
    yield _icon("Phase5_nose_mask_boxPanal", tools.strip_box(), -5, 42)
    yield _icon("Phase5_maskPanal", tools.nose_strip(), 0, 2, (120, 70))
    strip = shadow(narrow(place(tools.nose_strip(), scale=0.92)), 0, 1, 1)
    yield picture("Phase5_nose_mask_on_face", place(strip, -2, 6), (110, 66))


def _finish():
    spraying = tools.spray() + place(tools.droplets(90, 7), 16, -180)
    yield _icon("Phase5_spary_bottle_Panal", place(spraying, scale=0.92), 0, 96)
    # The mist leaves this picture 55 from its left edge.
    in_hand = narrow(place(tools.spray(), -3, -3))
    yield picture("Phase5_spary_bottle", in_hand, (80, 200), anchor=FOOT)

    sponge, puff = turn(tools.sponge(), -8), turn(tools.powder_puff(), 12)
    yield _icon("Phase5_glow_bottle_Panal", tools.glow_bottle(), 34, 68)
    yield _icon("Phase5_glow_bottle_spongePanal", sponge, -16, 28)
    yield _held("Phase5_glow_bottle_sponge", place(sponge, 0, -56))
    yield _icon("Phase5_shiner_bottlePanal", tools.pearl_pot(), 0, 88)
    yield _icon("Phase5_shiner_bottle_spongePanal", place(puff, scale=0.9), 4, -14)
    yield _held("Phase5_shiner_bottle_sponge", place(puff, 0, -66))


def assets():
    for name, symbol in (("phase5_next", "right"), ("phase5_prev", "left")):
        yield picture(name, narrow(controls.button(symbol, 84)), (72, 84))
    for page in (_masks, _eyes, _skin, _finish):
        yield from page()
