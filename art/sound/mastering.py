"""Turns a raw signal into a finished MP3: trimmed, brought to its kind's loudness, encoded."""

import subprocess
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from art.sound.dsp import RATE, Signal, curve, decibels, gain, samples

# Leaves room for the overshoot of MP3 coding below -1 dBFS.
CEILING = gain(-2.5)


@dataclass(frozen=True)
class Kind:
    """Sounds that are mastered alike."""

    name: str
    loudness: float
    loops: bool
    kilobits: int


# The game plays everything at full volume, so these levels are its whole mix.
VOICE = Kind("voice", -17, loops=False, kilobits=64)
EFFECT = Kind("effect", -22, loops=False, kilobits=80)
LOOP = Kind("loop", -26, loops=True, kilobits=96)
TUNE = Kind("tune", -29, loops=True, kilobits=112)


def loudness(signal: Signal) -> float:
    """Gated loudness in the manner of LUFS, over blocks short enough for a single tap."""
    block = samples(0.1)
    channels = np.pad(signal.reshape(len(signal), -1), ((block, block), (0, 0)))
    hertz = np.fft.rfftfreq(len(channels), 1 / RATE)[:, None]
    presence = np.sqrt((1 + (gain(4) * hertz / 1900) ** 2) / (1 + (hertz / 1900) ** 2))
    weighting = presence * hertz**2 / (hertz**2 + 38**2)
    heard = np.fft.irfft(np.fft.rfft(channels, axis=0) * weighting, len(channels), axis=0)
    energy = np.cumsum(np.mean(heard**2, axis=1))
    powers = (energy[block:] - energy[:-block]) / block
    audible = powers[powers > powers.max() / 1e4]
    return decibels(np.sqrt(np.mean(audible[audible > audible.mean() / 10]))) - 0.7


def trimmed(signal: Signal) -> Signal:
    """Drops the silence at both ends of a mono signal and softens the cuts."""
    level = np.abs(signal) / np.abs(signal).max()
    start = max(np.flatnonzero(level > gain(-38))[0] - samples(0.002), 0)
    kept = signal[start : np.flatnonzero(level > gain(-48))[-1]].copy()
    kept[: samples(0.001)] *= curve(0.001, 0, 1)
    kept[-samples(0.02) :] *= curve(0.02, 1, 0)
    return kept


def levelled(signal: Signal, target: float) -> Signal:
    """Scales to the target loudness, rounding off the few peaks that near the ceiling."""
    knee = 0.6 * CEILING
    for _ in range(3):  # Rounding costs loudness, which the next pass makes up.
        signal = signal * gain(target - loudness(signal))
        body = np.clip(signal, -knee, knee)
        signal = body + (CEILING - knee) * np.tanh((signal - body) / (CEILING - knee))
    return signal


def write(signal: Signal, kind: Kind, path: Path) -> None:
    """Masters and encodes.

    LAME's info frame tells the decoder how much padding to drop. Loops are gapless only with it,
    and it is written only to a seekable file whose bit rate leaves room for it.
    """
    signal = levelled(signal if kind.loops else trimmed(signal), kind.loudness)
    source = ["-r", "-s", str(RATE / 1000), "-m", "m" if signal.ndim == 1 else "j"]
    coding = ["-b", str(kind.kilobits), "--resample", str(RATE / 1000), "-q2"]
    subprocess.run(
        ["lame", "--quiet", "--noreplaygain", *source, *coding, "-", path],
        input=np.round(signal * 32767).astype("<i2").tobytes(),
        check=True,
        capture_output=True,
    )
