"""The girl's expressions in the salon. Her head, eyes and bust are those of the make-up scene."""

from art import girl
from art.kit.assets import Layer, same_size
from art.kit.svg import game

# Where each part's picture is cut, with her at the make-up mirror.
_CUTS = {
    "Character_Body": (513, 384),
    "Character_EyeWhitePart": (518, 405),
    "Character_EyeLance1": (513, 419),
    "Character_EyeBrow": (512, 488),
    "Character_Lips": (513, 312),
    "Character_EyeLash": (513, 430),
    "Character_EyeAnimation": (513, 419),
}
# She sits this much further right and up here, in the middle and clear of the tray.
_SHIFT = (-1, 20)

POSITIONS = {key: (x + _SHIFT[0], y + _SHIFT[1]) for key, (x, y) in _CUTS.items()}
EYES = POSITIONS["Character_EyeLance1"]


def _part(name, drawing, key, size=None):
    return Layer(name, girl.CLOSE_UP(drawing), game(*_CUTS[key]), size)


def assets():
    for mood in ("Normal", "Happy", "Angry", "Sad"):
        brows = girl.brows(mood.lower())
        yield _part(f"HV_Eyebrow_{mood}", brows, "Character_EyeBrow", girl.BROW_SIZE)
    mouths = {"Normal": "normal", "Happy": "happy", "Angry": "cross"}
    yield from same_size(
        *(_part(f"HV_Lips_{name}", girl.mouth(m), "Character_Lips") for name, m in mouths.items())
    )
    yield _part("salon_eyeani_1", girl.lashes(), "Character_EyeLash")
    yield from same_size(
        _part("HV_Character_EyeAnimation1", girl.closed_eyes(), "Character_EyeAnimation"),
        _part("HV_Character_EyeAnimation2", girl.lashes(), "Character_EyeAnimation"),
    )
