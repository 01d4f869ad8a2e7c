"""Windmill Heights' backdrop: the sun going down into a sea of cloud, and pillars of rock crowned with mills."""

from random import Random

from _works import balloon, butte, mill
from colours import fade
from flora import foliage, tree, tuft
from landscape import birds, cumulus, foreground, layer, mote, rays, sky, sprigs, stars, sun, wisp
from palettes import PALETTES
from shapes import bezier, scatter

palette = PALETTES["heights"]
SUN = 4.4, 1.15


def cloud_sea(picture, rng, level, height, count, tones):
    picture.rect(-0.1, picture.bottom, picture.right + 0.1, level + 0.05, tones[0])
    for x in scatter(rng, 0, picture.right, count):
        cumulus(picture, rng, (x, level), picture.right / count * 2.2, height * rng.uniform(0.6, 1.2), tones)


with sky("sky", palette.sky, ["#d9857a", "#7c4a74"], horizon=-0.7, shade="#7c4a78") as picture:
    rng = Random(1)
    stars(picture, rng, 70, 3.4)
    sun(picture, SUN, 0.95, "#fff0b8", "#ffb060", 10)
    rays(picture, rng, SUN, (25, 58, 96, 128, 152, 170), 10, "#ffd9a0", 0.13)
    for centre, width in (((5.5, 2.5), 6), ((-0.5, 2.1), 5), ((-5.5, 3.1), 6.5), ((2, 3.7), 6), ((7, 4.3), 4),
                          ((3, 0.9), 3)):
        wisp(picture, rng, centre, width, fade("#ffc888", 0.85 - centre[1] * 0.13), fade("#b8607c", 0.4))

with layer("far", -2.6, 3.6) as picture:
    rng = Random(2)
    for x, width, height in ((3, 7, 2.9), (21, 6, 2.2), (31, 8, 3.3)):
        cumulus(picture, rng, (x, -0.7), width, height, ["#e08e7c", "#eea584", "#ffd9a0"])
    cloud_sea(picture, rng, -0.9, 0.9, 16, ["#e2937e", "#f4b288", "#ffe2a8"])
    balloon(picture, (10.2, 2.7), 0.3, ["#a85a70", "#e8a084"])
    balloon(picture, (26, 2.9), 0.2, ["#b0647a", "#e09a84"])
    birds(picture, rng, (15.5, 2.6), 7, "#8a4c6c")

with layer("mid", -3.9, 2.9) as picture:
    rng = Random(3)
    paints = [picture.vertical(-2, 0.8, "#dc8c7c", tone) for tone in ("#a85c72", "#d8806c")]
    for x, top, half, milled in ((2, 0.2, 0.8, True), (8.5, -0.3, 0.5, False), (10, 0.6, 0.7, True),
                                 (18, -0.1, 1.2, True), (24.5, 0.9, 0.5, False), (28, 0, 0.8, True)):
        if milled:
            mill(picture, rng, (x, top), 1.25, "#a0566e", "#d8806c", "#f6c098aa")
        else:
            tree(picture, rng, (x, top), 0.8, "#a0566e", ["#a85c72", "#c8726e"], forks=2, leaf_size=0.06)
        butte(picture, rng, x, top, -2.6, half, *paints)
    cloud_sea(picture, rng, -2.3, 1.3, 11, ["#c4747a", "#e59a80", "#ffcf98"])

with layer("near", -5.8, 4.4) as picture:
    rng = Random(4)
    shade, lit = (picture.vertical(-4, 0.5, "#a8627a", tone) for tone in ("#6e3c5c", "#b86460"))
    deck = bezier((3, -0.9), (5.2, -2.1), (7.4, -1.5), 22)
    picture.line(deck, "#6e3c5c", 0.07)
    picture.line([(x, y + 0.32) for x, y in deck], "#6e3c5c", 0.025)
    for x, y in deck:
        picture.line([(x, y), (x, y + 0.32)], "#6e3c5c", 0.016)
    mill(picture, rng, (1.9, -0.3), 3, "#683858", "#b86460", "#eaa888bb", "#ffb870")
    mill(picture, rng, (20.4, 0.3), 2.3, "#683858", "#b86460", "#eaa888bb", "#ffb870")
    for x, y, height in ((8, -0.9, 1.9), (23.4, -1.5, 2.3)):
        tree(picture, rng, (x, y), height, "#683858", ["#7c4060", "#a05260", "#d07862"], lean=-14, leaf_size=0.1,
             flat=0.35)
    for x, top, half in ((1.9, -0.3, 1.5), (8, -0.9, 0.85), (23.4, -1.5, 0.9), (20.4, 0.3, 1.1)):
        butte(picture, rng, x, top, -4.6, half, shade, lit)
        for side in (-0.6, 0.55):
            foliage(picture, rng, (x + side * half, top - 0.2), half * 0.36, 0.2, ["#7c4060", "#a05260"], 0.1)
    cloud_sea(picture, rng, -4.1, 1.6, 8, ["#96587a", "#c47a7c", "#f4b48c"])

foreground("#22101c", palette.leaves[1], sprigs, lambda *plant: tuft(*plant, count=22, width=0.12, fan=50))
mote()
