"""Measures the baked sounds as the game hears them: python3 -m art.sound.check [--verbose]

Every file is decoded by SDL2_mixer. Loudness, peak, lead-in and loop seams are held to limits,
and Whisper, which knows nothing of the lines, has to hear each voice line word for word.
"""

import argparse
import ctypes
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

from art.sound import models
from art.sound.catalogue import SOUNDS, Sound
from art.sound.dsp import RATE, Signal, decibels, gain, samples
from art.sound.lines import LINES
from art.sound.mastering import VOICE, loudness

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
RECOGNISER = "openai/whisper-small"
PACKAGES = ("transformers==5.27.1", "torch==2.16.0", "numpy==2.4.6")

LIMITS = {
    "loudness error (dB)": 1.0,
    "peak (dBFS)": -1.0,
    "lead-in (ms)": 20.0,
    "gap at seam (ms)": 2.0,
    "click at seam (ratio)": 1.5,
}


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Decoder:
    """SDL2_mixer, opened without a sound card."""

    SIGNED_16_BIT = 0x8010

    def __init__(self) -> None:
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self._sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self._sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self._mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self._mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
        if self._mixer.Mix_OpenAudio(RATE, self.SIGNED_16_BIT, 2, 1024) != 0:
            raise OSError("cannot open SDL2_mixer")

    def decode(self, path: Path) -> Signal:
        stream = ctypes.c_void_p(self._sdl.SDL_RWFromFile(bytes(path), b"rb"))
        chunk = self._mixer.Mix_LoadWAV_RW(stream, 1)
        if not chunk:
            raise OSError(f"cannot decode {path}")
        raw = ctypes.string_at(chunk.contents.data, chunk.contents.size)
        self._mixer.Mix_FreeChunk(chunk)
        return np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768


def silence_ms(signal: Signal, floor: float) -> float:
    """How long the signal stays `floor` dB below its peak at the start."""
    level = np.abs(signal).max(axis=1)
    return 1000 * np.argmax(level > level.max() * gain(floor)) / RATE


def click(signal: Signal) -> float:
    """The kink where the loop closes, against the sharpest one within 20 ms of it."""
    reach = samples(0.02)
    kinks = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), 2, axis=0))
    seam = [reach - 2, reach - 1]
    return kinks[seam].max() / max(np.delete(kinks, seam, axis=0).max(), gain(-60))


def measure(sound: Sound, signal: Signal) -> dict[str, float]:
    figures = {
        "loudness error (dB)": abs(loudness(signal) - sound.kind.loudness),
        "peak (dBFS)": decibels(np.abs(signal).max()),
        "lead-in (ms)": silence_ms(signal, -40),
    }
    if sound.kind.loops:
        figures["gap at seam (ms)"] = silence_ms(signal, -60) + silence_ms(signal[::-1], -60)
        figures["click at seam (ratio)"] = click(signal)
    return figures


def as_heard(texts: list[str]) -> list[str]:
    """Texts the way Whisper's own word error rate compares them: in lower case, without
    punctuation, with contractions written out and one spelling for each word. A compound may
    be written as one word or two, so the blanks go too."""
    spelt = models.run("spell", RECOGNISER, text="".join(f"{text}\n" for text in texts))
    return [text.replace(" ", "") for text in spelt]


def recognise(signals: list[Signal]) -> list[str]:
    """What Whisper hears in each signal."""
    models.provide(PACKAGES)
    with tempfile.TemporaryDirectory() as folder:
        files = [f"{folder}/{number}.raw" for number in range(len(signals))]
        for signal, file in zip(signals, files):
            source = ["-t", "f64", "-r", str(RATE), "-c", "2", "-"]
            target = ["-r", "16000", "-c", "1", "-t", "s16", file]
            command = ["sox", "-R", *source, *target, "pad", "0.2", "0.2"]
            subprocess.run(command, input=signal.tobytes(), check=True)
        return models.run("hear", RECOGNISER, *files)


def check_levels(signals: dict[str, Signal], verbose: bool) -> list[str]:
    faults, worst = [], {}
    for sound in SOUNDS:
        figures = measure(sound, signals[sound.stem])
        if verbose:
            print(f"{sound.name}:", ", ".join(f"{what} {x:.1f}" for what, x in figures.items()))
        highest = worst.setdefault(sound.kind, {})
        for what, value in figures.items():
            highest[what] = max(value, highest.get(what, value))
            if value > LIMITS[what]:
                faults.append(f"{sound.name}: {what} is {value:.1f}, over {LIMITS[what]}")
    for kind, highest in worst.items():
        summary = ", ".join(f"{what} {value:.1f}" for what, value in highest.items())
        print(f"{kind.name} at {kind.loudness} dB, at worst: {summary}")
    return faults


def check_speech(signals: dict[str, Signal], verbose: bool) -> list[str]:
    spoken = [sound for sound in SOUNDS if sound.kind == VOICE]
    said = [LINES[sound.stem] for sound in spoken]
    try:
        heard = recognise([signals[sound.stem] for sound in spoken])
        alike = as_heard(heard + said)
    except (models.Unavailable, RuntimeError) as reason:
        return [f"cannot hear the voice lines: {reason}"]
    if verbose:
        for sound, words in zip(spoken, heard, strict=True):
            print(f'{sound.name}: heard "{words}"')
    faults = [
        f'{sound.name}: heard as "{words}"'
        for sound, words, heard_as, said_as in zip(
            spoken, heard, alike[: len(said)], alike[len(said) :], strict=True
        )
        if heard_as != said_as
    ]
    print(f"heard {len(spoken) - len(faults)} of {len(spoken)} voice lines word for word")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--verbose", action="store_true", help="print the figures of every file")
    verbose = parser.parse_args().verbose
    decoder = Decoder()
    signals = {sound.stem: decoder.decode(FOLDER / sound.name) for sound in SOUNDS}
    faults = check_levels(signals, verbose) + check_speech(signals, verbose)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
