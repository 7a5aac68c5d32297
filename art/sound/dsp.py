"""Signal building blocks. A signal is a float array at RATE: mono, or one column per channel.

Filters work on the spectrum of the whole signal, so they are circular: filtered noise joins its
own start without a seam, which is what the looping sounds are built on.
"""

import subprocess
from pathlib import Path
from typing import Iterable

import numpy as np

RATE = 44100
TAU = 2 * np.pi

Signal = np.ndarray
Random = np.random.Generator


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def clock(seconds: float) -> Signal:
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def decibels(amplitude: float) -> float:
    return 20 * np.log10(max(amplitude, 1e-9))


def unit(signal: Signal) -> Signal:
    """Scales to an RMS of 1, so that layers can be balanced by plain factors."""
    return signal / np.sqrt(np.mean(signal**2))


def band(signal: Signal, low: float, high: float, order: int = 2) -> Signal:
    """Keeps `low` to `high` Hz of a mono signal; the skirts fall 6 dB an octave per order."""
    hertz = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = ((1 + (low / hertz) ** (2 * order)) * (1 + (hertz / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(rng: Random, seconds: float, low: float, high: float, order: int = 2) -> Signal:
    return unit(band(rng.standard_normal(samples(seconds)), low, high, order))


def swept_noise(rng: Random, seconds: float, *centres: float) -> Signal:
    """Noise whose band glides through the given centre frequencies."""
    path = curve(seconds, *np.log2(centres))
    octaves = np.arange(path.min() - 0.5, path.max() + 0.6, 0.25)
    return unit(
        sum(
            noise(rng, seconds, 2**octave / 1.1, 2**octave * 1.1, order=4)
            * np.exp(-(((path - octave) / 0.4) ** 2))
            for octave in octaves
        )
    )


def flutter(rng: Random, seconds: float, rate: float, depth: float) -> Signal:
    """A factor that wanders around 1 about `rate` times a second."""
    return np.exp(depth * noise(rng, seconds, 0.5, rate, order=4))


def curve(seconds: float, *values: float) -> Signal:
    """Straight lines through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def strike(seconds: float, decay: float, attack: float = 0.001) -> Signal:
    """The envelope of something hit: a quick rise, then a fall that reaches zero."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-time / decay) * (1 - (time / seconds) ** 4)


def swell(seconds: float, crest: float = 0.4) -> Signal:
    """The envelope of a stroke, loudest after the fraction `crest` of its length."""
    return np.sin(np.pi * np.interp(curve(seconds, 0, 1), (0, crest, 1), (0, 0.5, 1))) ** 1.3


def tone(hertz: Signal, harmonics: Iterable[float] = (1,)) -> Signal:
    """A tone that follows a pitch curve, with the given strength for each harmonic."""
    phase = TAU * np.cumsum(hertz) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def mix(events: Iterable[tuple[float, Signal]]) -> Signal:
    """Sums mono (start time, signal) pairs."""
    placed = [(samples(start), signal) for start, signal in events]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def wrap(signal: Signal, seconds: float) -> Signal:
    """Makes a loop of the given length: what rings past its end sounds over its start."""
    length = samples(seconds)
    loop = np.zeros((length, *signal.shape[1:]))
    for start in range(0, len(signal), length):
        lap = signal[start : start + length]
        loop[: len(lap)] += lap
    return loop


def in_room(signal: Signal, wet: float, decay: float = 0.06) -> Signal:
    """Adds the short reverberation of a small room to a mono signal."""
    seconds = 6 * decay
    echo = noise(np.random.default_rng(0), seconds, 300, 5000) * strike(seconds, decay, 0.015)
    echo *= wet / np.linalg.norm(echo)
    echo[0] = 1
    length = len(signal) + len(echo)
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(echo, length), length)


def read(path: Path, channels: int = 1) -> Signal:
    """Reads a sound file at RATE."""
    output = ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    raw = subprocess.run(["sox", "-D", path, *output], check=True, capture_output=True).stdout
    signal = np.frombuffer(raw, np.float32).astype(float)
    return signal if channels == 1 else signal.reshape(-1, channels)
