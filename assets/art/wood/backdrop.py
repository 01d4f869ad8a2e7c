"""Deep Wood's backdrop: rank behind rank of giant trunks under a closed canopy, and shafts of sun."""

from random import Random

from _trunks import trunk
from colours import fade, mix
from flora import fern, foliage, grass, vine
from landscape import foreground, hills, layer, mote, sky
from palettes import PALETTES
from shapes import curl, ribbon, scatter

palette = PALETTES["wood"]


def bough(picture, rng, start, side, length, bark, tones, leaf_size):
    spine = curl(start, 90 - side * 48, length, -side * 38, 10)
    picture.polygon(ribbon(spine, (length * 0.14, length * 0.025)), bark)
    for place in spine[4::2]:
        vine(picture, rng, place, length * rng.uniform(0.3, 0.9), tones[1], leaf_size * 0.75)
    for place, size in ((spine[7], 0.27), (spine[-1], 0.33)):
        foliage(picture, rng, (place[0], place[1] + 0.15), length * size, length * size * 0.42, tones, leaf_size)


def canopy(picture, rng, level, size, tones, leaf_size):
    picture.rect(-0.1, level + size * 0.3, picture.right + 0.1, picture.top + 1, tones[0])
    for lift in (0.3, -0.1):
        for x in scatter(rng, 0, picture.right, round(picture.right / size * 0.9)):
            foliage(picture, rng, (x, level + (lift + rng.uniform(-0.3, 0.2)) * size), size, size * 0.42, tones,
                    leaf_size)


def shafts(picture):
    """Sunlight that slants in through gaps in the canopy."""
    with picture.dissolved(-2.2, 3.5), picture.group(opacity=0.42):
        for x, half in ((9, 0.5), (10.4, 0.2), (12.2, 0.38), (24, 0.6), (25.5, 0.22), (27.4, 0.3)):
            for widening in (0.55, 0.7, 0.85, 1, 1.15):
                top, foot = half * widening * 0.7, half * widening * 1.7
                picture.polygon([(x - top, 6.2), (x + top, 6.2), (x - 4 + foot, -2.2), (x - 4 - foot, -2.2)],
                                "#fdf8b040")


with sky("sky", ["#9fd688", "#86cb82", "#58b078", "#2f8a68"], [palette.mist, "#1f6a58"], horizon=-0.6,
         shade="#1f7a68") as picture:
    rng = Random(1)
    picture.glow((3.8, 2.6), 9.5, "#e4f09a", 0.85, 0.7)
    for x in scatter(rng, -9, 9, 22):
        picture.rect(x, -3, x + rng.uniform(0.08, 0.3), 5.2, picture.shaded("#3f9f7800", "#3f9f7830", "#3f9f7838"))

with layer("far", -2.2, 5.7, haze=(-2, 5, fade("#7cc486", 0.8), fade("#7cc486", 0.25), fade("#3f9a70", 0))) as picture:
    rng = Random(2)
    for x in scatter(rng, 0, 40, 10):
        trunk(picture, rng, x, -2.8, 5.8, rng.uniform(0.3, 0.7), ["#44a076", "#4da878", "#86cc8a"])
    canopy(picture, rng, 4.4, 1.2, ["#38946e", "#48a472"], 0.15)
    crest = hills(picture, rng, -1.3, ((4, 0.2), (9, 0.1)), "#44a076")
    for x in scatter(rng, 0, 40, 34):
        foliage(picture, rng, (x, crest(x)), rng.uniform(0.4, 0.9), 0.4, ["#44a076", "#56b07a"], 0.12)

with layer("mid", -3.6, 6.2, haze=(-3.4, 4, fade(palette.mist, 0.85), fade(palette.mist, 0.3), fade(palette.mist, 0)),
           light=shafts) as picture:
    rng = Random(3)
    tones = ["#1f7059", "#2a8260", "#4aa068"]
    for x in scatter(rng, 0, 34, 5):
        bough(picture, rng, (x, rng.uniform(1.4, 2.8)), rng.choice((-1, 1)), 2.4, "#1f6e5a", tones, 0.13)
        trunk(picture, rng, x, -3.4, 6.3, rng.uniform(0.9, 1.25), ["#1f6e5a", "#277c60", "#79c47c"], 9)
    canopy(picture, rng, 5, 1.3, tones, 0.16)
    crest = hills(picture, rng, -2.4, ((3, 0.25), (8, 0.1)), "#1f6e5a")
    for x in scatter(rng, 0, 34, 20):
        fern(picture, rng, (x, crest(x) - 0.1), rng.uniform(0.7, 1.4), tones, 5)

with layer("near", -5.8, 7.2, haze=(-5, 1, fade("#2a8064", 0.9), fade("#2a8064", 0.28),
                                    fade("#2a8064", 0.08))) as picture:
    rng = Random(6)
    tones = ["#0f4a40", "#165e44", "#277a4a", "#56a456"]
    for x, girth, side in ((1.2, 2.3, 1), (17, 1.8, -1)):
        bough(picture, rng, (x + side * 0.3, 1.8), side, 4.2, "#11453f", tones, 0.17)
        place = trunk(picture, rng, x, -4.6, 6.8, girth, ["#11453f", "#195848", "#74b868"], 34)
        for y in scatter(rng, -2.5, 4.5, 4):
            edge = rng.choice((-1, 1))
            for step in range(3):
                centre = place(edge * 0.9, y - step * 0.2)
                picture.ellipse(centre, 0.42 - step * 0.1, 0.085,
                                picture.shaded(tones[0], mix("#c8a85a", tones[2], 0.4)))
        for y in scatter(rng, -3, 5, 4):
            vine(picture, rng, place(rng.uniform(-0.7, 0.5), y), rng.uniform(1, 2.4), tones[2], 0.17)
    canopy(picture, rng, 5.6, 1.5, tones[:3], 0.2)
    crest = hills(picture, rng, -3.7, ((2, 0.25), (7, 0.12)), "#11453f")
    for x in scatter(rng, 0, 30, 11):
        fern(picture, rng, (x, crest(x) - 0.1), rng.uniform(1.1, 1.9), tones[:3])
    grass(picture, rng, 0, 30, crest, 0.4, ["#11453f"], 10)

foreground("#06170f", palette.turf[1], fern, fern)
mote()
