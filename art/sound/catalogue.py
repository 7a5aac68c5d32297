"""Every sound of the game, with how it is made and mastered."""

import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from art.sound import mastering
from art.sound.dsp import Random, Signal
from art.sound.effects import EFFECTS, LOOPS
from art.sound.lines import LINES
from art.sound.speech import speak
from art.sound.tunes import TUNES


@dataclass(frozen=True)
class Sound:
    stem: str
    kind: mastering.Kind
    render: Callable[[Random], Signal]
    modules: tuple[str, ...]  # Those of this package that decide how it sounds.

    @property
    def name(self) -> str:
        return f"{self.stem}.mp3"

    def make(self, path: Path) -> None:
        rng = np.random.default_rng(zlib.crc32(self.stem.encode()))
        mastering.write(self.render(rng), self.kind, path)


@dataclass(frozen=True)
class Line:
    words: str

    def __call__(self, _: Random) -> Signal:
        return speak(self.words)


_SPOKEN = {stem: Line(words) for stem, words in LINES.items()}

_GROUPS = (
    (mastering.TUNE, TUNES, ("tunes", "sampler")),
    (mastering.VOICE, _SPOKEN, ("lines", "speech", "inference")),
    (mastering.EFFECT, EFFECTS, ("effects", "foley", "sampler")),
    (mastering.LOOP, LOOPS, ("effects", "foley", "sampler")),
)

SOUNDS = [
    Sound(stem, kind, render, ("catalogue", "dsp", "mastering", *modules))
    for kind, renderers, modules in _GROUPS
    for stem, render in renderers.items()
]
