"""The chooser's three pictures: each finished hairstyle in a frame."""

from art import girl
from art.kit import shapes
from art.kit.assets import picture
from art.kit.palette import LEMON, LILAC, SKY
from art.kit.svg import NARROW, narrow, place
from art.kit.scenery import showcase
from art.scenes.styling import bow, braid, curls

_SIZE = (210, 245)


def _framed(hairstyle, colour):
    display = shapes.sparkles((-98, -96, 24, 150), 3) + shapes.sparkles(
        (74, -96, 24, 150), 3, seed=5
    )
    display += place(girl.from_behind() + hairstyle, 0, -36, 0.28)
    return narrow(showcase(display, colour, _SIZE[0] / NARROW, _SIZE[1]))


def assets():
    for number, (style, colour) in enumerate(((bow, SKY), (braid, LEMON), (curls, LILAC)), 1):
        yield picture(f"Hair_select_{number}", _framed(style.finished(), colour), _SIZE)
