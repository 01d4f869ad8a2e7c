"""A small synthesiser for the sound recipes. Times are in seconds and levels in decibels.

A pitch is a note name or a number of hertz, and a tuple of them glides through each in turn.
"""

import math
import os
import random
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from itertools import accumulate
from operator import add, mul
from typing import Callable

from score import Part, key_of, midi_file

RATE = 44100
SOUND_FONT = os.environ.get("SYLVA_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
chance = random.Random()


@dataclass
class Recipe:
    """How one sound is made. The bake runs `make`, once for each take, and brings the result to `loudness`."""

    make: Callable
    loudness: float
    loop: float
    takes: tuple


def sound(loudness, loop=0, takes=()):
    """Marks a function as a recipe. A loop is `loop` seconds long: whatever lasts longer wraps round to its start."""
    return lambda make: Recipe(make, loudness, loop, takes)


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def sox(samples, effects, channels=1, output=("-t", "f32", "-")):
    """Runs interleaved samples through SoX."""
    command = ["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", *output, *effects.split()]
    done = subprocess.run(command, input=array("f", samples).tobytes(), stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def perform(parts, seconds):
    """Has FluidSynth play the parts in a warm hall, and returns interleaved stereo samples."""
    settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.78", "reverb.damp=0.45",
                "reverb.width=0.9", "reverb.level=0.75"]
    command = ["fluidsynth", "-niq", "-f", os.devnull, "-r", str(RATE), "-T", "raw", "-O", "float", "-F", "-"]
    for setting in settings:
        command += ["-o", "synth." + setting]
    with tempfile.NamedTemporaryFile(suffix=".mid") as midi:
        midi.write(midi_file(parts, seconds))
        midi.flush()
        # FluidSynth starts SDL's sound before it reads a setting, even to render into a pipe, and SDL would ask the
        # user's sound server: SDL's dummy driver opens nothing.
        silent = {**os.environ, "SDL_AUDIODRIVER": "dummy"}
        # FluidSynth plays on until its last voice has died, which some never do: take what is needed and stop it.
        with subprocess.Popen([*command, SOUND_FONT, midi.name], stdout=subprocess.PIPE, env=silent) as player:
            samples = array("f", player.stdout.read(2 * frames(seconds) * array("f").itemsize))
            player.kill()
    if max(samples, default=0) < 1e-4:
        raise ValueError(f"FluidSynth played nothing from {SOUND_FONT}")
    return samples


def _line(points, count):
    """`count` values on straight lines through evenly spaced points."""
    values = []
    for index, (start, end) in enumerate(zip(points, points[1:]), 1):
        steps = count * index // (len(points) - 1) - len(values)
        slope = (end - start) / steps
        values += [start + slope * step for step in range(steps)]
    return values


def hertz(pitch):
    return 440 * 2 ** ((key_of(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def _glide(pitch, count):
    if not isinstance(pitch, tuple):
        return [hertz(pitch)] * count
    return list(map(math.exp, _line([math.log(hertz(point)) for point in pitch], count)))


class Wave:
    """Mono samples. Every method returns a new wave, and `+` mixes two."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        short, long = sorted((self.samples, other.samples), key=len)
        return Wave([*map(add, short, long), *long[len(short):]])

    def at(self, seconds):
        """Starts that much later."""
        return Wave([0.0] * frames(seconds) + self.samples)

    def level(self, decibels):
        """Sets the peak."""
        factor = gain(decibels) / max(map(abs, self.samples))
        return Wave([sample * factor for sample in self.samples])

    def shape(self, *points):
        """Follows evenly spaced volumes, squared so that they swell and die naturally."""
        line = _line(points, len(self))
        return self._times(map(mul, line, line))

    def struck(self, attack=0.003):
        """Rises at once and dies away over its whole length."""
        fall = -6 / len(self)
        return self._times(math.exp(fall * index) for index in range(len(self))).fade(attack, len(self) / RATE / 5)

    def fade(self, rise, fall):
        """Fades at constant power, so that a loop's overlapping ends keep its loudness."""
        samples = self.samples[:]
        for index in range(frames(rise)):
            samples[index] *= math.sin(math.pi / 2 * index / frames(rise))
        for index in range(frames(fall)):
            samples[-1 - index] *= math.sin(math.pi / 2 * index / frames(fall))
        return Wave(samples)

    def flutter(self, rate, depth):
        """Trembles in volume, `rate` times a second."""
        return self._times(1 - depth * (1 + sample) / 2 for sample in _oscillate(_glide(rate, len(self))))

    def band(self, pitch, sharpness=1):
        """Keeps what lies around a pitch, through a state-variable filter that stays stable as it sweeps."""
        band = low = 0
        samples = []
        for sample, centre in zip(self.samples, _glide(pitch, len(self))):
            warp = math.tan(math.pi * centre / RATE)
            value = (band + warp * (sample - low)) / (1 + warp * (warp + 1 / sharpness))
            band = 2 * value - band
            low += 2 * warp * value
            samples.append(value)
        return Wave(samples)

    def below(self, pitch):
        return self._through(f"lowpass {hertz(pitch)}")

    def above(self, pitch):
        return self._through(f"highpass {hertz(pitch)}")

    def reversed(self):
        return Wave(self.samples[::-1])

    def room(self, seconds, wet=-6):
        """Adds a reverberation that rings on for about that long."""
        echo = self._through(f"pad 0 {seconds} reverb -w {min(90, 35 + 35 * seconds)} 60 90 0 12 vol {wet} dB")
        return self + echo.fade(0, seconds)

    def _times(self, factors):
        return Wave(map(mul, self.samples, factors))

    def _through(self, effects):
        # SoX clips at full scale, so the wave goes through it with room to spare.
        scale = 8 * max(map(abs, self.samples))
        return Wave([sample * scale for sample in sox([sample / scale for sample in self.samples], effects)])


def _oscillate(frequencies):
    step = math.tau / RATE
    return [math.sin(step * phase) for phase in accumulate(frequencies)]


def mix(waves):
    return sum(waves, Wave())


def tone(pitch, seconds, overtones=(), vibrato=0, rate=6):
    """A sine with overtones of the given strengths. `vibrato` is a fraction of the pitch."""
    frequencies = _glide(pitch, frames(seconds))
    if vibrato:
        wobble = _oscillate(_glide(rate, len(frequencies)))
        frequencies = [frequency * (1 + vibrato * sway) for frequency, sway in zip(frequencies, wobble)]
    samples = _oscillate(frequencies)
    for number, strength in enumerate(overtones, 2):
        overtone = _oscillate([number * frequency for frequency in frequencies])
        samples = [sample + strength * extra for sample, extra in zip(samples, overtone)]
    return Wave(samples)


def noise(seconds):
    return Wave([sample / 32768 for sample in array("h", chance.randbytes(2 * frames(seconds)))])


def voice(pitch, seconds, roughness=0.0):
    """A buzzing throat, to be shaped into a vowel by `band`. `roughness` makes each pulse stray from the pitch."""
    samples, phase, stray = [], 0.0, 1.0
    for frequency in _glide(pitch, frames(seconds)):
        phase += frequency * stray / RATE
        if phase >= 1:
            phase, stray = phase - 1, 1 + chance.uniform(-roughness, roughness)
        samples.append(1 - 2 * phase)
    return Wave(samples).below(3000)


def bell(pitch, seconds, partials=(2.76, 5.4)):
    """A struck bar: each higher partial is softer and dies sooner."""
    ratios = enumerate((1, *partials), 1)
    return mix(tone(hertz(pitch) * ratio, seconds / rank).struck().level(9 - 9 * rank) for rank, ratio in ratios)


def notes(instrument, text, step=0.0, ring=0.6, force=0.7):
    """Sampled notes, `step` apart, that have all died away `ring` after the last begins."""
    part = Part(instrument, reverb=0)
    keys = [key_of(note) for note in text.split()]
    seconds = step * (len(keys) - 1) + ring
    for index, key in enumerate(keys):
        part.play(index * step, seconds - index * step, key, force)
    stereo = perform([part], seconds)
    mono = list(map(add, stereo[::2], stereo[1::2]))
    # FluidSynth starts a few milliseconds late, and an effect must answer at once.
    onset = next(index for index, sample in enumerate(mono) if abs(sample) > 1e-5)
    return Wave(mono[onset:]).fade(0.001, ring * 0.7).level(0)
