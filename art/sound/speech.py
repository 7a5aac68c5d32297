"""The speech synthesiser. To give the girl another voice, replace `speak` and nothing else.

A Piper voice, a neural network trained on the reading of one woman, speaks each line on the CPU
in the models' own environment (models.py). Her voice is light and high as it is: lifting its
pitch any further, even keeping the formants, made it sound less natural, so it is left alone.

Most lines are read as they are written. The few that the plain reading does not carry are
directed, as an actor would be, in TAKES.
"""

import functools
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from art.sound import models
from art.sound.dsp import Signal, curve, gain, in_room, read, samples

VOICE = "en/en_GB/cori/high/en_GB-cori-high.onnx"

NOISE = 0.333  # How much her voice varies; half the model's own, which made her clearer.
WIDTH = 0.8  # How much the length of each sound varies; the model's own setting.
PAUSE = 0.3  # Seconds between two sentences.

COMMA = 0.2  # Seconds that an excited child stops for at a comma; the voice stops for up to 0.5.
BREAKS = ",;:.!?"  # The marks that she pauses at; within a line, each pause is cut to COMMA.
GATE = -30  # dB under the peak: breath and release noise stay below it, every phoneme above.
FADE = 0.08  # Seconds over which what follows the last sound dies away.
RISE = 0.02  # Seconds over which the gate opens, before the first sound: a sharper edge clicks.


@dataclass(frozen=True)
class Take:
    """How a line is asked for where the plain reading does not carry. Every take is gated:
    breath before the first sound goes, and what follows the last one fades out.

    `phonemes` are what she is given to say, in the voice's own espeak IPA, in place of the words.
    `lead`, ending in a blank, is said before them to set up their first sound, and cut away.
    `voiced`: the line starts on a vowel, so that anything unvoiced before it is breath.
    `length` scales how long she takes over the plain reading's pace; under 1 is quicker.
    `noise` is how much her voice varies; the model's own, 0.667, is livelier than NOISE.
    `pause` is what each pause within the line is cut to, in seconds.
    """

    phonemes: str
    lead: str = ""
    voiced: bool = False
    length: float = 1.0
    noise: float = NOISE
    pause: float = COMMA


TAKES = {
    # Alone, the vowel is drawn out and open and the /d/ trails off in noise; after "very" it is
    # short and lively, as in "good job".
    "Good!": Take("ɡˈʊd!", lead="vˈɛɹi ", length=0.9, noise=0.667),
    # Alone, it opens with breath where the /g/ should be; after "so" the /g/ has its burst.
    "Gorgeous!": Take("ɡˈɔːdʒəs!", lead="sˌəʊ "),
    # The vowel is right; the breath before it makes "who". At the comma she runs the two words
    # into one; said as two exclamations they stay apart, and the pause between them is cut short.
    # She draws a vowel before "!" out, so she is asked to be quick. Her "ooh" dies away over the
    # last 0.15 s of its own length and "yay" opens softly, which is heard as pause too: with a
    # pause of 0.05 s at the mark, what is heard between the two is 0.16 to 0.19 s.
    "Ooh, yay!": Take("ˈuː! jˈeɪ!", voiced=True, length=0.7, pause=0.05),
    # The voice's own words, stopping for less at the comma. Read at her pace with a comma cut
    # short, it drags; said quickly, as an excited child says it, it does not.
    "Hey, these eyelashes look awesome!": Take(
        "hˈeɪ, ðiːz ˈaɪlaʃɪz lˈʊk ˈɔːsʌm!", length=0.8, noise=0.667
    ),
    # Alone, the /w/ starts on a breath; after "oh" it is voiced from the start.
    "Wow, I am ready!": Take("wˈaʊ, aɪɐm ɹˈɛdi!", lead="ˈəʊ "),
    # Run on into "it", the /m/ of "comb" starts "it" and her vowel is short and far forward: it is
    # heard as "Kermit" or "Comet". As a word of its own before a comma, she draws the vowel out
    # and closes it on the /m/; "it" opens on a catch of the breath, as a vowel does after a
    # pause, and the pause is cut to 0.05 s so that the words still run on.
    "Comb it properly!": Take("kˈəʊm, ʔɪt pɹˈɒpəli!", pause=0.05),
    # Run on into "please", the glide and the /ə/ of "shower" are swallowed into "shah". Before a
    # comma she says the whole of it, though she hardly stops there. Quickly, as an exclamation.
    "Shower please!": Take("ʃˈaʊə, plˈiːz!", length=0.8, noise=0.667),
    # Alone, the /g/ that starts the line is soft and "good" is heard as "the"; after "so" it has its
    # burst, as in "Gorgeous!".
    "Good job!": Take("ɡˈʊd dʒˈɒb!", lead="sˌəʊ "),
    # Alone, the /k/ that starts the line is soft and "cool" is heard as "go" or "gold"; after "so"
    # it has its burst.
    "Cool shower!": Take("kˈuːl ʃˈaʊə!", lead="sˌəʊ "),
    # Alone, the /g/ that starts it is heard as /p/ or /k/ ("Plim a week", "Climb awake"); after
    # "welcome to" it is voiced. As one word its middle runs together ("Climowik"); as two, with the
    # stress of the name, "glimmer" keeps its shape. She draws the vowel before "!" out, so she is
    # asked to be quick; even so, most listeners hear "wick" nearly as "work" or "wake".
    "Glimmerwick!": Take("ɡlˈɪmə wˌɪk!", lead="wˈɛlkʌm tə ", length=0.9),
    # Said as one word, "cut" is weak: its vowel dulls and its /t/ runs into "looks", which is heard
    # as "hair could" or "haircurd". Said as two words, each stressed, both stay whole.
    "This haircut looks so beautiful!": Take("ðɪs hˈeə kˈʌt lˈʊks sˌəʊ bjˈuːtifəl!"),
    # Run on into "dryer", her short vowel of "hair" is closed by the /d/: it is heard as "had" or
    # "har". Before a comma of its own she says the whole of "hair" and does not close it; the
    # pauses are cut to 0.1 s, so that "hair dryer" still runs on as one thing.
    "Wow, hair dryer!": Take("wˈaʊ, hˈeə, dɹˈaɪə!", pause=0.1),
    # Read as one word, the /h/ is breath and the vowel short: "Astyl", "Hestyle", "has style".
    # Before a comma she draws the vowel out, and it is "hair"; the pause is cut to 0.05 s.
    "Hair style!": Take("hˈeə, stˈaɪl!", pause=0.05),
    # She draws out the last vowel of "color" before the "!" and lets it go on a breath, which is
    # heard as "call her". Closed on an /r/, as most speakers say the word, it stays one word; a
    # little quicker, so that the /ʌ/ is not drawn out towards "call".
    "Eye color!": Take("ˈaɪ kˈʌləɹ!", length=0.9),
    # Left unstressed, "stick" is weakened until its /t/ is lost: "Lipsac", "Let's take". With the
    # stress that the second word of a compound keeps, it is said whole; with the voice's own
    # variation, as an exclamation.
    "Lipstick!": Take("lˈɪpstˌɪk!", noise=0.667),
}


def pace(text: str) -> float:
    """A little slow, for young listeners; a short exclamation is drawn out further."""
    return min(0.72 + 0.008 * len(text), 0.92)


@functools.cache
def model() -> Path:
    """The voice's model file, installing and downloading what it needs on first use."""
    models.provide("speech")
    return models.fetch("speech", models.VOICE, VOICE, f"{VOICE}.json")[0]


def speak(text: str) -> Signal:
    # Seeded by the words, so that a line comes out the same each time it is baked.
    seed = zlib.crc32(text.encode())
    take = TAKES.get(text)
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        if take is None:
            options = (model(), seed, 1 / pace(text), NOISE, WIDTH, PAUSE)
            models.run("speech", "speak", *options, wave, text=text)
            voice = read(wave)
        else:
            options = (model(), seed, take.length / pace(text), take.noise, WIDTH, PAUSE)
            script = f"[[{take.lead}{take.phonemes}]]"
            lines = models.run("speech", "speak", *options, wave, "aligned", text=script)
            voice = directed(read(wave), take, [line.split("\t") for line in lines])
    return in_room(voice, wet=0.03, decay=0.04)


def directed(voice: Signal, take: Take, lengths: list[list[str]]) -> Signal:
    """Cuts the lead away, shortens the pauses and gates the ends, given how long the voice held
    each phoneme."""
    counts = np.array([int(count) for _, count in lengths])
    # Where each phoneme starts, in our samples: the voice's own rate differs.
    starts = np.round(np.concatenate([[0], np.cumsum(counts)]) * len(voice) / counts.sum())
    starts = starts.astype(int)
    phonemes = [phoneme for phoneme, _ in lengths]
    if take.lead:
        # The voice marks the start with a phoneme of its own, before the lead. The cut is made
        # where the blank after the lead starts: the voice puts a stop's burst at the very end of
        # the blank, not where it says the stop starts, and the gate finds the burst.
        first = len(take.lead)
        voice, starts, phonemes = voice[starts[first] :], starts - starts[first], phonemes[first:]
        starts = starts[first:]
    return gated(shortened(voice, phonemes, starts, take.pause), take.voiced)


def shortened(
    voice: Signal, phonemes: list[str], starts: np.ndarray, pause: float = COMMA
) -> Signal:
    """Cuts the pause at each mark of BREAKS within the line, with the blank after it, down to
    `pause` seconds. The mark that ends the line is left to the gate."""
    inside = [
        index
        for index, phoneme in enumerate(phonemes)
        if phoneme in BREAKS and any(later.isalpha() for later in phonemes[index + 1 :])
    ]
    for index in reversed(inside):
        blank = phonemes[index + 1 : index + 2] == [" "]
        start, end = starts[index], starts[index + 2 if blank else index + 1]
        excess = end - start - samples(pause)
        if excess > 0:
            cut = (start + end - excess) // 2
            voice = joined(voice[:cut], voice[cut + excess :])
    return voice


def joined(before: Signal, after: Signal) -> Signal:
    """Two parts of a signal, crossfaded over 10 ms so that the cut does not click."""
    overlap = samples(0.01)
    blend = before[-overlap:] * curve(0.01, 1, 0) + after[:overlap] * curve(0.01, 0, 1)
    return np.concatenate([before[:-overlap], blend, after[overlap:]])


def gated(voice: Signal, voiced: bool) -> Signal:
    """Drops what comes before the first sound over the gate, and fades what follows the last
    one out, as a voice dies away. The breath before a vowel can be as loud as a consonant, so a
    line that starts on a vowel starts where her voice does."""
    frame = samples(0.005)
    level = np.sqrt(np.convolve(voice**2, np.ones(frame) / frame, "same"))
    over = np.flatnonzero(level > level.max() * gain(GATE))
    first = over[0]
    if voiced:
        steps = range(first, over[-1], frame)
        heard = (at for at in steps if level[at] > level.max() * gain(GATE))
        # Her voice rises over the first cycles rather than starting on a step, which clicks.
        first = next((at for at in heard if periodic(voice[at : at + samples(0.012)])), first)
    else:  # A consonant's soft start is under the gate: it opens in the quiet before.
        first = max(first - samples(RISE), 0)
    kept = voice[first : over[-1] + samples(FADE)].copy()
    rise = min(samples(RISE), len(kept))
    kept[:rise] *= (1 - np.cos(np.linspace(0, np.pi, rise))) / 2
    tail = min(samples(FADE), len(kept))
    kept[-tail:] *= np.linspace(1, 0, tail) ** 2
    return kept


def periodic(part: Signal) -> bool:
    """Whether a stretch of signal repeats at a pitch of her voice (150 to 500 Hz), as a vowel
    does and breath does not."""
    part = part - part.mean()
    correlation = np.correlate(part, part, "full")[len(part) - 1 :]
    return correlation[samples(1 / 500) : samples(1 / 150)].max() > 0.6 * correlation[0]
