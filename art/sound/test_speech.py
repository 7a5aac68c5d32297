"""Tests how a directed take is cut: the pauses within it shortened and its ends gated."""

import unittest

import numpy as np

from art.sound import speech
from art.sound.dsp import RATE, samples

HUM = 0.5 * np.sin(2 * np.pi * 220 * np.arange(samples(0.2)) / RATE)  # A vowel, as far as cuts go.


def quiet(seconds: float, level: float = 0.0) -> np.ndarray:
    return level * np.random.default_rng(1).standard_normal(samples(seconds))


def gaps(signal: np.ndarray) -> list[float]:
    """The lengths of the silences inside a signal, in seconds, leaving out zero crossings."""
    silent = np.concatenate([[0], (np.abs(signal) < 1e-3).astype(int), [0]])
    edges = np.flatnonzero(np.diff(silent))
    runs = [(end - start) / RATE for start, end in zip(edges[::2], edges[1::2])]
    return [run for run in runs if run > 0.005]


class ShortenedTest(unittest.TestCase):
    def test_a_long_pause_at_a_comma_is_cut_to_what_an_excited_child_leaves(self):
        for pause, blank, mark, target in (
            (0.5, True, ",", speech.COMMA),
            (0.5, False, ",", speech.COMMA),
            (0.1, True, ",", speech.COMMA),
            (0.5, True, "!", speech.COMMA),
            (0.5, True, "!", 0.05),  # A take that asks for less.
        ):
            with self.subTest(pause=pause, blank=blank, mark=mark, target=target):
                voice = np.concatenate([HUM, quiet(pause), HUM])
                phonemes = ["a", mark, " ", "b"] if blank else ["a", mark, "b"]
                marks = [0.2, pause * 0.7, pause * 0.3] if blank else [0.2, pause]
                starts = np.round(np.cumsum([0, *marks]) * RATE).astype(int)
                cut = speech.shortened(voice, phonemes, starts, target)
                self.assertAlmostEqual(gaps(cut)[0], min(pause, target), delta=0.015)
                np.testing.assert_array_equal(cut[: samples(0.19)], HUM[: samples(0.19)])
                np.testing.assert_array_equal(cut[-samples(0.19) :], HUM[-samples(0.19) :])

    def test_the_mark_that_ends_a_line_keeps_what_follows_it(self):
        voice = np.concatenate([HUM, quiet(0.5)])
        starts = np.round(np.cumsum([0, 0.2, 0.4, 0.1]) * RATE).astype(int)
        cut = speech.shortened(voice, ["a", "!", "$"], starts)
        np.testing.assert_array_equal(cut, voice)


class GatedTest(unittest.TestCase):
    def test_breath_before_the_first_sound_and_noise_after_the_last_go(self):
        cases = (
            ("faint breath", quiet(0.15, 0.002), False, speech.RISE),
            # As loud as a consonant: only the line's first vowel tells it apart.
            ("loud breath", quiet(0.15, 0.05), True, 0.0),
            ("consonant", quiet(0.15, 0.05), False, 0.15),
        )
        for name, before, voiced, kept in cases:
            with self.subTest(name):
                voice = np.concatenate([before, HUM, quiet(0.3, 0.008)])  # Under the gate.
                gated = speech.gated(voice, voiced)
                self.assertAlmostEqual(len(gated) / RATE, kept + 0.2 + speech.FADE, delta=0.015)
                self.assertLess(np.abs(gated[-samples(0.005) :]).max(), 0.01)

    def test_a_vowel_cut_from_its_breath_rises_rather_than_starting_on_a_step(self):
        gated = speech.gated(np.concatenate([quiet(0.15, 0.05), HUM, quiet(0.1)]), voiced=True)
        opening = gated[: samples(0.005)]
        self.assertLess(np.sqrt(np.mean(opening**2)), 0.2 * np.sqrt(np.mean(HUM**2)))


if __name__ == "__main__":
    unittest.main()
