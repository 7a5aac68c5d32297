"""Everything she can put on, by category: each item on the doll and as its thumbnail shows it."""

from dataclasses import dataclass

from art.catalogue.crowns import CROWNS
from art.catalogue.dresses import DRESSES
from art.catalogue.jewellery import BRACELETS, NECKLACES
from art.catalogue.motifs import cord
from art.catalogue.purses import PURSES
from art.catalogue.shoes import SHOES
from art.catalogue.tailoring import lifted
from art.girl import HEAD_SHAPE, ON_DOLL, doll
from art.kit.palette import BLUSH, GOLD, WHITE
from art.kit.shapes import form, rounded
from art.kit.svg import (
    box,
    clip,
    erase,
    linear,
    mask,
    mirror,
    path,
    place,
    rect,
    shadow,
    smooth,
    symmetric,
    turn,
)


@dataclass(frozen=True)
class Item:
    """`worn` is in screen coordinates. `shown` may lie anywhere: a thumbnail is fitted to it."""

    worn: str
    shown: str


def dresses():
    figure = doll.body() + ON_DOLL(HEAD_SHAPE)
    hook = cord([(0, 240), (0, 229), (8, 221), (1, 212), (-7, 219)], GOLD, 3.4)
    hanger = path("M-23,240 H23 L20,276 H-20 Z", BLUSH) + hook
    hanger += cord([(-34, 248), (0, 238), (34, 248)], GOLD, 5)
    for design in DRESSES:
        dress = design()
        behind = dress.behind and erase(doll.on_axis(dress.behind), figure)
        yield Item(behind + doll.on_axis(dress.front), dress.behind + hanger + dress.front)


def shoes():
    legs = place(doll.leg("left") + doll.leg("right"), -doll.AXIS)
    fading = rect(-60, 612, 120, 100, linear((0, WHITE, 0), (0.25, WHITE)))
    for design in SHOES:
        pair = mirror(design())
        yield Item(doll.on_axis(pair), mask(legs, fading) + pair)


def purses():
    x, y = doll.PURSE_HAND
    # The far side of the handle passes behind her hand.
    hand = clip(doll.arm("left"), box(x, y - 30, 40, 60))
    for design in PURSES:
        purse = design()
        yield Item(erase(place(purse, x - 2, y - 8), hand), purse)


def crowns():
    for design in CROWNS:
        crown = lifted(design())
        yield Item(place(crown, *doll.CROWN_LINE), crown)


def necklaces():
    x, y = doll.NECK
    stand = [(0, -16), (29, -18), (29, -18), (36, 6), (58, 24), (57, 72), (34, 108), (0, 116)]
    stand = form(smooth(symmetric(stand), closed=True), "#7a4cc0", 1.5, rounded)
    for design in NECKLACES:
        necklace = shadow(design(), 0, 2, 2, opacity=0.55)
        yield Item(place(necklace, x, y - 4, 0.5), stand + necklace)


def bracelets():
    x, y = doll.WRISTS[1]
    for design in BRACELETS:
        bracelet = design()
        worn = place(lifted(bracelet.front()), x - 5, y - 7, 0.4, -34)
        yield Item(worn, turn(bracelet.whole(), -10))
