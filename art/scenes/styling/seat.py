"""Where the girl sits. Her hair is drawn in head coordinates and cut around the game's points."""

from art.kit.assets import Layer
from art.kit.svg import NARROW, game, place

_ORIGIN = game(524, 497)
_SCALE = (0.75 * NARROW, 0.75)

ROOT = (0.5, 1)  # The anchor of a strand that swings.


def seated_layer(name, drawing, x, y, **options):
    """A picture of her or her hair that the game shows at its point x, y."""
    return Layer(name, place(drawing, *_ORIGIN, _SCALE), game(x, y), **options)
