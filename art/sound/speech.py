"""The speech synthesiser. To give the girl another voice, replace `speak` and nothing else.

Festival works out the sounds and stresses of a text; the HTS engine then voices them, because
only it can set the pitch and the size of the speaker as it goes.
"""

import subprocess
import tempfile
from pathlib import Path

from art.sound.dsp import Signal, band, in_room, read

VOICE = "cmu_us_slt_arctic_hts"
MODEL = Path("/usr/share/festival/voices/us", VOICE, "hts", f"{VOICE}.htsvoice")

GIRL = {
    "-s": 34000,  # Above the model's own rate: the formants of a smaller speaker.
    "-p": 170,  # Keeps the frames at 5 ms.
    "-fm": 6,  # Semitones up.
    "-jf": 2.8,  # Widens the melody of the sentence, which makes her sound eager.
    "-g": -9,  # Headroom.
}


def pace(text: str) -> float:
    """A little slow, for young listeners; a short exclamation is drawn out further."""
    return min(0.72 + 0.008 * len(text), 0.92)


def speak(text: str) -> Signal:
    with tempfile.TemporaryDirectory() as folder:
        labels, wave = Path(folder, "line.lab"), Path(folder, "line.wav")
        analysis = f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels}")'
        subprocess.run(["festival", "--batch", f"(voice_{VOICE})", analysis], check=True)
        options = [str(word) for option in (*GIRL.items(), ("-r", pace(text))) for word in option]
        subprocess.run(["hts_engine", "-m", MODEL, *options, "-ow", wave, labels], check=True)
        voice = read(wave)
    # The model is dull and boomy at this pitch; the consonants need a lift to carry over effects.
    bright = band(voice, 220, 9000) + 0.8 * band(voice, 2000, 7000)
    return in_room(bright, wet=0.03, decay=0.04)
