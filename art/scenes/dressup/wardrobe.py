"""The doll's dresses, shoes and accessories, with their thumbnails."""

from art.catalogue import looks, outfits
from art.girl import doll
from art.kit.assets import Layer, same_size, thumbnail
from art.kit.palette import GOLD, LILAC, PINK, SKY, TEAL
from art.kit.svg import NARROW, flip, game, narrow, shadow

SQUARE = (144, 144)
TALL = (144, 210)


def _category(name, items, point, colour, size=SQUARE, own=None, mirrored=False):
    """Items are numbered from 1; `own`, which she wears when none is chosen, is number 0."""
    at = game(*point)
    card = narrow(looks.card(None, "", (0, 0), 1, size, colour=colour).thumb)
    narrowed = (round(size[0] * NARROW), size[1])
    layers = [Layer(f"Dress{name}Use_0", own, at)] if own else []
    for number, item in enumerate(items, 1):
        worn = flip(item.worn, at[0]) if mirrored else item.worn
        layers.append(Layer(f"Dress{name}Use_{number}", worn, at))
        shown = narrow(shadow(item.shown, 0, 1.5, 1))
        yield thumbnail(f"Dress{name}Thumb_{number}", shown, narrowed, 11, behind=card)
    yield from same_size(*layers)


def assets():
    yield from _category("Dress", outfits.dresses(), (613, 361), PINK, TALL, doll.own_dress())
    yield from _category("Shoes", outfits.shoes(), (627, 83), TEAL, own=doll.own_shoes())
    yield from _category("Pursh", outfits.purses(), (519, 445), GOLD)
    yield from _category("Croun", outfits.crowns(), (632, 722), LILAC)
    yield from _category("Necklesh", outfits.necklaces(), (632, 586), PINK)
    yield from _category("Braslate", outfits.bracelets(), (728, 441), SKY, mirrored=True)
