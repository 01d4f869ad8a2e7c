"""The Blight's scenery: smouldering trees, dry stalks, cinders and ruins. Nothing here is spiked: that is darkness."""

from _ruin import dead_tree
from flora import fern, grass, tuft
from palettes import PALETTES
from props import arch, bush, daisies, log, menhir, prop, rocks, spires

palette = PALETTES["blight"]
ASH = palette.turf[:2]

for name, height, lean in (("tree1", 4, 6), ("tree2", 3.1, -11), ("tree3", 2.2, 12)):
    with prop(name, height * 2.2, height * 1.5, 70) as (picture, rng):
        dead_tree(picture, rng, (0, -0.05), height, palette.bark[0], palette.bark[2], palette.spark,
                  5 if height > 3 else 4, lean)
        grass(picture, rng, -0.5, 0.5, 0, 0.3, ASH)

with prop("bush1", 2.8, 1.3) as (picture, rng):
    for x in (-0.6, 0.6, 0):
        dead_tree(picture, rng, (x, -0.1), 1.05 - abs(x) * 0.5, palette.leaves[2], forks=4, lean=x * 30)
with prop("bush2", 2.2, 1.1) as (picture, rng):
    bush(picture, rng, 0.8, 0.55, palette.leaves[1:])
with prop("rock1", 2.6, 1) as (picture, rng):
    log(picture, rng, 0.85, 0.48, palette.bark, "#d8602a")
    picture.glow((0.85, 0.25), 0.42, palette.spark, 0.5)
with prop("rock2", 1.6, 0.8) as (picture, rng):
    rocks(picture, rng, palette, 0.55, 0.06)

with prop("plant1", 1.6, 1.3) as (picture, rng):
    spires(picture, rng, 3, 0.95, palette.turf[0], palette.turf[:3])
with prop("plant2", 1.8, 0.9) as (picture, rng):
    picture.glow((0, 0.4), 0.85, palette.petals[0], 0.3, 0.55)
    daisies(picture, rng, 4, palette.turf[0], palette.petals[::-1])
with prop("plant3", 1.6, 1) as (picture, rng):
    tuft(picture, rng, (0, -0.05), 0.7, palette.turf[:3], 12, 0.035, 60)
with prop("plant4", 2, 1.1) as (picture, rng):
    fern(picture, rng, (0, -0.05), 0.65, palette.leaves[2:], 4)

with prop("landmark1", 4.4, 4) as (picture, rng):
    arch(picture, rng, palette, 1.15, 1.9, missing=(1, 2, 3, 4), overgrown=False)
    with picture.group((0.4, 0)):
        rocks(picture, rng, palette, 0.45, 0.04)
with prop("landmark2", 3.8, 2.6) as (picture, rng):
    for x, height, tilt in ((-1, 1.4, 14), (1, 1.1, -20), (0, 2.3, -4)):
        with picture.group((x, 0), tilt):
            menhir(picture, rng, palette, 0, height, palette.spark)
    grass(picture, rng, -1.5, 1.5, 0, 0.3, ASH)
