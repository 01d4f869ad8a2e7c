"""Dawn Meadow's backdrop: a low sun behind peaks and floating isles, rolling groves, and great spreading trees."""

from random import Random

from colours import fade, mix
from flora import fern, foliage, grass, tree, vine
from landscape import birds, foreground, hills, layer, mote, mountain, rays, sky, sky_isle, sprigs, stars, sun, wisp
from palettes import PALETTES
from shapes import scatter

palette = PALETTES["meadow"]
SUN = 3.6, 1.35

with sky("sky", palette.sky, [palette.mist, "#3f8a90"], horizon=-0.1, shade="#24688c") as picture:
    rng = Random(1)
    stars(picture, rng, 170, 2.4)
    sun(picture, SUN, 0.52, "#fff6d2", "#ffdf94")
    rays(picture, rng, SUN, (18, 40, 63, 88, 112, 134, 153, 168), 9, "#fff0c0", 0.17)
    for centre, width in (((6.3, 2.3), 5), ((1.2, 1.9), 4.2), ((-4.5, 2.7), 6), ((3.2, 3.4), 4.5), ((-1.5, 4), 3.5)):
        wisp(picture, rng, centre, width, fade("#ffe9b8", 0.62 - centre[1] * 0.11), fade("#9fd0c4", 0.08))

with layer("far", -2.4, 4.2) as picture:
    rng = Random(2)
    for level, count, shade, lit in ((1.9, 8, "#76b4b0", "#b5d9bb"), (0.9, 11, "#62a8a8", "#93c8b2")):
        for x in scatter(rng, 0, 40, count):
            top = level * rng.uniform(0.45, 1.2)
            mountain(picture, rng, (x, top), -2.4, rng.uniform(4.2, 5.6), picture.vertical(-1.2, top, "#a9d5b8", shade),
                     picture.vertical(-1.2, top, "#a9d5b8", lit))
    for x, y, half in ((4, 3, 0.85), (5.7, 2.4, 0.3), (17, 3.1, 0.55), (28, 2.8, 1), (26.2, 3.4, 0.28)):
        if half > 0.8:
            picture.rect(x + half * 0.45, y - 2.6, x + half * 0.56, y, picture.shaded("#d8f2e000", "#d8f2e099"))
        for offset in (-0.4, 0.15):
            tree(picture, rng, (x + offset * half, y), half * rng.uniform(0.5, 0.8), "#3c8094", ["#3f8898", "#63aaa6"],
                 forks=2, leaf_size=0.06)
        sky_isle(picture, rng, (x, y), half, picture.shaded("#5fa6aa", "#43889a"), "#7dbdae")
    birds(picture, rng, (10.5, 2.7), 6, "#3c7f92")

with layer("mid", -3.8, 2.6) as picture:
    rng = Random(3)
    for level, size, tone, lit in ((-0.45, 1.1, "#57a49f", "#86c4a8"), (-1.2, 2.3, "#43938f", "#72b89c")):
        paint = picture.vertical(level - 1.7, level + 0.4, palette.mist, tone)
        crest = hills(picture, rng, level, ((3, 0.3), (5, 0.2), (11, 0.05)), paint, lit)
        for x in scatter(rng, 0, 34, round(17 / size)):
            tree(picture, rng, (x, crest(x) - 0.05), size * rng.uniform(0.7, 1.3), tone,
                 [tone, mix(tone, lit, 0.35), mix(tone, lit, 0.8)], forks=2 + (size > 2), leaf_size=0.09)
        for x in scatter(rng, 0, 34, 22):
            foliage(picture, rng, (x, crest(x)), size * rng.uniform(0.1, 0.25), size * 0.08,
                    [tone, mix(tone, lit, 0.4)], 0.08)

with layer("near", -5.8, 5.6, haze=(-4.6, 1.5, fade("#4f9c9a", 0.9), fade("#4f9c9a", 0.3),
                                    fade("#3a8590", 0.1))) as picture:
    rng = Random(8)
    tones = ["#1f6470", "#277578", "#358a80", "#5aa88a"]
    hills(picture, rng, -2.1, ((3, 0.3), (4, 0.2), (9, 0.05)), picture.vertical(-3.2, -1.8, "#63b0a2", "#328580"),
          "#8fd0a4")
    crest = hills(picture, rng, -2.9, ((2, 0.35), (5, 0.25), (9, 0.06)), "#236c74", "#7fc49c")
    for x, height, lean in ((2.6, 6.4, 5), (23.4, 5.4, -4)):
        tips = tree(picture, rng, (x, crest(x) - 0.1), height, "#1f6068", tones, "#7dbd9c", 4, 29, lean, 0.15, 0.38)
        for tip in rng.sample(tips, 6):
            vine(picture, rng, (tip[0], tip[1] - 0.3), rng.uniform(0.7, 1.8), tones[0], 0.11)
    for x in scatter(rng, 0, 30, 13):
        foliage(picture, rng, (x, crest(x)), rng.uniform(0.5, 1), 0.38, tones[:3], 0.14)
    grass(picture, rng, 0, 30, crest, 0.36, ["#236c74"], 13)

foreground("#081c26", palette.turf[1], sprigs, fern)
mote()
