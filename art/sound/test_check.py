"""Tests how the panel of listeners judges a voice line, on transcripts made up for the purpose."""

import contextlib
import io
import unittest
from unittest import mock

from art.sound import check
from art.sound.catalogue import SOUNDS
from art.sound.lines import LINES
from art.sound.mastering import VOICE

SPOKEN = [sound for sound in SOUNDS if sound.kind == VOICE]
SILENT = {sound.stem: None for sound in SPOKEN}  # What is heard in them is made up.


class MissesTest(unittest.TestCase):
    def test_misses_count_every_phoneme_changed_dropped_or_added(self):
        cases = (
            ("kat", "kat", 0),
            ("kat", "kit", 1),
            ("kat", "at", 1),
            ("kat", "kats", 1),
            ("kat", "tak", 2),
            ("kat", "", 3),
            ("", "ha", 2),
        )
        for said, heard, expected in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(check.misses(list(said), list(heard)), expected)

    def test_words_that_sound_alike_cost_nothing(self):
        for said, heard in (
            ("Eye color!", "I color."),
            ("Hair style!", "hairstyle"),
            ("Nice!", "NICE"),
        ):
            with self.subTest(heard=heard):
                self.assertEqual(check.misses(check.phonemes(said), check.phonemes(heard)), 0)

    def test_a_different_word_costs_more_than_the_allowance(self):
        for said, heard in (("Good!", "Oh, yeah"), ("Gorgeous!", "Orchis"), ("Ooh, yay!", "")):
            with self.subTest(heard=heard):
                phones = check.phonemes(said)
                self.assertGreater(
                    check.misses(phones, check.phonemes(heard)), check.allowance(phones)
                )


class PanelTest(unittest.TestCase):
    def test_a_line_fails_only_when_three_listeners_miss_it(self):
        short, long = list("gud"), list("abcdefghijkl")  # One miss allowed, then three.
        cases = (
            (short, ["gud", "gud", "gud", "god"], True),
            (short, ["gud", "gud", "ja", "ok"], True),
            (short, ["gud", "ja", "ok", "t"], False),
            (short, ["ja", "ok", "t", ""], False),
            (long, ["abcdefghixxx"] * 4, True),
            (long, ["abcdefghxxxx"] * 2 + ["abcdefghijkl"] * 2, True),
            (long, ["abcdefghxxxx"] * 3 + ["abcdefghijkl"], False),
        )
        for said, heard, expected in cases:
            with self.subTest(said="".join(said), heard=heard):
                self.assertEqual(check.carried(said, [list(each) for each in heard]), expected)

    def test_the_table_names_each_line_and_a_miss_of_most_listeners_is_a_fault(self):
        heard = {name: [LINES[sound.stem] for sound in SPOKEN] for name in check.models.LISTENERS}
        good = next(number for number, sound in enumerate(SPOKEN) if LINES[sound.stem] == "Good!")
        for name, words in zip(check.models.LISTENERS, ("Oh, yeah", "Alright", "T", "Good!")):
            heard[name][good] = words
        printed = io.StringIO()
        with mock.patch.object(check, "recognise", return_value=heard):
            with contextlib.redirect_stdout(printed):
                faults = check.check_speech(SILENT, verbose=False)
        self.assertEqual(len(faults), 1)
        self.assertIn("GOOD 1.mp3", faults[0])
        table = printed.getvalue()
        self.assertIn("Good!", table)
        self.assertIn("FAILS", table)
        self.assertIn(f"{len(SPOKEN) - 1} of {len(SPOKEN)} voice lines carried", table)
        self.assertTrue(all(LINES[sound.stem] in table for sound in SPOKEN))

    def test_a_panel_that_cannot_be_had_is_a_fault(self):
        unavailable = check.models.Unavailable("no listeners")
        with mock.patch.object(check, "recognise", side_effect=unavailable):
            self.assertEqual(len(check.check_speech(SILENT, verbose=False)), 1)


if __name__ == "__main__":
    unittest.main()
