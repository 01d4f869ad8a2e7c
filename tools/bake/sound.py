"""Bakes the scores in assets/music and the recipes in assets/sound to Ogg Vorbis, each at the loudness it asks for."""

import math
import runpy
from array import array
from itertools import accumulate
from operator import mul, sub

import synth

HIGHEST_PEAK = -3  # decibels; leaves room for the encoder's overshoot and for sounds that coincide
SILENCE = -54  # decibels below its peak at which an effect has ended
EFFECT_WINDOW = 0.2  # seconds over which the ear judges a short sound
REVERB_TAIL = 5  # seconds
VORBIS_QUALITY = "5"


def wrap(samples, length):
    """Adds what rings on past `length` to the start, which is where a loop is by then."""
    looped = array("f", samples[:length])
    looped.extend([0] * (length - len(looped)))
    for index, sample in enumerate(samples[length:]):
        looped[index % length] += sample
    return looped


def loudness_of(samples, channels, window):
    """Loudness in LUFS of the loudest stretch of `window` frames."""
    weighted = synth.sox(samples, "highpass 38 treble 4 1500", channels)
    span = window * channels
    if span >= len(weighted):
        energy = sum(map(mul, weighted, weighted))
    else:
        running = list(accumulate(map(mul, weighted, weighted), initial=0))
        energy = max(map(sub, running[span:], running))
    return 10 * math.log10(energy / window) - 0.691


def encode(samples, channels, loudness, window, path):
    change = loudness - loudness_of(samples, channels, window)
    peak = 20 * math.log10(max(max(samples), -min(samples))) + change
    if peak > HIGHEST_PEAK:
        raise ValueError(f"{path.stem} would peak at {peak:.1f} dB: make it quieter")
    path.parent.mkdir(parents=True, exist_ok=True)
    synth.sox(samples, f"vol {change} dB", channels, output=("-C", VORBIS_QUALITY, "--comment", "", path))


def trimmed(wave):
    threshold = max(map(abs, wave.samples)) * synth.gain(SILENCE)
    end = next(index for index in range(len(wave), 0, -1) if abs(wave.samples[index - 1]) > threshold)
    return synth.Wave(wave.samples[:end]).fade(0.001, 0.02)


def bake_effect(recipe, arguments, path):
    synth.chance.seed(path.stem)
    made = recipe.make(*arguments)
    waves = [wave.above(30) for wave in (made if isinstance(made, tuple) else [made])]
    if recipe.loop:
        window = synth.frames(recipe.loop)
        channels = [wrap(wave.samples, window) for wave in waves]
    else:
        window = synth.frames(EFFECT_WINDOW)
        channels = [trimmed(wave).samples for wave in waves]
    headroom = 8 * max(max(map(abs, channel)) for channel in channels)
    samples = [sample / headroom for frame in zip(*channels) for sample in frame]
    encode(samples, len(channels), recipe.loudness, window, path)


def bake_recipes(source, folder):
    """Writes Sound/NAME.ogg for each recipe of a file, or NAME_1.ogg and so on for one with takes."""
    for name, recipe in runpy.run_path(str(source)).items():
        if not isinstance(recipe, synth.Recipe):
            continue
        takes = {f"{name}_{number}": [take] for number, take in enumerate(recipe.takes, 1)} or {name: []}
        for stem, arguments in takes.items():
            bake_effect(recipe, arguments, folder / "Sound" / f"{stem}.ogg")


def bake_score(source, folder):
    """Writes Music/NAME.ogg from the `score` of a file."""
    score = runpy.run_path(str(source))["score"]
    length = synth.frames(score.seconds)
    samples = wrap(synth.perform(score.parts, score.seconds + REVERB_TAIL), 2 * length)
    encode(samples, 2, score.loudness, length, folder / "Music" / f"{source.stem}.ogg")
