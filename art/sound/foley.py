"""The small physical sounds that the effects are put together from."""

from typing import Callable

import numpy as np

from art.sound.dsp import (
    TAU,
    Random,
    Signal,
    band,
    clock,
    curve,
    flutter,
    mix,
    noise,
    strike,
    swell,
    swept_noise,
    tone,
    unit,
    wrap,
)
from art.sound.sampler import Instrument, Note, key_of, play


def bubble(hertz: float, decay: float, rise: float = 0.7) -> Signal:
    """A bubble or a drip: it rings briefly, and higher as it reaches the surface."""
    seconds = 5 * decay
    return tone(curve(seconds, hertz, hertz * (1 + rise))) * strike(seconds, decay)


def knock(rng: Random, hertz: float, decay: float, modes=(1, 2.32, 4.25)) -> Signal:
    """A tap on something solid, which rings at the multiples `modes` of its pitch."""
    seconds = 6 * decay
    ring = sum(
        np.sin(TAU * hertz * mode * clock(seconds)) * strike(seconds, decay / mode) / mode
        for mode in modes
    )
    return ring + 0.25 * noise(rng, seconds, hertz, 7000) * strike(seconds, 0.002)


def scatter(rng: Random, seconds: float, rate: float, grain: Callable[[], Signal]) -> Signal:
    """A seamless shower of `rate` grains a second, of uneven strength."""
    starts = rng.uniform(0, seconds, round(seconds * rate))
    return unit(wrap(mix((start, rng.uniform(0.2, 1) * grain()) for start in starts), seconds))


def fizz(rng: Random, seconds: float, rate: float, low: float, high: float) -> Signal:
    """Many bubbles between two pitches; the small ones die soonest."""

    def grain() -> Signal:
        hertz = low * (high / low) ** rng.random()
        return bubble(hertz, 9 / hertz, rise=rng.uniform(0.2, 0.8))

    return scatter(rng, seconds, rate, grain)


def crackle(rng: Random, seconds: float, rate: float, low: float, high: float) -> Signal:
    """Tiny dry snaps: foam, cut hair, glue letting go."""
    return unit(band(scatter(rng, seconds, rate, lambda: np.ones(1)), low, high))


def rub(rng: Random, seconds: float, *centres: float, grain: float = 0.3) -> Signal:
    """One stroke over a surface; the more grain, the rougher."""
    texture = grain * noise(rng, seconds, min(centres) / 2, 2.5 * max(centres))
    friction = swept_noise(rng, seconds, *centres) + 2 * texture
    return unit(friction) * flutter(rng, seconds, 90, grain) * swell(seconds)


def smear(rng: Random, seconds: float, *centres: float) -> Signal:
    """One stroke through something creamy."""
    squelch = 0.5 * fizz(rng, seconds, 70, 500, 1800) + 0.2 * crackle(rng, seconds, 200, 1500, 5000)
    return rub(rng, seconds, *centres, grain=0.4) + squelch * swell(seconds)


def bristles(rng: Random, seconds: float, pitch: float) -> Signal:
    """One pull of a comb: hair swishing, and teeth ticking faster as it picks up speed."""
    starts = seconds * np.linspace(0, 1, round(seconds * 65)) ** 0.8
    teeth = mix((start, knock(rng, pitch * rng.uniform(0.9, 1.1), 0.002)) for start in starts)
    swish = rub(rng, seconds, pitch, 1.7 * pitch, 1.3 * pitch)
    return swish + 0.7 * unit(teeth[: len(swish)]) * swell(seconds)


def snip(rng: Random, pitch: float) -> Signal:
    """Blades slide shut through hair, meet with a ring, and open again."""
    slide = swept_noise(rng, 0.09, 2500, 5500) + 0.5 * crackle(rng, 0.09, 900, 2000, 7000)
    return mix(
        [
            (0, 0.22 * slide * swell(0.09, crest=0.8)),
            (0.08, knock(rng, pitch, 0.016, modes=(1, 1.47, 2.09, 2.83))),
            (0.08, 0.5 * knock(rng, 620, 0.008)),
            (0.19, 0.06 * rub(rng, 0.08, 5000, 3000)),
        ]
    )


def motor(rng: Random, seconds: float, hertz: int, low: float, high: float) -> Signal:
    """A small motor heard through its casing. Whole turns fit the length, so it loops."""
    speed = flutter(rng, seconds, 5, 0.004)
    turns = round(hertz * seconds)
    harmonics = rng.uniform(0.4, 1, 40) / np.arange(1, 41) ** 0.8
    return unit(band(tone(speed / speed.mean() * turns / seconds, harmonics), low, high))


def hiss(rng: Random, seconds: float) -> Signal:
    """Mist leaving a nozzle."""
    jet = noise(rng, seconds, 3200, 7000, order=3) + 0.25 * noise(rng, seconds, 900, 2500)
    return jet * flutter(rng, seconds, 25, 0.08)


def run(instrument: Instrument, names: str, step: float, ring: float = 0.7) -> Signal:
    """Notes played one after another, `step` seconds apart, fading `ring` after the last."""
    keys = [key_of(name) for name in names.split()]
    last = step * (len(keys) - 1)
    signal = play(Note(instrument, key, n * step, ring, 90) for n, key in enumerate(keys))
    time = clock(last + ring)
    signal = signal[: len(time)] * np.interp(time, (last, last + ring), (1, 0)) ** 1.5
    return signal / np.abs(signal).max()
