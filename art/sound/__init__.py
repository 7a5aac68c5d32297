"""The voice, the effects and the tunes. `python3 -m art.sound.check` measures what was baked."""

from pathlib import Path

from art.kit.assets import Recipe
from art.sound import models, speech
from art.sound.catalogue import SOUNDS
from art.sound.mastering import VOICE


def voiced() -> bool:
    """Whether the girl's voice can be had; the lines already in assets/ stay if it cannot."""
    try:
        speech.model()
        return True
    except models.Unavailable as reason:
        print(f"sound: the voice lines stay as they are: {reason}", flush=True)
        return False


def assets():
    folder = Path(__file__).parent
    speaking = voiced()
    for sound in SOUNDS:
        sources = "".join((folder / f"{module}.py").read_text() for module in sound.modules)
        make = sound.make if speaking or sound.kind != VOICE else None
        yield Recipe(sound.name, sound.name + sources, make)
