"""The glade where the story begins and ends: the great tree, the bank it stands on, and the flower Sylva sleeps in."""

import math
from random import Random

from colours import fade, mix
from flora import boughs, foliage, grass, tuft
from landscape import rays
from palettes import LIGHT, PALETTES
from shapes import curl, leaf, lerp, moved, ribbon, scatter, spread, toward
from svg import Picture

MEADOW = PALETTES["meadow"]
AMBER = "#b8691a"
BARK = ["#a87c58", "#e6cda2", "#fffaf0"]
TRUNK_HEIGHT = 2.3
BANK_WIDTH = 9


def strand(side, phase):
    """The spine of one of the stems that twine into the trunk, from its root up."""
    def across(share):
        twist = 0.3 * math.sin(phase + share * 5.5) * math.sin(math.pi * share) ** 0.8
        return side * (1.5 * (1 - share) ** 6 + 0.16 + 0.3 * share ** 4) + twist

    return [(across(share), lerp(-0.15, TRUNK_HEIGHT, share ** 1.25)) for share in spread(0, 1, 40)]


def great_tree():
    rng = Random(7)
    bare, tips = Picture(-4.4, -0.3, 4.4, 6, 130), []
    for side, phase in (0, 0), (-1, 1.2), (1, 3.8), (-0.5, 5), (0.5, 2.4):
        stem = strand(side, phase)
        limbs, ends = boughs(rng, stem[-1], 3.3 - 0.2 * abs(side), 0.27, fan=31, lean=side * 46)
        tips += ends
        limbs.append((stem, 0.44, 0.27))
        shade = 0.16 * (side in (0, -1, 1))
        body = bare.vertical(-0.4, 3.4, *(mix(tone, AMBER, shade) for tone in BARK))
        for paint, bleed in ("#8a5426", 0.035), (body, 0):
            for spine, start, end in limbs:
                bare.polygon(ribbon(spine, (start + bleed, end + bleed)), paint)
                bare.circle(spine[-1], (end + bleed) / 2, paint)
        bare.polygon(ribbon(moved(stem, 0.08, 0.02), lambda share: 0.09 * math.sin(math.pi * share)), "#ffffff70")
        bare.polygon(ribbon(moved(stem, -0.09, 0), lambda share: 0.07 * math.sin(math.pi * share)), fade(AMBER, 0.3))
    bare.save("tree")

    crown = Picture(-5.4, -2.3, 5.4, 2.8, 100)
    with crown.group((0, -4)):
        for x, y in tips:
            foliage(crown, rng, (x, y + 0.1), 0.6, 0.36, ["#c9781e", "#dd9030"], 0.19)
        for x in scatter(rng, -4, 4, 18):
            length = rng.uniform(0.5, 1.3)
            crown.line([(x, 3.6), (x, 3.3 - length)], LIGHT[0], 0.018)
            crown.glow((x, 3.3 - length), 0.2, LIGHT[1])
            crown.circle((x, 3.3 - length), 0.05, LIGHT[2], stroke=LIGHT[0], stroke_width=0.016)
        # A dome of boughs, from the top down, so that each lit one lies over the shade of the last.
        for y, half, count in (5.85, 1.5, 2), (5.35, 2.9, 4), (4.75, 3.7, 5), (4.15, 4.3, 6), (3.6, 4.3, 5):
            for x in scatter(rng, -half, half, count):
                foliage(crown, rng, (x * 0.94, y + rng.uniform(-0.15, 0.15) + 0.25 * (y < 4 and abs(x) < 2)),
                        rng.uniform(1, 1.2), 0.52, ["#c9781e", "#e49a30", "#f8bc4c", LIGHT[1], LIGHT[2]], 0.19)
    crown.save("crown")


def bank():
    """Deep grass that tiles sideways, and darkens towards the captions."""
    rng = Random(2)
    picture = Picture(0, -1.1, BANK_WIDTH, 0.4, 150)
    turf, deep = MEADOW.turf, MEADOW.rock[0]
    picture.rect(-1, -2, BANK_WIDTH + 1, 0, picture.vertical(-1.05, 0, deep, turf[0], turf[1], turf[2]))
    with picture.wrapped():
        grass(picture, rng, 0, BANK_WIDTH, -0.02, 0.17, turf[1:], 34, 0.035)
        for level, tone, lit in ((-0.2, mix(*turf[1:3], 0.3), turf[2]), (-0.42, mix(*turf[:2], 0.5), turf[1]),
                                 (-0.7, mix(deep, turf[0], 0.7), turf[0]), (-1, deep, mix(deep, turf[0], 0.4))):
            for x in scatter(rng, 0, BANK_WIDTH, 34):
                tuft(picture, rng, (x, level + rng.uniform(-0.07, 0.07)), 0.17 - level * 0.25, [tone, lit], 7, 0.04)
            for x in scatter(rng, 0, BANK_WIDTH, 9):
                place = x, level + rng.uniform(0.05, 0.2)
                petal = mix(rng.choice([*MEADOW.petals, "#f6dde0"]), deep, -level * 0.8)
                for angle in spread(18, 306, 5):
                    picture.circle(toward(place, angle, 0.032), 0.022, petal)
                picture.circle(place, 0.016, mix(LIGHT[1], deep, -level * 0.8))
    picture.save("bank")


def petal():
    picture = Picture(-0.35, -0.05, 0.45, 1.25, 200)
    picture.blob(leaf((0, 0), 62, 1.2, 0.48, 62), picture.vertical(0, 1.15, "#3f7fd8", "#9fd4f8", "#ffffff"),
                 stroke="#2a5fa8", stroke_width=0.012)
    for bend, length in (40, 0.7), (62, 0.95), (84, 0.7):
        picture.line(curl((0, 0.03), 93 - bend / 2 + (bend - 62) * 0.5, length, bend), "#ffffff", 0.012, opacity=0.45)
    picture.save("petal")


def sunburst():
    picture = Picture(-1, -1, 1, 1, 160)
    rays(picture, Random(4), (0, 0), scatter(Random(1), 0, 360, 20), 1, "#ffffff", 0.8)
    picture.save("rays")


great_tree()
bank()
petal()
sunburst()
