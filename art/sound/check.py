"""Measures the baked sounds as the game hears them: python3 -m art.sound.check [--verbose]

Every file is decoded by SDL2_mixer. Loudness, peak, lead-in and loop seams are held to limits.
A panel of four speech recognisers, which know nothing of the lines, hears each voice line; the
expected words and what each listener heard are compared as espeak-ng's phonemes, so that words
that sound alike cost nothing. A line fails when three of the four miss more than a quarter of
its phonemes, or more than one of a short line's, and when a word that carries it is heard by
fewer than three: one vowel changed passes the first rule, but makes "comb" "kerm".
"""

import argparse
import ctypes
import functools
import os
import re
import subprocess
import sys
import tempfile
from collections.abc import Sequence
from pathlib import Path

import numpy as np

from art.sound import models
from art.sound.catalogue import SOUNDS, Sound
from art.sound.dsp import RATE, Signal, decibels, gain, samples
from art.sound.lines import LINES
from art.sound.mastering import VOICE, loudness

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
# How many listeners of the panel have to miss a line for it to fail.
PANEL_MAJORITY = 3

# Words that are said in a weak form, which listeners hear run into the words around them ("I am"
# as "I'm", "for the" as one syllable): every other word of a line carries it.
WEAK = frozenset(
    "a am an and are as at but can could do does for from had has have he her him his is me must"
    " of shall she should some than that the them there to us was we were you your".split()
)
# espeak-ng writes the vowels of "fire" and "our" as one sound or as two, as the words around
# them fall: "drier" and "dryer" would differ.
SPLIT = {"aɪə": ("aɪ", "ə"), "aʊə": ("aʊ", "ə")}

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


@functools.cache
def phonemes(text: str) -> tuple[str, ...]:
    """The text as espeak-ng says it in British English, a phoneme each, stress and word breaks
    aside: words that sound alike come out alike, and a compound the same as its two words."""
    said = subprocess.run(
        ["espeak-ng", "-q", "-v", "en-gb", "--ipa", "--sep=_"],
        input=text.lower(),
        capture_output=True,
        text=True,
        check=True,
    ).stdout
    sounds = (SPLIT.get(sound, (sound,)) for sound in re.split(r"[\s_ˈˌ]+", said) if sound)
    return tuple(part for parts in sounds for part in parts)


def misses(said: Sequence[str], heard: Sequence[str]) -> int:
    """How many phonemes were heard wrong, left out or put in: the edit distance."""
    row = list(range(len(heard) + 1))
    for i, expected in enumerate(said, 1):
        corner, row[0] = row[0], i
        for j, got in enumerate(heard, 1):
            corner, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, corner + (expected != got))
    return row[-1]


def allowance(said: Sequence[str]) -> float:
    """The misses a listener may make before it counts as not having heard the line."""
    return max(1, len(said) / 4)


def carried(said: Sequence[str], heard: list[Sequence[str]]) -> bool:
    """A line fails only when most of the panel misses it: one listener alone may be wrong."""
    return sum(misses(said, phones) > allowance(said) for phones in heard) < PANEL_MAJORITY


def nearest(word: Sequence[str], heard: Sequence[str]) -> int:
    """How many phonemes of a word are heard wrong, left out or put in, in the stretch of what was
    heard that comes nearest to it. Where words start and end cannot be heard, so is ignored."""
    row = [0] * (len(heard) + 1)  # The stretch may start anywhere: no cost before it.
    for i, expected in enumerate(word, 1):
        previous, row = row, [i] + [0] * len(heard)
        for j, got in enumerate(heard, 1):
            row[j] = min(previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (expected != got))
    return min(row)  # It may end anywhere too.


def carriers(text: str) -> list[str]:
    """The words of a line that carry it: all but those said weakly."""
    return [word for word in re.findall(r"[a-z']+", text.lower()) if word not in WEAK]


def word_heard(word: str, heard: Sequence[str]) -> bool:
    """Whether a listener heard the word, or one that sounds the same. A word of up to three
    phonemes has to be heard whole, for one more makes another word; a longer one may miss one in
    four."""
    said = phonemes(word)
    return nearest(said, heard) <= len(said) // 4


def unheard(text: str, heard: list[Sequence[str]]) -> list[str]:
    """The words that carry the line and that most of the panel did not hear."""
    return [
        word
        for word in carriers(text)
        if sum(word_heard(word, phones) for phones in heard) < PANEL_MAJORITY
    ]


def recognise(signals: list[Signal]) -> dict[str, list[str]]:
    """What each listener of the panel hears in each signal."""
    models.provide("check")
    with tempfile.TemporaryDirectory() as folder:
        files = [f"{folder}/{number}.raw" for number in range(len(signals))]
        for signal, file in zip(signals, files):
            source = ["-t", "f64", "-r", str(RATE), "-c", "2", "-"]
            target = ["-r", "16000", "-c", "1", "-t", "s16", file]
            command = ["sox", "-R", *source, *target, "pad", "0.2", "0.2"]
            subprocess.run(command, input=signal.tobytes(), check=True)
        return {
            name: models.run("check", "hear", *vars(model).values(), *files)
            for name, model in models.LISTENERS.items()
        }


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
    try:
        heard = recognise([signals[sound.stem] for sound in spoken])
    except (models.Unavailable, RuntimeError) as reason:
        return [f"cannot hear the voice lines: {reason}"]
    listeners = list(heard)
    width = max(len(LINES[sound.stem]) for sound in spoken)
    print(f"{'line':{width}}  phonemes  allowed  " + "  ".join(listeners))
    faults = []
    for number, sound in enumerate(spoken):
        said = phonemes(LINES[sound.stem])
        transcripts = [heard[listener][number] for listener in listeners]
        phones = [phonemes(words) for words in transcripts]
        counts = [misses(said, each) for each in phones]
        cells = [
            f"{count}{'*' if count > allowance(said) else ' '}".rjust(len(listener))
            for listener, count in zip(listeners, counts)
        ]
        missed = unheard(LINES[sound.stem], phones)
        reasons = [] if carried(said, phones) else ["not carried"]
        reasons += [f'"{word}" misheard' for word in missed]
        verdict = f"  FAILS: {', '.join(reasons)}" if reasons else ""
        row = f"{LINES[sound.stem]:{width}}  {len(said):8}  {allowance(said):7.2f}  "
        print(row + "  ".join(cells) + verdict)
        if verbose or verdict:
            for listener, words in zip(listeners, transcripts):
                print(f'    {listener}: "{words}"')
        if verdict:
            misheard = ", ".join(f'"{words}"' for words in transcripts)
            faults.append(f"{sound.name}: {', '.join(reasons)}, heard as {misheard}")
    print(
        f"{len(spoken) - len(faults)} of {len(spoken)} voice lines carried; * marks a listener"
        " that missed more than the allowance; a line also fails when a word that carries it is"
        f" heard by fewer than {PANEL_MAJORITY}"
    )
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--verbose", action="store_true", help="print the figures and transcripts of every file"
    )
    parser.add_argument(
        "--folder", type=Path, default=FOLDER, help="measure the sounds in this folder instead"
    )
    options = parser.parse_args()
    verbose = options.verbose
    decoder = Decoder()
    signals = {sound.stem: decoder.decode(options.folder / sound.name) for sound in SOUNDS}
    faults = check_levels(signals, verbose) + check_speech(signals, verbose)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
