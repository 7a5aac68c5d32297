"""Everything for her head, by category: each item as she wears it and as its thumbnail shows it."""

from dataclasses import dataclass

from art import girl
from art.catalogue import earrings, eye_makeup, face_makeup
from art.catalogue.hairstyles import HAIRSTYLES
from art.girl.skin import SKIN
from art.kit.controls import plate
from art.kit.palette import LILAC, PINK, SKY, WHITE, lighten
from art.kit.shapes import form
from art.kit.svg import box, clip, linear, path, place, rect, shadow


@dataclass(frozen=True)
class Look:
    """`worn` is in head coordinates. `thumb` lies around the origin and fills `size`."""

    worn: object
    thumb: str
    size: tuple


def card(worn, scene, focus, scale, size, radius=30, colour=PINK):
    """A framed window on `scene`, with the point `focus` in its middle."""
    width, height = size[0] - 8, size[1] - 8
    frame = box(-width / 2, -height / 2 - 1, width, height, radius)
    window = box(5 - width / 2, 4 - height / 2, width - 10, height - 10, radius - 5)
    view = path(window, linear(WHITE, lighten(colour, 0.7))) + place(
        place(scene, -focus[0], -focus[1]), scale=scale
    )
    border = shadow(form(frame, lighten(colour, 0.35), 1.5), 0, 2, 1.6)
    return Look(worn, border + clip(view, window) + path(window, "none", WHITE, 2), size)


def _face(under_lashes="", lashes=None, brows=""):
    eyes = girl.eye_whites() + girl.irises() + girl.face()
    return eyes + under_lashes + (lashes or girl.lashes()) + brows


def hairstyles(size):
    """Here `worn` is a `Hairdo`, which still has to be laid over a body."""
    hairdos = (style() for style in HAIRSTYLES)
    scale = size[0] / 640
    return [card(h, girl.portrait(hairdo=h), (0, -4), scale, size, 24, SKY) for h in hairdos]


def lenses():
    return [
        Look(
            girl.irises(**lens), plate(80) + place(girl.iris(**lens), 0, -1, (0.8, 0.73)), (80, 80)
        )
        for lens in eye_makeup.lenses()
    ]


def lashes():
    return [card(x, _face(lashes=x), (96, -14), 0.72, (124, 112)) for x in eye_makeup.lashes()]


def eye_shadows():
    return [card(x, _face(x), (91, -16), 0.76, (124, 112)) for x in eye_makeup.eye_shadows()]


def brows():
    return [card(x, _face(brows=x), (88, -30), 0.68, (124, 120)) for x in eye_makeup.brows()]


def blushes():
    return [
        Look(x.worn(), shadow(x.compact(), 0, 2, 1.6), (118, 118)) for x in face_makeup.blushes()
    ]


def lipsticks():
    skin = rect(-100, 40, 200, 140, SKIN)
    return [card(x, skin + x, (0, 112), 1.08, (124, 88)) for x in face_makeup.lipsticks()]


def earring_pairs(size):
    return [
        card(
            earrings.worn(design), earrings.pair(design), (0, 41), size[0] / 168, size, colour=LILAC
        )
        for design in earrings.EARRINGS
    ]
