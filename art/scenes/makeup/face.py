"""The girl at the make-up mirror, all that she can put on there, and its thumbnails."""

from dataclasses import replace

from art import girl
from art.catalogue import looks
from art.girl import CLOSE_UP
from art.girl.eyes import liner
from art.kit.assets import Layer, picture, same_size
from art.kit.svg import WIDTH, game, mirror, narrow

HAIR_SIZE = (668, 1000)
BODY_SIZE = (430, 1000)


def _part(point, pictures, size=None):
    """Pictures, by name, that replace one another at one of the game's points."""
    layers = [
        Layer(name, CLOSE_UP(drawing), game(*point), size) for name, drawing in pictures.items()
    ]
    return layers if size else same_size(*layers)


def _category(items, thumbs, worn, point, default, first=1, size=None):
    """`thumbs` and `worn` start the file names; `default` maps names to what else is shown there."""
    for number, item in enumerate(items, 1):
        yield picture(f"{thumbs}{number}", item.thumb, item.size)
    pictures = {f"{worn}{number}": item.worn for number, item in enumerate(items, first)}
    yield from _part(point, default | pictures, size)


def _hair():
    items = [
        replace(item, worn=item.worn.over(girl.BUST_SHAPE)) for item in looks.hairstyles((130, 166))
    ]
    own = {"MakeUseHair0": girl.own_hair().over(girl.BUST_SHAPE)}
    return _category(items, "MakeThumbHair", "MakeUseHair", (510, 267), own, size=HAIR_SIZE)


def assets():
    yield from _part((518, 405), {"MakeUpWhitPArt": girl.eye_whites()})
    yield Layer(
        "MakeUP_Chara",
        CLOSE_UP(girl.bust() + girl.face()),
        game(513, 384),
        BODY_SIZE,
        quantise=False,
    )
    # This one lies outside the narrowed face layer, behind the head.
    yield Layer("Eye_Liner", narrow(CLOSE_UP(mirror(liner())), WIDTH / 2), game(512, 396))

    yield from _hair()
    own = {"MakeUseLance0": girl.irises()}
    yield from _category(looks.lenses(), "MakeThumbBall", "MakeUseLance", (513, 419), own)
    own = {"MakeUseBlus0": girl.blush()}
    yield from _category(looks.blushes(), "MakeThumbBlus", "MakeUseBlus", (513, 310), own)
    own = {"Eye_Lash_Use_(D)": girl.lashes()}
    yield from _category(looks.lashes(), "MakeThumbLash", "MakeUseLash", (513, 394.5), own, first=0)
    yield from _category(looks.eye_shadows(), "MakeThumbShadow", "MakeUseShadow", (513, 446), {})
    own = {"Lipssstick_Use_(D)": girl.mouth()}
    yield from _category(looks.lipsticks(), "MakeThumbLips", "MakeUseLips", (510, 305), own)
    own = {"MU_Eyabrow": girl.brows()}
    yield from _category(
        looks.brows(), "MakeThumbBrow", "MakeUseBrow", (512, 488), own, size=girl.BROW_SIZE
    )
    pairs = looks.earring_pairs((124, 120))
    own = {"MakeUseEaring0": pairs[0].worn}
    yield from _category(pairs, "MakeThumbERing", "MakeUseEaring", (510, 299), own)
