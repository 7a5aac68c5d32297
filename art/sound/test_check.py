"""Tests how the panel of listeners judges a voice line, on transcripts made up for the purpose."""

import contextlib
import io
import unittest
from unittest import mock

from art.sound import check, inference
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


class WordTest(unittest.TestCase):
    def test_a_word_is_heard_as_itself_or_as_one_that_sounds_the_same(self):
        cases = (
            ("comb", "Comb it properly.", True),
            ("comb", "Kermit properly.", False),  # One vowel: the line's phonemes pass.
            ("comb", "Comet properly.", False),
            ("eye", "I color.", True),
            ("dryer", "Wow, had drier.", True),
            ("style", "hairstyle", True),
            ("earrings", "Earingless.", True),  # One miss in five.
            ("lipstick", "LIPSAC", False),  # Two in seven.
            ("color", "I call her.", False),
            ("good", "", False),
        )
        for word, heard, expected in cases:
            with self.subTest(word=word, heard=heard):
                self.assertEqual(check.word_heard(word, check.phonemes(heard)), expected)

    def test_words_said_weakly_do_not_carry_a_line(self):
        for text, words in (
            ("Wow, I am ready!", ["wow", "i", "ready"]),
            ("It's time for the spa!", ["it's", "time", "spa"]),
            ("Comb it properly!", ["comb", "it", "properly"]),
        ):
            with self.subTest(text):
                self.assertEqual(check.carriers(text), words)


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

    def test_a_line_whose_word_most_of_the_panel_mishears_fails_though_its_phonemes_pass(self):
        heard = {name: [LINES[sound.stem] for sound in SPOKEN] for name in check.models.LISTENERS}
        lines = [LINES[sound.stem] for sound in SPOKEN]
        comb, ready = lines.index("Comb it properly!"), lines.index("Wow, I am ready!")
        for name, words in zip(check.models.LISTENERS, ("Kermit properly",) * 3 + ("comb it",)):
            heard[name][comb] = words
            heard[name][ready] = "Wow, I'm ready."  # A weak word run into the one before it.
        with mock.patch.object(check, "recognise", return_value=heard):
            with contextlib.redirect_stdout(io.StringIO()):
                faults = check.check_speech(SILENT, verbose=False)
        phones = [check.phonemes("Kermit properly")] * 3 + [check.phonemes("comb it")]
        self.assertTrue(check.carried(check.phonemes("Comb it properly!"), phones))
        self.assertEqual(len(faults), 1)
        self.assertIn("COMB IT PROPERLY", faults[0])
        self.assertIn('"comb" misheard', faults[0])

    def test_a_panel_that_cannot_be_had_is_a_fault(self):
        unavailable = check.models.Unavailable("no listeners")
        with mock.patch.object(check, "recognise", side_effect=unavailable):
            self.assertEqual(len(check.check_speech(SILENT, verbose=False)), 1)


class Refused(Exception):
    """An answer of the hub over HTTP, as its client raises it."""

    def __init__(self, code: int):
        super().__init__(f"{code} for the url")
        self.response = mock.Mock(status_code=code)


class TransportError(Exception):
    """Named as the hub's HTTP client names a connection that failed."""


class LoadingTest(unittest.TestCase):
    def test_the_message_says_what_kept_a_model_from_loading(self):
        repository, revision = "openai/whisper-tiny", "169d4a43"
        missing = OSError("cannot find the requested files; check your internet connection")
        missing.__cause__ = Refused(404)
        cases = (  # What the hub answers about the repository, then about its revision.
            ((ConnectionError("refused"), None), missing, "no connection to the model hub"),
            ((TransportError("timed out"), None), missing, "no connection to the model hub"),
            ((None, TransportError("reset")), missing, "no connection to the model hub"),
            ((Refused(403), None), missing, f"{repository} is not served by the model hub (403)"),
            ((Refused(401), None), missing, f"{repository} is not served by the model hub (401)"),
            ((None, Refused(404)), missing, f"{repository} has no revision {revision}"),
            ((None, None), missing, f"not found in {repository} at {revision}"),
            ((None, None), OSError("No space left on device"), "OSError: No space left on device"),
        )
        for answers, failure, expected in cases:
            asked = []

            def ask(repository, revision_asked):
                asked.append(revision_asked)
                if answers[len(asked) - 1] is not None:
                    raise answers[len(asked) - 1]

            with self.subTest(expected=expected, answers=answers):
                said = inference.diagnosis(repository, revision, ask, failure)
                self.assertTrue(said.startswith(expected), said)
                self.assertNotIn("internet", said)
                self.assertEqual(asked, [None, revision][: len(asked)])


if __name__ == "__main__":
    unittest.main()
