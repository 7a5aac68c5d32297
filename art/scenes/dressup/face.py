"""The doll's body and head, with her make-up, hairstyles and earrings."""

from art import girl
from art.catalogue import looks
from art.girl import ON_DOLL, doll
from art.kit.assets import Layer, picture, same_size
from art.kit.svg import NARROW, game, narrow

HAIR_THUMBS = 9


def _part(point, prefix, first, drawings, own=None, placed=ON_DOLL):
    """Pictures numbered from `first`, and those named in `own`, that replace one another."""
    pictures = {f"{prefix}_{number}": drawing for number, drawing in enumerate(drawings, first)}
    pictures |= own or {}
    return same_size(*(Layer(name, placed(x), game(*point)) for name, x in pictures.items()))


def _worn(items):
    return [item.worn for item in items]


def _thumbs(prefix, first, items):
    for number, item in enumerate(items, first):
        width, height = item.size
        yield picture(f"{prefix}_{number}", narrow(item.thumb), (round(width * NARROW), height))


def assets():
    yield Layer("DressWhitPart", ON_DOLL(girl.eye_whites()), game(629, 659))
    yield Layer("Dress_Body", doll.body(), game(590, 352))
    yield Layer("Dress_Face", ON_DOLL(girl.face()), game(628, 664))

    yield from _part((628.8, 660.7), "DressEyeLanceUse", 1, [girl.irises(), *_worn(looks.lenses())])
    shadows = _worn(looks.eye_shadows())
    yield from _part((629, 668), "DressEyeShadowUse", 1, shadows[:1] + shadows)
    own = {"Dress_Eyebro_D": girl.brows()}
    yield from _part((629, 675), "DressEyeBrowUse", 2, _worn(looks.brows()), own)
    own = {"eye_lash_(D)": girl.lashes()}
    yield from _part((629, 655), "DressEyeLashUse", 0, _worn(looks.lashes()), own)
    own = {"Dressup_Lips": girl.mouth()}
    yield from _part((628, 634), "DressLipsUse", 1, _worn(looks.lipsticks()), own)
    yield from _part((630, 635), "DressBlushUse", 1, _worn(looks.blushes()))

    hair = looks.hairstyles((126, 145))
    own = {"DressHairUse_D": girl.own_hair()}
    yield from _part((628, 625), "DressHairUse", 0, _worn(hair), own, doll.hair_on_doll)
    yield from _thumbs("DressHairThumb", 0, hair[:HAIR_THUMBS])

    earrings = looks.earring_pairs((132, 132))
    yield from _part((629.3, 633.5), "DressEaringUse", 1, _worn(earrings))
    yield from _thumbs("DressEaringThumb", 1, earrings)
