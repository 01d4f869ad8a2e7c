"""The game's name, and the night that it stands in. This atlas is read as the game starts, so it is kept small."""

from random import Random

from flora import fern, grass, tree
from landscape import mote
from lettering import NAME, VINE, ink, slanted, spine
from palettes import LIGHT
from shapes import curl, heading, leaf, scatter, star, wave
from svg import Picture

AMBER, SHADOW = "#a85a14", "#04102a"
GREENS = ["#1f8a62", "#6fd06c", "#e2fba0"]


def veined_leaf(picture, base, angle, length, bend):
    tip = curl(base, angle, length, bend, 3)[-1]
    picture.blob(leaf(base, angle, length, length * 0.42, bend), picture.linear(base, tip, *GREENS), stroke="#0f4f48",
                 stroke_width=0.016)
    picture.line(curl(base, angle, length * 0.8, bend * 0.8, 3), GREENS[2], 0.013, opacity=0.8)


def logo():
    picture = Picture(-0.95, -1.4, 7.35, 2.85, 140)
    strokes = [*NAME, (0, VINE)]

    def write(paint, bleed=0):
        for swell, stroke in strokes:
            ink(picture, stroke, swell, paint, bleed)
        for dot in NAME[0][1][0], NAME[0][1][-1]:
            picture.circle(slanted(dot), 0.1 + bleed, paint)

    with picture.group((0.02, -0.05), blur=0.05, opacity=0.6):
        write(SHADOW, 0.04)
    vine = spine(VINE)
    for index, length in (20, 0.44), (25, 0.52), (31, 0.46), (38, 0.48), (45, 0.4), (49, 0.38), (55, 0.5):
        side = 0.2 if index == 55 else 1 if index in (25, 38, 49) else -1
        veined_leaf(picture, vine[index], heading(*vine[index:index + 2]) + side * 44, length, -side * 24)
    for base, angle, length, bend in (((0.62, 1.92), 150, 0.62, 30), ((0.68, 1.97), 104, 0.56, 26),
                                      ((6.33, 0.62), 30, 0.52, -34), ((6.35, 0.72), 140, 0.4, 30)):
        veined_leaf(picture, base, angle, length, bend)
    with picture.group((0.008, -0.022)):
        write(AMBER, 0.018)
    write(picture.vertical(-1, 2, LIGHT[0], (0.36, LIGHT[1]), (0.66, LIGHT[2]), "#ffffff"))

    spark = 6.4, 1.2
    picture.glow(spark, 0.85, LIGHT[1])
    picture.polygon(star(spark, 0.48, 0.06, 4), LIGHT[2])
    picture.circle(spark, 0.16, picture.radial(spark, 0.16, "#ffffff", "#ffffff", LIGHT[1]))
    for place, size in ((5.75, 1.62), 0.13), ((5.05, 1.48), 0.08), ((4.5, 1.8), 0.1), ((2.35, 1.6), 0.09):
        picture.glow(place, size * 2, LIGHT[1], 0.6)
        picture.polygon(star(place, size, size * 0.22, 4), LIGHT[2])
    picture.save("logo")


def treeline(name, seed, height, count, tone):
    """A silhouette that tiles sideways."""
    rng, period = Random(seed), 14
    picture = Picture(0, -0.4, period, height * 1.7, 80)
    crest = wave(rng, period, (1, 0.15), (3, 0.08))
    with picture.wrapped():
        picture.polygon([(-0.1, -1), *((step / 10, crest(step / 10)) for step in range(-1, period * 10 + 2)),
                         (period + 0.1, -1)], tone)
        for x in scatter(rng, 0, period, count):
            tree(picture, rng, (x, crest(x) - 0.05), height * rng.uniform(0.6, 1.1), tone, [tone], leaf_size=0.1)
            fern(picture, rng, (x + 0.9, crest(x + 0.9) - 0.05), height * 0.3, [tone, tone])
        grass(picture, rng, 0, period, crest, height * 0.16, [tone])
    picture.save(name)


logo()
treeline("far", 3, 1.2, 11, "#0f3f56")
treeline("near", 5, 1.7, 4, "#061628")
mote()
