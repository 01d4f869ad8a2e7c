"""Glow Marsh's backdrop: a full moon and an aurora over still water, willows, and mushrooms as tall as trees."""

import math
from random import Random

from _plants import reeds, willow
from colours import fade
from flora import foliage, grass, toadstool, vine
from landscape import foreground, hills, layer, mote, sky, sprigs, stars, wisp
from palettes import PALETTES
from shapes import curl, lump, scatter, spread

palette = PALETTES["marsh"]
MOON = 4.2, 2.7
SHORE = -0.35

with sky("sky", palette.sky, ["#256aa0", "#0f2a5e"], horizon=SHORE) as picture:
    rng = Random(1)
    stars(picture, rng, 420, 0.8, "#d8f0ff")
    for level, phase, colour in ((2.3, 0, "#3ff0c8"), (3.2, 2.2, "#48b0ff")):
        with picture.group(blur=0.05):
            for x in spread(-9.2, 5, 200):
                foot = level + 0.5 * math.sin(x * 0.55 + phase) + 0.16 * math.sin(x * 1.5) - x * 0.04
                picture.rect(x, foot, x + 0.11, foot + rng.uniform(1.3, 2),
                             picture.shaded(fade(colour, 0), (0.1, colour), (0.4, fade(colour, 0.35)), fade(colour, 0)),
                             fill_opacity=0.34 * math.sin(math.pi * (x + 12) / 17) * rng.uniform(0.8, 1))
    picture.glow(MOON, 6.5, "#5fc0f0", 0.6)
    picture.glow(MOON, 2.4, "#c8f4ff", 0.8)
    picture.circle(MOON, 0.9, picture.shaded("#8cc8ec", "#c4ecfc"))
    for x, y, size in ((-0.3, 0.3, 0.24), (0.3, -0.2, 0.3), (-0.35, -0.35, 0.13), (0.35, 0.45, 0.11), (0, -0.65, 0.09)):
        picture.blob(lump(rng, (MOON[0] + x, MOON[1] + y), size, size * 0.85), "#7fb8e044")
    for centre, width in (((5.6, 1.9), 4.5), ((0.5, 1.2), 5)):
        wisp(picture, rng, centre, width, "#2a66a866", "#8fd8f455")
    for _ in range(150):
        depth = rng.random() ** 1.4
        x = MOON[0] + rng.gauss(0, 0.35 + depth * 0.7) if rng.random() < 0.6 else rng.uniform(-9, 9)
        picture.ellipse((x, SHORE - 0.5 - depth * 4.2), rng.uniform(0.12, 0.5) * (1 + depth), 0.012 + depth * 0.016,
                        "#b8f0ff", opacity=0.45 * (1 - depth) / (1 + abs(x - MOON[0]) * 0.6))

with layer("far", -1.7, 2.2, melt=1.2) as picture:
    rng = Random(2)
    hills(picture, rng, 0.5, ((3, 0.35), (7, 0.2), (13, 0.06)), picture.vertical(-0.6, 1, "#3a92b8", "#245f9c"))
    for x in scatter(rng, 0, 40, 46):
        foliage(picture, rng, (x, SHORE + 0.05), rng.uniform(0.4, 0.8), rng.uniform(0.15, 0.42), ["#245f98"], 0.08)
    for x in scatter(rng, 0, 40, 13):
        size = rng.uniform(0.3, 0.6)
        toadstool(picture, rng, (x, SHORE), size * 2.2, size, "#245f98", ["#2668a4", "#3484b8"], "#4cb4d8",
                  rng.uniform(-9, 9))
    picture.rect(-0.1, -1.7, 40.1, SHORE - 0.1, "#22609a")
    for x in scatter(rng, 0, 40, 60):
        picture.ellipse((x, SHORE - rng.uniform(0.1, 0.6)), rng.uniform(0.2, 0.7), 0.012, "#58b4d466")

with layer("mid", -3.1, 2.9, haze=(-2.4, 1, fade("#2a74a8", 0.8), fade("#2a74a8", 0.05)), melt=1.1) as picture:
    rng = Random(3)
    for index, x in enumerate(scatter(rng, 0, 34, 7)):
        y = rng.uniform(-1.9, -1.5)
        if index % 2:
            willow(picture, rng, (x, y), rng.uniform(2.8, 3.5), "#16427c", ["#17467f", "#1f5a92"], "#58c8e8")
        else:
            for offset, size in ((0, 1), (0.9, 0.55)):
                toadstool(picture, rng, (x + offset, y), size * rng.uniform(2.3, 3), size, "#16427c",
                          ["#18508f", "#2a7cb4"], "#3aa4d4", offset * 16 - 5)
        picture.blob(lump(rng, (x, y - 0.1), 2, 0.26, 0.1), "#123a72")
        for offset in (-1.4, -0.8, 1.3):
            reeds(picture, rng, (x + offset, y), 0.9, ["#123a72", "#16427c"], "#123a72")

with layer("near", -5.8, 5, haze=(-4.8, 0.5, fade("#1c5490", 0.85), fade("#1c5490", 0.25),
                                  fade("#1c5490", 0.05))) as picture:
    rng = Random(7)
    crest = hills(picture, rng, -3.6, ((3, 0.3), (7, 0.15)), "#0d2658")
    willow(picture, rng, (18.5, crest(18.5)), 7, "#0e2a5c", ["#103064", "#16457c", "#226496"], "#6fe0f8", "#3a8cc0")
    for x, height, radius, lean in ((3, 5.4, 2, 7), (5.6, 3.4, 1.2, 16), (26.6, 3.9, 1.4, -10)):
        foot = x, crest(x) - 0.2
        crown = curl(foot, 90 - lean * 1.6, height, lean * 1.3)[-1]
        for offset in scatter(rng, -0.8, 0.8, 6):
            tip = vine(picture, rng, (crown[0] + offset * radius, crown[1]), radius * rng.uniform(0.35, 0.8), "#2680b0",
                       0.08)
            picture.glow(tip, 0.2, palette.spark, 0.8)
        toadstool(picture, rng, foot, height, radius, "#102e62", ["#123c80", "#1a5c9e", "#2f94c8"], "#2c9cd0", lean)
    for x in scatter(rng, 0, 30, 14):
        reeds(picture, rng, (x, crest(x)), rng.uniform(1.1, 2), ["#0d2658", "#123468"], "#0d2658")
    grass(picture, rng, 0, 30, crest, 0.4, ["#0d2658"], 12)

foreground("#050e26", palette.turf[1], lambda *plant: reeds(*plant, "#0a1c3c"), sprigs)
mote()
