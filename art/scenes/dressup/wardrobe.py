"""The doll's dresses, shoes and accessories, with their thumbnails."""

from art.catalogue import looks, outfits
from art.girl import doll
from art.kit.assets import Layer, same_size, thumbnail
from art.kit.palette import GOLD, NAVY, PINK, PURPLE, SKY, TEAL, darken, lighten
from art.kit.shapes import sparkle
from art.kit.svg import NARROW, flip, game, narrow, radial, rect, shadow

SQUARE = (132, 144)
TALL = (132, 210)


def _velvet(colour):
    """A deep ground, on which pearls and fine wire stand out."""
    ground = rect(-70, -75, 140, 150, radial(lighten(colour, 0.3), darken(colour, 0.2), radius=0.6))
    return ground + sparkle(-40, -49, 7) + sparkle(42, -45, 4.5) + sparkle(41, 49, 6)


def _card(colour, size=SQUARE, ground="", margin=11):
    """A function that makes the thumbnail of a drawing on a framed card."""
    card = narrow(looks.card(None, ground, (0, 0), 1, size, colour=colour).thumb)
    narrowed = (round(size[0] * NARROW), size[1])
    return lambda name, drawing: thumbnail(
        name, narrow(shadow(drawing, 0, 1.5, 1)), narrowed, margin, behind=card
    )


def _category(name, items, point, card, own=None, mirrored=False):
    """Items are numbered from 1; `own`, which she wears when none is chosen, is number 0."""
    at = game(*point)
    layers = [Layer(f"Dress{name}Use_0", own, at)] if own else []
    for number, item in enumerate(items, 1):
        worn = flip(item.worn, at[0]) if mirrored else item.worn
        layers.append(Layer(f"Dress{name}Use_{number}", worn, at))
        yield card(f"Dress{name}Thumb_{number}", item.shown)
    yield from same_size(*layers)


def assets():
    card = _card(SKY, TALL, margin=8)
    yield from _category("Dress", outfits.dresses(), (613, 361), card, doll.own_dress())
    card = _card(TEAL, margin=13)
    yield from _category("Shoes", outfits.shoes(), (627, 83), card, doll.own_shoes())
    yield from _category("Pursh", outfits.purses(), (519, 445), _card(GOLD))
    yield from _category("Necklesh", outfits.necklaces(), (632, 586), _card(PINK))
    card = _card(GOLD, ground=_velvet(PURPLE), margin=8)
    yield from _category("Croun", outfits.crowns(), (632, 722), card)
    card = _card(SKY, ground=_velvet(NAVY))
    yield from _category("Braslate", outfits.bracelets(), (728, 441), card, mirrored=True)
