"""Music as text: parts, sections of chords, melodies and patterns, written out as MIDI for FluidSynth to play."""

import random
import re
import struct
from dataclasses import dataclass, field

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "tubular bells": 14,
    "guitar": 24, "double bass": 32, "finger bass": 33, "cello": 42, "tremolo strings": 44, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49, "choir": 52, "horn": 60, "oboe": 68,
    "clarinet": 71, "flute": 73, "pan flute": 75, "ocarina": 79, "kalimba": 108, "wood block": 115, "taiko": 116,
    "drums": 0,
}
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "low_tom": 41, "tom": 45, "high_tom": 48, "crash": 49, "tambourine": 54,
    "slap": 62, "conga": 63, "low_conga": 64, "shaker": 70, "triangle": 81,
}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "sus": (0, 5, 7),
}
DRUM_CHANNEL = 9
STROKES = {"X": 1.0, "x": 0.78, "o": 0.52}
TICKS_PER_SECOND = 1000
VOLUME, PAN, EXPRESSION, REVERB = 7, 10, 11, 91


def pitch_class(name):
    return ("C D EF G A B".index(name[0]) + name.count("#") - name.count("b")) % 12


def key_of(note):
    """The MIDI key of a note such as "F#5"; middle C is "C4"."""
    if not re.fullmatch(r"[A-G][#b]?\d", note):
        raise ValueError(f"'{note}' is not a note")
    return 12 * (int(note[-1]) + 1) + pitch_class(note)


class Chord:
    """A chord symbol such as "Em7" or "D/F#"."""

    def __init__(self, symbol):
        match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in CHORDS:
            raise ValueError(f"'{symbol}' is not a chord")
        self.tones = {(pitch_class(match[1]) + interval) % 12 for interval in CHORDS[match[2]]}
        self.bass = pitch_class(match[3] or match[1])

    def close(self, lowest):
        """Every key of the chord from `lowest` up."""
        return [key for key in range(lowest, 128) if key % 12 in self.tones]

    def open(self, lowest):
        """The bass note, then the chord from a fifth above it: low thirds sound muddy."""
        bass = lowest + (self.bass - lowest) % 12
        return [bass] + self.close(bass + 7)


@dataclass
class Part:
    """One player. `level` is in decibels, `pan` runs from -1 to 1 and `reverb` from 0 to 1."""

    instrument: str
    level: float = 0
    pan: float = 0
    reverb: float = 0.5
    notes: list = field(default_factory=list)
    breaths: list = field(default_factory=list)

    def play(self, start, seconds, key, force):
        self.notes.append((start, seconds, key, force))

    def events(self, channel):
        def control(number, value):
            return bytes([0xB0 | channel, number, round(127 * value)])

        yield 0, bytes([0xC0 | channel, INSTRUMENTS[self.instrument]])
        yield 0, control(VOLUME, 10 ** (self.level / 40))
        yield 0, control(PAN, (self.pan + 1) / 2)
        yield 0, control(REVERB, self.reverb)
        for time, amount in self.breaths:
            yield time, control(EXPRESSION, amount)
        # A note is cut short where its key is struck again, or its release would silence the new one.
        next_strike = {}
        for start, seconds, key, force in sorted(self.notes, reverse=True):
            end = min(start + seconds, next_strike.get(key, float("inf")) - 2 / TICKS_PER_SECOND)
            next_strike[key] = start
            yield start, bytes([0x90 | channel, key, max(1, min(127, round(127 * force)))])
            yield end, bytes([0x80 | channel, key, 0])


def midi_file(parts, seconds):
    """A standard MIDI file of that length in which every part has a channel of its own."""
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = [(0, b"\xff\x51\x03" + (1_000_000).to_bytes(3, "big"))]
    for part in parts:
        events += part.events(DRUM_CHANNEL if part.instrument == "drums" else next(channels))
    events.append((seconds, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        delay, now = tick - now, tick
        track += bytes([0x80 | delay >> 14 & 0x7F, 0x80 | delay >> 7 & 0x7F, delay & 0x7F]) + message
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_SECOND) + b"MTrk" + struct.pack(">I", len(track)) + track


class Score:
    """A piece that loops. `tempo` counts quarter notes a minute, `eighths` is the length of a bar."""

    def __init__(self, tempo, eighths, loudness):
        self.eighths = eighths
        self.bar_seconds = eighths * 30 / tempo
        self.loudness = loudness
        self.seconds = 0
        self.parts = []
        self.chance = random.Random(tempo)

    def part(self, instrument, **mix):
        self.parts.append(Part(instrument, **mix))
        return self.parts[-1]

    def section(self, chords):
        """Appends one bar for each chord symbol."""
        section = Section(self, self.seconds, [Chord(symbol) for symbol in chords.split()])
        self.seconds += len(section.chords) * self.bar_seconds
        return section


class Section:
    """A run of bars that parts are written into. `force` is how hard they play, from 0 to 1."""

    def __init__(self, score, start, chords):
        self.score = score
        self.start = start
        self.chords = chords

    def bars(self, first, last):
        """Those bars alone, counted from 1."""
        return Section(self.score, self._time(first - 1), self.chords[first - 1:last])

    def melody(self, part, text, force=0.7, octave=0, breathe=True):
        """Bars between "|" of notes such as "F#5:3", three eighths long. "r" rests; a bare note is one eighth."""
        bars = text.split("|")
        if len(bars) != len(self.chords):
            raise ValueError(f"{len(bars)} bars of melody over {len(self.chords)} chords")
        eighth = self.score.bar_seconds / self.score.eighths
        for number, bar in enumerate(bars):
            position = 0
            for word in bar.split():
                note, _, count = word.partition(":")
                length = float(count or 1)
                if note != "r":
                    start = self._time(number) + position * eighth
                    accent = 1 if position == 0 else 0.93
                    self._play(part, start, length * eighth, key_of(note) + 12 * octave, force * accent)
                    if breathe:
                        self._breathe(part, start, length * eighth)
                position += length
            if position != self.score.eighths:
                raise ValueError(f"the bar '{bar.strip()}' has {position:g} eighths")

    def arpeggio(self, part, pattern, lowest, force=0.6, ring=0.9):
        """Repeats a pattern in each bar: 0 is the bass note, 1 to 9 climb the chord, "-" holds and "." rests."""
        self._pattern(part, pattern, [chord.open(key_of(lowest)) for chord in self.chords], force, ring)

    def figure(self, part, pattern, lowest, force=0.6, ring=0.9):
        """Like `arpeggio`, on whichever inversion lies nearest above `lowest`, so that the hand hardly moves."""
        self._pattern(part, pattern, [chord.close(key_of(lowest)) for chord in self.chords], force, ring)

    def pad(self, part, lowest, force=0.5):
        """Holds each chord, tying the notes that the next one shares."""
        voicings = [chord.close(key_of(lowest))[:len(chord.tones)] for chord in self.chords]
        for bar, voicing in enumerate(voicings):
            for key in voicing:
                if bar > 0 and key in voicings[bar - 1]:
                    continue
                end = next((later for later in range(bar, len(voicings)) if key not in voicings[later]), len(voicings))
                self._play(part, self._time(bar), (end - bar) * self.score.bar_seconds, key, force)

    def drums(self, part, force=0.7, **patterns):
        """Repeats each drum's pattern in every bar: "X", "x" and "o" are strokes from hard to soft."""
        for drum, pattern in patterns.items():
            for bar in range(len(self.chords)):
                for step, stroke in enumerate(pattern):
                    if stroke != ".":
                        self._play(part, self._time(bar + step / len(pattern)), 1, DRUMS[drum], force * STROKES[stroke])

    def _time(self, bars):
        return self.start + bars * self.score.bar_seconds

    def _pattern(self, part, pattern, ladders, force, ring):
        for bar, ladder in enumerate(ladders):
            for note in re.finditer(r"(\d)-*", pattern):
                seconds = len(note[0]) * self.score.bar_seconds / len(pattern) * ring
                accent = 1 if note.start() == 0 else 0.88
                start = self._time(bar + note.start() / len(pattern))
                self._play(part, start, seconds, ladder[int(note[1])], force * accent)

    def _play(self, part, start, seconds, key, force):
        # No player is exactly on time, or strikes twice alike.
        chance = self.score.chance
        part.play(start + chance.uniform(0.002, 0.010), seconds, key, force * chance.uniform(0.95, 1.05))

    @staticmethod
    def _breathe(part, start, seconds):
        """Leans into a note and, if it is long, lets it die away."""
        steps = max(1, int(seconds / 0.04))
        for step in range(steps):
            elapsed = seconds * step / steps
            part.breaths.append((start + elapsed, 0.9 + 0.1 * min(elapsed / 0.3, 1) - 0.2 * max(elapsed - 0.6, 0)))
