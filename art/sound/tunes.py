"""The two tunes, and the little band that plays them.

Bars are divided by "|". A note is its name and, after a colon, its length in eighths (one if left
out); "-" is a rest. Each bar has one chord.
"""

from dataclasses import dataclass
from typing import Iterator

from art.sound.dsp import Random, Signal, wrap
from art.sound.sampler import Instrument, Note, key_of, play

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
KICK, RIM, TAMBOURINE, SHAKER = 36, 37, 54, 82
ROOT, FIFTH = 0, 2

# A note's key, and its start and length in eighths.
Step = tuple[int, float, float]


@dataclass(frozen=True)
class Player:
    instrument: Instrument
    velocity: int
    pan: int = 64
    transpose: int = 0


@dataclass(frozen=True)
class Strain:
    melody: str
    chords: str


@dataclass(frozen=True)
class Figure:
    """What one accompanist plays in every bar: (eighth, length, notes of the chord)."""

    player: Player
    lowest: str
    pattern: tuple[tuple[float, float, tuple[int, ...]], ...]
    from_root: bool = False

    def steps(self, chord: str) -> Iterator[Step]:
        root = chord.rstrip("m7")
        keys = [key_of(f"{root}0") + interval for interval in CHORD_SHAPES[chord[len(root) :]]]
        floor = key_of(self.lowest)
        keys = [floor + (key - floor) % 12 for key in keys]
        if not self.from_root:
            keys = sorted(keys + [key + 12 for key in keys])
        for eighth, length, picks in self.pattern:
            for order, pick in enumerate(picks):
                yield keys[pick], eighth + 0.04 * order, length  # Lightly strummed.


@dataclass(frozen=True)
class Tune:
    tempo: int
    bar: int  # In eighths.
    form: tuple[tuple[Strain, tuple[Player, ...]], ...]
    band: tuple[Figure, ...]
    drums: tuple[tuple[int, int, tuple[int, ...]], ...]  # (key, velocity, eighths)

    def __call__(self, rng: Random) -> Signal:
        eighth = 30 / self.tempo
        bars = list(self._bars())
        notes = [
            Note(
                player.instrument,
                key + player.transpose,
                (number * self.bar + start) * eighth,
                0.92 * length * eighth,
                player.velocity + int(rng.integers(-4, 5)) + (5 if start == 0 else 0),
                player.pan,
            )
            for number, bar in enumerate(bars)
            for player, (key, start, length) in bar
        ]
        return wrap(play(notes, channels=2), len(bars) * self.bar * eighth)

    def _bars(self) -> Iterator[list[tuple[Player, Step]]]:
        beat = [
            (Player(Instrument.DRUMS, velocity), (key, eighth, 1))
            for key, velocity, eighths in self.drums
            for eighth in eighths
        ]
        for strain, leads in self.form:
            for melody, chord in zip(strain.melody.split("|"), strain.chords.split(), strict=True):
                tune = [(lead, step) for lead in leads for step in self._melody(melody)]
                backing = [(part.player, step) for part in self.band for step in part.steps(chord)]
                yield tune + backing + beat

    def _melody(self, bar: str) -> Iterator[Step]:
        eighth = 0
        for word in bar.split():
            name, _, written = word.partition(":")
            length = int(written or 1)
            if name != "-":
                yield key_of(name), eighth, length
            eighth += length
        if eighth != self.bar:
            raise ValueError(f"the bar '{bar}' has {eighth} eighths, not {self.bar}")


BELLS = Player(Instrument.GLOCKENSPIEL, 72, pan=76)
CELESTA = Player(Instrument.CELESTA, 92)
CLARINET = Player(Instrument.CLARINET, 66, pan=58, transpose=-12)
FLUTE = Player(Instrument.FLUTE, 73, pan=58)
MARIMBA = Player(Instrument.MARIMBA, 90)
VIBES = Player(Instrument.VIBRAPHONE, 112)

SKIP = Strain(
    """E5 G5 C6:2 G5:2 E5:2 | A5 G5 E5 C5 E5:4 | F5 A5 C6:2 A5:2 F5:2 | G5 A5 G5 F5 D5:4 |
    E5 G5 C6:2 D6 C6 G5:2 | A5 B5 C6 A5 F5:4 | G5:2 F5 E5 D5:2 G5 B4 | C5:2 E5:2 C5:2 -:2""",
    "C Am F G7 C F G7 C",
)
TWIRL = Strain(
    """A5:3 A5 C6:2 A5:2 | B5:3 A5 G5:4 | G5:3 G5 B5:2 G5:2 | A5:3 G5 E5:4 |
    F5 E5 D5 E5 F5:2 A5:2 | G5 F5 E5 F5 G5:2 C6:2 | A5:2 F#5:2 D5 E5 F#5 A5 | G5:2 F5:2 D5:2 -:2""",
    "F G Em Am Dm C D7 G7",
)
WALTZ = Strain(
    """C5:2 F5:2 A5:2 | G5:3 F5 C5:2 | D5:2 F5:2 Bb5:2 | A5:6 |
    Bb5:3 A5 G5:2 | E5:2 G5:2 Bb5:2 | A5 Bb5 A5:2 F5:2 | G5:4 -:2 |
    C5:2 F5:2 A5:2 | C6:3 Bb5 A5:2 | Bb5:2 F5:2 D5:2 | G5:4 A5 Bb5 |
    A5:3 F5 C5:2 | E5 F5 G5:2 E5:2 | F5:6 | -:6""",
    "F F Bb F Gm C7 F C7 F F7 Bb Gm F C7 F F",
)
DAYDREAM = Strain(
    """D6:4 C6 Bb5 | C6:4 G5:2 | C6:4 Bb5 A5 | A5:4 F5:2 |
    G5 A5 Bb5:2 D6:2 | C6:2 Bb5:2 G5:2 | A5:2 F5:2 A5:2 | C6:4 -:2 |
    D6:4 C6 Bb5 | C6:2 E6:2 C6:2 | C6:3 A5 E5:2 | F5:4 A5:2 |
    G5:2 B5:2 D6:2 | B5:3 A5 G5:2 | C6:4 G5:2 | Bb5:2 G5:2 E5:2""",
    "Bb C Am Dm Gm C7 F F7 Bb C Am Dm G7 G7 C C7",
)

MAIN_SCREEN = Tune(
    tempo=120,
    bar=8,
    form=(
        (SKIP, (MARIMBA, BELLS)),
        (SKIP, (FLUTE, BELLS)),
        (TWIRL, (CLARINET, CELESTA)),
        (SKIP, (FLUTE, MARIMBA)),
    ),
    band=(
        Figure(
            Player(Instrument.BASS, 76),
            "G1",
            ((0, 2.5, (ROOT,)), (3, 1, (ROOT,)), (4, 2.5, (FIFTH,))),
            from_root=True,
        ),
        Figure(
            Player(Instrument.GUITAR, 58, pan=42),
            "G3",
            ((2, 1, (0, 1, 2)), (5, 0.7, (2, 1)), (6, 1, (0, 1, 2))),
        ),
        Figure(Player(Instrument.PIZZICATO, 54, pan=88), "C4", ((0, 1, (0,)), (4, 1, (1,)))),
    ),
    drums=((KICK, 44, (0, 4)), (RIM, 44, (2,)), (TAMBOURINE, 40, (6,)), (SHAKER, 40, (1, 3, 5, 7))),
)

# It plays on behind the activities, so it is the gentler of the two.
LEVEL_SCREEN = Tune(
    tempo=140,
    bar=6,
    form=((WALTZ, (CELESTA,)), (DAYDREAM, (FLUTE,)), (WALTZ, (VIBES, CLARINET))),
    band=(
        Figure(Player(Instrument.BASS, 68), "A1", ((0, 4, (ROOT,)),), from_root=True),
        Figure(
            Player(Instrument.HARP, 60, pan=42),
            "F3",
            ((0, 1, (0,)), (1, 1, (1,)), (2, 2, (2,)), (4, 2, (3,))),
        ),
        Figure(Player(Instrument.PIZZICATO, 46, pan=88), "A3", ((2, 1, (0, 2)), (4, 1, (1, 2)))),
        Figure(Player(Instrument.STRINGS, 36), "C4", ((0, 6.4, (0, 1)),)),
    ),
    drums=((SHAKER, 38, (2, 4)),),
)

TUNES = {"main screen": MAIN_SCREEN, "level screen": LEVEL_SCREEN}
