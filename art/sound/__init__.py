"""The voice, the effects and the tunes. `python3 -m art.sound.check` measures what was baked."""

from pathlib import Path

from art.kit.assets import Recipe
from art.sound.catalogue import SOUNDS


def assets():
    folder = Path(__file__).parent
    for sound in SOUNDS:
        sources = "".join((folder / f"{module}.py").read_text() for module in sound.modules)
        yield Recipe(sound.name, sound.name + sources, sound.make)
