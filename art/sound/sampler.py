"""Plays notes on the sampled instruments of the General MIDI soundfont."""

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path
from typing import Iterable

from art.sound.dsp import RATE, Signal, read

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_SECOND = 1000
RING_OUT = 2.5
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Instrument(IntEnum):
    """General MIDI programs."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    CLARINET = 71
    FLUTE = 73
    DRUMS = 128  # Not a program: chosen by its channel.


@dataclass(frozen=True)
class Note:
    instrument: Instrument
    key: int
    start: float
    seconds: float
    velocity: int
    pan: int = 64


def key_of(name: str) -> int:
    """The MIDI key of a note name such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def _variable_length(number: int) -> bytes:
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(notes: list[Note]) -> bytes:
    melodic = sorted({note.instrument for note in notes} - {Instrument.DRUMS})
    channels = dict(zip(melodic, (channel for channel in range(16) if channel != DRUM_CHANNEL)))
    events = [(0.0, bytes([0xC0 | channel, program])) for program, channel in channels.items()]
    events += [(0.0, bytes([0xB0 | channel, 91, 60])) for channel in channels.values()]  # Reverb.
    for note in notes:
        channel = channels.get(note.instrument, DRUM_CHANNEL)
        events += [
            (note.start, bytes([0xB0 | channel, 10, note.pan])),
            (note.start, bytes([0x90 | channel, note.key, note.velocity])),
            (note.start + note.seconds, bytes([0x80 | channel, note.key, 0])),
        ]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for time, message in events:
        tick = round(time * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    # At the default tempo a quarter note lasts half a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(notes: Iterable[Note], channels: int = 1) -> Signal:
    with tempfile.TemporaryDirectory() as folder:
        score, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        score.write_bytes(_midi_file(list(notes)))
        # Float output, because FluidSynth dithers integers.
        output = ["-r", str(RATE), "-O", "float", "-F", wave]
        settings = ["-g", "0.4", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
        command = ["fluidsynth", "-niq", *settings, *output, SOUNDFONT, score]
        subprocess.run(command, check=True, capture_output=True)
        return read(wave, channels)
