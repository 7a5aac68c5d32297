"""The category buttons: one typical thing of each kind, on a dish."""

from art import girl
from art.girl import doll
from art.girl.skin import bare
from art.kit import controls, shapes
from art.kit.assets import fit, picture
from art.kit.palette import BLUE, GOLD, PINK, PURPLE, RED, TEAL, WHITE, darken, outline
from art.kit.svg import along, clip, group, line, mirror, narrow, oval, place, shadow


def _gold_wire(shape, width):
    return line(shape, outline(GOLD), width + 2.4) + line(shape, GOLD, width)


def _hair():
    return clip(girl.portrait(), oval(0, 0, 290))


def _earrings():
    hook = _gold_wire("M-9,-30 C-12,-48 10,-50 6,-32 Q0,-24 0,-10", 2.6)
    return mirror(place(hook + shapes.drop(0, 14, 27, TEAL) + shapes.pearl(0, -15, 6.5), 25))


def _necklace():
    string = along([(-24, -44), (-40, -22), (-30, 8), (0, 22), (30, 8), (40, -22), (24, -44)], 16)
    return group(shapes.pearl(*at, 6.6, "#d9bdf8") for at in string) + shapes.heart(0, 40, 19, RED)


def _purse():
    body = "M-30,-14 H30 Q38,-14 39,-6 L45,30 Q46,42 34,42 H-34 "
    body += "Q-46,42 -45,30 L-39,-6 Q-38,-14 -30,-14 Z"
    flap = "M-30,-14 H30 Q38,-14 39,-6 Q38,18 0,20 Q-38,18 -39,-6 Q-38,-14 -30,-14 Z"
    drawing = _gold_wire("M-22,-12 C-24,-54 24,-54 22,-12", 4.5) + shapes.glossy(body, PURPLE)
    return drawing + shapes.glossy(flap, "#b988ee") + shapes.heart(0, 19, 10, GOLD)


def _shoe():
    heel = "M-46,-2 Q-40,12 -40,30 H-27 Q-28,14 -18,10 Z"
    upper = "M-42,-30 C-26,-22 -14,4 12,4 C18,4 22,0 26,2 C40,8 54,16 51,25 C46,33 12,33 -2,27 "
    upper += "C-14,20 -22,8 -44,4 C-52,-6 -49,-22 -42,-30 Z"
    drawing = shapes.form(heel, darken(RED, 0.15)) + shapes.glossy(upper, RED)
    return (
        drawing
        + shapes.taper([(-43, -16), (-42, -6), (-30, 0)], 4, WHITE, opacity=0.7)
        + shapes.bow(26, 3, 16, GOLD, 25, False)
    )


def _bracelet():
    """On a hand, so that it is not taken for a necklace."""
    beads = along([(-19, 0), (0, 5), (19, 0)], 5)
    band = group(shapes.pearl(*at, 6.5, BLUE) for at in beads) + shapes.star(0, 7, 12)
    return place(_hand() + band, rotate=18)


def _hand():
    fingers = (
        ((-10, -26), (-28, -44)),
        ((-9, -36), (-15, -70)),
        ((-1, -38), (-2, -76)),
        ((6, -37), (11, -71)),
        ((11, -32), (22, -59)),
    )
    parts = [shapes.ribbon([(0, 26), (0, -14)], (30, 25)), oval(0, 26, 15, 6), oval(0, -27, 18, 21)]
    for finger in fingers:
        parts += [shapes.ribbon(finger, (11, 9.5)), oval(*finger[-1], 4.75)]
    return bare(parts, 1.8, 4)


def _emblems():
    """Each with the width and height that it may take up on its dish."""
    return (
        (_hair(), 90),
        (doll.own_dress(), 86),
        (_earrings(), 72),
        (_necklace(), 80),
        (_purse(), 72),
        (_shoe(), 80),
        (shapes.crown(0, 0, 100), 78),
        (_bracelet(), 88),
    )


def assets():
    for number, (emblem, size) in enumerate(_emblems(), 1):
        dish = shadow(shapes.form(oval(0, -1, 56), PINK, 1.6), 0, 2, 1.4) + controls.plate(
            112, PINK
        )
        drawing = dish + shadow(fit(emblem, size, size), 0, 1.5, 1.2)
        yield picture(f"DressButton_{number}", place(narrow(drawing), -5), (110, 120))
