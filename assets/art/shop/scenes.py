"""Sylva at sunrise and Sylva at rest, and the trees beside the credits."""

import random

from _tokens import framed, orb
from flora import fern, grass, tree
from heroine import portray
from palettes import LIGHT, PALETTES
from shapes import scatter, toward
from svg import Picture

MEADOW = PALETTES["meadow"]
rng = random.Random(3)


def ridge(picture, height, roll, paint, trees=0, size=0.5):
    """A line of hills with a few distant trees."""
    for x in scatter(rng, picture.left, picture.right, trees):
        if abs(x) > 1.1:
            tree(picture, rng, (x, height - roll - 0.05), size * rng.uniform(0.9, 1.3), paint, [paint], leaf_size=0.05)
    crest = [(x, height + rng.uniform(-roll, roll)) for x in scatter(rng, -4.2, 4.2, 8)]
    picture.blob([(-5, -3), *crest, (5, -3)], paint)


def lawn(picture, floor, tones):
    grass(picture, rng, picture.left, picture.right, floor, 0.13, tones, 30, 0.035)
    top = [(x / 2, floor(x / 2)) for x in range(-8, 9)]
    picture.polygon([(-4, -2), *top, (4, -2)], picture.vertical(floor(0) - 0.5, floor(0), MEADOW.rock[1], tones[1]))
    picture.line(top, tones[-1], 0.025)


def motes(picture, count, left, right, bottom, top):
    for x in scatter(rng, left, right, count):
        at = x, rng.uniform(bottom, top)
        picture.glow(at, rng.uniform(0.05, 0.1), LIGHT[1], 0.9)
        picture.circle(at, rng.uniform(0.008, 0.018), LIGHT[2])


with framed("sunrise", 5.8, 2.6) as picture:
    sun = (0, -0.35)
    picture.cover(picture.vertical(-0.6, 1.3, "#ffe9a8", "#a5d6b6", "#3f95a4", "#215f8c"))
    for angle in range(4, 180, 19):
        picture.polygon([sun, toward(sun, angle, 4), toward(sun, angle + 8, 4)],
                        picture.radial(sun, 3, "#fff4cf70", "#fff4cf00"))
    picture.glow(sun, 2.2, "#ffd98a", 0.9)
    picture.circle(sun, 0.62, picture.shaded("#ffc45a", "#ffedb0"))
    ridge(picture, -0.42, 0.14, "#7fbfa8", 10, 0.55)
    ridge(picture, -0.68, 0.1, "#489688", 6, 0.8)
    for x, lean in (-2.55, -6), (2.6, 6):
        tree(picture, rng, (x, -1.15), 1.9, MEADOW.bark[0], MEADOW.leaves, MEADOW.bark[2], lean=lean, leaf_size=0.09)
    lawn(picture, lambda x: -0.82 - 0.03 * x * x, MEADOW.turf)
    motes(picture, 20, -2.8, 2.8, -0.6, 0.9)
    for at, radius in (((-1.55, -0.42), 0.07), ((-1.22, -0.08), 0.085), ((-0.85, 0.14), 0.1), ((1.05, 0.3), 0.1),
                       ((1.42, 0.08), 0.085)):
        orb(picture, at, radius)
    with picture.group((0, -0.16), scale=1.2):
        portray(picture, near_leg=(70, -95), far_leg=(-32, -45), near_arm=(-62, -20), far_arm=(84, 6), lean=2, hair=8)

with framed("resting", 6.8, 2) as picture:
    picture.cover(picture.vertical(-0.8, 1, "#2f7f94", "#1a4a7c", "#0f2250"))
    for x in scatter(rng, -3.4, 3.4, 40):
        picture.circle((x, rng.uniform(-0.1, 1)), rng.uniform(0.005, 0.013), "#ffffffa0")
    ridge(picture, -0.3, 0.12, "#1d567c", 12, 0.6)
    ridge(picture, -0.55, 0.08, "#153f62", 6, 1)
    picture.glow((0.55, 0.1), 2, LIGHT[1], 0.6)
    tree(picture, rng, (0.6, -0.78), 1.45, "#e8c98a", ["#d8902e", LIGHT[0], LIGHT[1], LIGHT[2]], "#fffbe6",
         leaf_size=0.08)
    for x in -2.9, -1.7, 2, 3:
        fern(picture, rng, (x, -0.82), rng.uniform(0.4, 0.6), MEADOW.leaves[:3])
    lawn(picture, lambda x: -0.72 - 0.012 * x * x, ["#123f44", "#1f6a54", "#3f9a68", "#a9dc8a"])
    motes(picture, 18, -1.4, 2.2, -0.5, 0.8)
    picture.glow((-0.7, -0.3), 0.8, "#d6f8ff", 0.4)
    with picture.group((-0.75, -0.63), scale=1.2):
        portray(picture, near_leg=(135, -95), far_leg=(100, -22), near_arm=(-28, 8), far_arm=(62, 25), lean=-10,
                hair=42)

picture = Picture(0, 0, 5.4, 7.68)
for x, height, tones in (0.7, 4.2, ["#0d2348", "#10294f"]), (-0.7, 6.4, ["#102c50", "#143a5a", "#194a62"]):
    tree(picture, rng, (x, 0), height, tones[0], tones, leaf_size=0.2)
for x, height in (2.2, 0.7), (1.3, 1.1), (0.3, 1.5):
    fern(picture, rng, (x, -0.05), height, ["#143a5a", "#194a62", "#1f6068"])
motes(picture, 16, 0.1, 2.4, 0.4, 6)
picture.save("night-trees")
