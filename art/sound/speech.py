"""The speech synthesiser. To give the girl another voice, replace `speak` and nothing else.

A Piper voice, a neural network trained on the reading of one woman, speaks each line on the CPU
in the models' own environment (models.py). Her voice is light and high as it is: lifting its
pitch any further, even keeping the formants, made it sound less natural, so it is left alone.
"""

import functools
import tempfile
import zlib
from pathlib import Path

from art.sound import models
from art.sound.dsp import Signal, in_room, read

VOICE = "en/en_GB/cori/high/en_GB-cori-high.onnx"

NOISE = 0.333  # How much her voice varies; half the model's own, which made her clearer.
WIDTH = 0.8  # How much the length of each sound varies; the model's own setting.
PAUSE = 0.3  # Seconds between two sentences.


def pace(text: str) -> float:
    """A little slow, for young listeners; a short exclamation is drawn out further."""
    return min(0.72 + 0.008 * len(text), 0.92)


@functools.cache
def model() -> Path:
    """The voice's model file, installing and downloading what it needs on first use."""
    models.provide("speech")
    return models.fetch("speech", models.VOICE, VOICE, f"{VOICE}.json")[0]


def speak(text: str) -> Signal:
    # Seeded by the words, so that a line comes out the same each time it is baked.
    seed = zlib.crc32(text.encode())
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        options = (model(), seed, 1 / pace(text), NOISE, WIDTH, PAUSE, wave)
        models.run("speech", "speak", *options, text=text)
        voice = read(wave)
    return in_room(voice, wet=0.03, decay=0.04)
