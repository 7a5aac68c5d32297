"""Measures the baked sounds as the game hears them: python3 -m art.sound.check [--verbose]

Every file is decoded by SDL2_mixer. Loudness, peak, lead-in and loop seams are held to limits,
and a speech recogniser has to pick each voice line from among all of them.
"""

import argparse
import ctypes
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

from art.sound.catalogue import SOUNDS, Sound
from art.sound.dsp import RATE, Signal, decibels, gain, samples
from art.sound.lines import LINES
from art.sound.mastering import VOICE, loudness

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
MODELS = Path("/usr/share/pocketsphinx/model/en-us")
DICTIONARY = MODELS / "cmudict-en-us.dict"
OWN_WORDS = "glimmerwick G L IH M ER W IH K\n"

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


def plain(text: str) -> str:
    return " ".join(re.findall(r"[a-z']+", text.lower()))


def recognise(signals: list[Signal]) -> list[str]:
    """The line that PocketSphinx hears in each signal, given all lines to choose from."""
    lines = " | ".join(sorted({plain(text) for text in LINES.values()}))
    inputs = {
        "jsgf": f"#JSGF V1.0;\ngrammar lines;\npublic <line> = {lines};\n",
        "dict": DICTIONARY.read_text() + OWN_WORDS,
        "ctl": "".join(f"{number}\n" for number in range(len(signals))),
    }
    with tempfile.TemporaryDirectory() as folder:
        for number, signal in enumerate(signals):
            source = ["-t", "f64", "-r", str(RATE), "-c", "2", "-"]
            target = ["-r", "16000", "-c", "1", "-t", "s16", f"{folder}/{number}.raw"]
            command = ["sox", "-R", *source, *target, "pad", "0.2", "0.2"]
            subprocess.run(command, input=signal.tobytes(), check=True)
        # The batch tool adapts to a whole line at once; the live one needs a run-up.
        command = ["pocketsphinx_batch", "-hmm", MODELS / "en-us", "-hyp", "heard"]
        command += ["-adcin", "yes", "-cepdir", ".", "-cepext", ".raw", "-remove_silence", "no"]
        for option, text in inputs.items():
            Path(folder, option).write_text(text)
            command += [f"-{option}", option]
        subprocess.run(command, cwd=folder, check=True, capture_output=True)
        return [plain(line) for line in Path(folder, "heard").read_text().splitlines()]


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


def check_speech(signals: dict[str, Signal]) -> list[str]:
    spoken = [sound for sound in SOUNDS if sound.kind == VOICE]
    heard = recognise([signals[sound.stem] for sound in spoken])
    faults = [
        f'{sound.name}: heard as "{words}"'
        for sound, words in zip(spoken, heard, strict=True)
        if words != plain(LINES[sound.stem])
    ]
    print(f"recognised {len(spoken) - len(faults)} of {len(spoken)} voice lines")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--verbose", action="store_true", help="print the figures of every file")
    verbose = parser.parse_args().verbose
    decoder = Decoder()
    signals = {sound.stem: decoder.decode(FOLDER / sound.name) for sound in SOUNDS}
    faults = check_levels(signals, verbose) + check_speech(signals)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
