"""The Blight's backdrop: an eclipse over burning peaks, broken towers and dead trees; and the same land at dawn."""

from random import Random

from _ruin import dead_tree, tower
from colours import fade, mix
from flora import foliage, grass, tuft
from landscape import birds, cumulus, foreground, hills, layer, mote, mountain, rays, sky, stars, sun, wisp
from palettes import PALETTES
from shapes import curl, ribbon, scatter

palette = PALETTES["blight"]
SUN = 4, 2.3


def land(suffix, mist, shade, lit, fire=None, leaves=None):
    """The three layers. Night and dawn draw the same shapes, so that one can fade into the other."""

    def tone(nearness):
        return mix(mist, shade, nearness)

    with layer("far", -2.4, 2.6, suffix=suffix) as picture:
        rng = Random(2)
        for level, count, nearness in ((1.9, 8, 0.22), (0.8, 12, 0.36)):
            for x in scatter(rng, 0, 40, count):
                peak = x, level * rng.uniform(0.5, 1.15)
                mountain(picture, rng, peak, -2.4, rng.uniform(3, 4.2),
                         picture.vertical(-1.2, peak[1], mist, tone(nearness)),
                         picture.vertical(-1.2, peak[1], mist, mix(tone(nearness), lit, 0.3)))
                if fire and peak[1] > 1.5:
                    picture.glow(peak, 0.5, fire, 0.7)
                    for angle in (-105, -72):
                        flow = curl(peak, angle, 1.7, 14, 12)
                        flow = [(x + 0.035 * (index % 3 - 1), y) for index, (x, y) in enumerate(flow)]
                        picture.polygon(ribbon(flow, (0.06, 0)), picture.shaded(fade(fire, 0), fire))

    with layer("mid", -3.8, 2.6, suffix=suffix) as picture:
        rng = Random(3)
        paint = picture.vertical(-2.6, -0.4, mist, tone(0.55))
        for x in scatter(rng, 0, 34, 4):
            tower(picture, rng, (x, -1.1), rng.uniform(2, 3.1), paint, mix(tone(0.5), lit, 0.4))
        crest = hills(picture, rng, -1.1, ((3, 0.3), (7, 0.16), (19, 0.05), (43, 0.025)), paint)
        for x in scatter(rng, 0, 34, 13):
            dead_tree(picture, rng, (x, crest(x)), rng.uniform(1, 2.2), paint, forks=4, lean=rng.uniform(-14, 14))
        for x in scatter(Random(4), 0, 34, 9) if fire else ():
            picture.glow((x, crest(x) - 0.7), 1.5, fire, 0.5, 0.3)

    with layer("near", -5.8, 4.8, (-4.8, 0.5, fade(mist, 0.8), fade(mist, 0.15), fade(mist, 0.05)),
               suffix=suffix) as picture:
        rng, budding = Random(9), Random(10)
        crest = hills(picture, rng, -3, ((2, 0.35), (5, 0.25), (17, 0.06), (41, 0.03)), tone(0.85))
        for x, height, lean in ((2.4, 6.4, 8), (9.5, 3.4, -12), (19.5, 5.8, -7), (25.5, 3, 14)):
            tips = dead_tree(picture, rng, (x, crest(x) - 0.1), height, tone(0.85), mix(tone(0.8), lit, 0.3), fire,
                             lean=lean)
            for tip in tips if leaves else ():
                foliage(picture, budding, tip, height * 0.06, height * 0.028, leaves, 0.12)
        grass(picture, rng, 0, 30, crest, 0.4, [tone(0.85)], 5)


with sky("sky", palette.sky, [palette.mist, "#6a2c20"], horizon=-0.5, shade="#4c3c40") as picture:
    rng = Random(1)
    picture.glow((2, -5.5), 12, "#ff6a24", 0.7, 0.3)
    picture.glow(SUN, 7, "#f07838", 0.55)
    rays(picture, rng, SUN, range(5, 360, 24), 3.4, "#ffb070", 0.2)
    picture.glow(SUN, 2.3, "#ffc888", 1)
    picture.circle(SUN, 0.9, "#ffdca8")
    picture.circle((SUN[0] - 0.02, SUN[1] - 0.015), 0.86, picture.shaded("#4a3434", "#33292c"))
    with picture.group(scale=(1, -1)):
        for x, height in ((-7, 2), (-2.5, 1.5), (8, 1.6), (2.5, 1.1)):
            cumulus(picture, rng, (x, -5.2), 8, height, ["#2b292f", "#3f363b", "#7a4e42"])
    for centre, width in (((5.6, 1.5), 5), ((-1, 2.2), 6), ((-6, 1.6), 5)):
        wisp(picture, rng, centre, width, "#e0784466", "#4a3a3c66")
land("", "#9a5a46", "#2e2529", "#f08a48", fire="#ff7a2c")

with sky("sky_dawn", ["#ffe6b0", "#f8bfa0", "#a8b4c4", "#5f94bc", "#3868a4"], ["#d8b4a8", "#8490ac"], horizon=-0.3,
         shade="#6484b8") as picture:
    rng = Random(1)
    stars(picture, rng, 40, 3.6)
    sun(picture, SUN, 0.88, "#fff6d2", "#ffdf94")
    rays(picture, rng, SUN, range(5, 360, 24), 10, "#fff0c0", 0.2)
    for centre, width in (((6, 1.5), 5), ((-1, 2.6), 6), ((-6, 3.5), 5), ((2, 4.2), 5)):
        wisp(picture, rng, centre, width, "#ffe0c099", "#e8b0b833")
    birds(picture, rng, (-1.5, 3.2), 7, "#566a94")
land("_dawn", "#dcb8ac", "#485478", "#ffe6b8", leaves=["#68889a", "#84a89c", "#b8cca4"])

foreground("#1c1312", "#7c5040", lambda picture, rng, foot, height,
           tones: dead_tree(picture, rng, foot, height * 0.9, tones[1]),
           lambda *plant: tuft(*plant, count=12, width=0.09, fan=65))
mote()
