"""Deep Wood's scenery: young trees, ferns, fallen logs, a hollow stump and an overgrown shrine."""

from _trunks import trunk
from flora import fern, foliage, grass, toadstool, tree, tuft, vine
from palettes import PALETTES
from props import bush, lantern, log, menhir, prop, rocks, spires
from shapes import curl, leaf, ribbon, spread

palette = PALETTES["wood"]
bark = ["#24301f", "#454a2a", "#a9b562"]

for name, height, lean in (("tree1", 4, -4), ("tree2", 3.1, 7)):
    with prop(name, height * 2.2, height * 1.5) as (picture, rng):
        tips = tree(picture, rng, (0, -0.05), height, bark[0], palette.leaves, bark[2], 4, 22, lean, 0.14, 0.6)
        for x, y in rng.sample(tips, 5):
            vine(picture, rng, (x, y - 0.3), rng.uniform(0.6, 1.4), palette.leaves[2], 0.11)
        fern(picture, rng, (0.2, -0.05), 0.6, palette.leaves[1:], 5)
with prop("tree3", 3.4, 3.2) as (picture, rng):
    stem = curl((0, -0.2), 80, 1.9, 18)
    picture.polygon(ribbon(stem, (0.26, 0.14)), picture.shaded(*bark[:2]))
    fern(picture, rng, stem[-1], 1.4, palette.leaves, 9)

with prop("bush1", 3.2, 1.6) as (picture, rng):
    for x, height in ((0.5, 0.9), (-0.3, 1.2)):
        fern(picture, rng, (x, -0.05), height, palette.leaves)
with prop("bush2", 2.2, 1.1) as (picture, rng):
    bush(picture, rng, 0.85, 0.75, palette.leaves)
with prop("rock1", 2.6, 1.2) as (picture, rng):
    log(picture, rng, 0.85, 0.52, bark, "#9c8a52")
    foliage(picture, rng, (-0.3, 0.48), 0.5, 0.1, palette.turf[:3], 0.1)
    grass(picture, rng, -1, 1, 0, 0.3, palette.turf[:2])
with prop("rock2", 1.4, 0.8) as (picture, rng):
    rocks(picture, rng, palette, 0.5)
    foliage(picture, rng, (0, 0.46), 0.22, 0.06, palette.turf[:3], 0.08)

with prop("plant1", 1.6, 1.3) as (picture, rng):
    spires(picture, rng, 4, 1.1, palette.turf[1], palette.petals)
with prop("plant2", 1.8, 1) as (picture, rng):
    for side in sorted(spread(-1, 1, 7), key=abs):
        picture.blob(leaf((0, -0.05), 90 - side * 42, 0.8, 0.24, -side * 60), picture.shaded(*palette.leaves[1:]))
        picture.line(curl((0, -0.05), 90 - side * 42, 0.68, -side * 50), palette.leaves[0], 0.012)
with prop("plant3", 1.4, 1) as (picture, rng):
    tuft(picture, rng, (0, -0.05), 0.7, palette.turf[:3], 12, 0.055)
    for x, height in ((-0.1, 0.75), (0.14, 0.5)):
        stalk = curl((x, 0), 92, height, 10)
        picture.line(stalk + curl(stalk[-1], 100, 0.42, -430, 12)[1:], palette.turf[2], 0.04)
with prop("plant4", 2, 1.1) as (picture, rng):
    fern(picture, rng, (0, -0.05), 0.85, palette.leaves[1:])

with prop("landmark1", 5, 3.9) as (picture, rng):
    with picture.group(clip="M-3 -1V3.2L-.7 3.2-.45 3.7-.2 3.1 .1 3.5 .35 2.9 .6 3.2 .9 2.6H3V-1Z"):
        trunk(picture, rng, 0, -0.25, 3.8, 1.45, bark, 20)
    door = "M-.45 -.1V.6Q-.4 1.25 0 1.45Q.4 1.25 .45 .6V-.1Z"
    picture.path(door, picture.shaded("#b8d468", "#2c5a30", "#0e1c12"), stroke=bark[0], stroke_width=0.1)
    picture.line([(0.6, 2.1), (1.1, 2.4), (1.5, 2.35)], bark[1], 0.1)
    lantern(picture, (1.4, 2.35), 0.3, bark[0], "#c8f58a")
    vine(picture, rng, (-0.55, 3.1), 1.7, palette.leaves[2])
    for x in (-1.3, 1.3):
        fern(picture, rng, (x, -0.05), 0.9, palette.leaves)
    toadstool(picture, rng, (0.75, -0.05), 0.35, 0.2, "#b9b080", ["#8c6a38", "#c8a860"])
with prop("landmark2", 3.8, 2.8) as (picture, rng):
    for x, height in ((0.85, 1.4), (-0.3, 2.4)):
        menhir(picture, rng, palette, x, height, "#c8f58a")
        vine(picture, rng, (x - height * 0.12, height * 0.9), height * 0.6, palette.leaves[2])
        foliage(picture, rng, (x, height * 0.95), height * 0.13, 0.09, palette.turf[:3], 0.1)
    fern(picture, rng, (-0.9, -0.05), 0.8, palette.leaves)
