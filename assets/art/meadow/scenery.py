"""Dawn Meadow's scenery: spreading trees, lupins, standing stones and an old gateway."""

from colours import mix
from flora import fern, grass, tree, tuft
from palettes import PALETTES
from props import arch, bush, daisies, menhir, prop, rocks, spires

palette = PALETTES["meadow"]
blossoming = ["#4d6f96", "#7f93bd", "#c5b9d8", "#f6dde0"]

for name, height, tones, lean in (("tree1", 4, palette.leaves, 4), ("tree2", 3.1, blossoming, -6),
                                  ("tree3", 2.2, palette.leaves, 8)):
    with prop(name, height * 2.2, height * 1.5) as (picture, rng):
        tree(picture, rng, (0, -0.05), height, palette.bark[0], tones, palette.bark[2], 4 if height > 3 else 3, 29,
             lean, 0.13)
        grass(picture, rng, -0.5, 0.5, 0, 0.4, palette.turf[:2])

with prop("bush1", 2.8, 1.3) as (picture, rng):
    bush(picture, rng, 1.15, 0.95, palette.leaves)
with prop("bush2", 2.2, 1.1) as (picture, rng):
    bush(picture, rng, 0.85, 0.72, palette.leaves[:3], palette.petals)
for name, size in (("rock1", 0.85), ("rock2", 0.5)):
    with prop(name, size * 2.6, size * 1.2) as (picture, rng):
        rocks(picture, rng, palette, size)

with prop("plant1", 1.6, 1.3) as (picture, rng):
    spires(picture, rng, 5, 1.15, palette.turf[1], palette.petals)
with prop("plant2", 1.8, 0.9) as (picture, rng):
    daisies(picture, rng, 7, palette.turf[1], ["#e89890", "#ecc8d0"])
with prop("plant3", 1.6, 1) as (picture, rng):
    tuft(picture, rng, (0, -0.05), 0.95, palette.turf[:3], 18, 0.055)
with prop("plant4", 2, 1.1) as (picture, rng):
    fern(picture, rng, (0, -0.05), 0.85, [palette.leaves[0], mix(*palette.leaves[2:], 0.3)])

with prop("landmark1", 4.4, 4) as (picture, rng):
    arch(picture, rng, palette, 1.15, 1.9)
with prop("landmark2", 3.6, 2.6) as (picture, rng):
    for x, height in ((-1.05, 1.5), (1.1, 1.15), (0, 2.4)):
        menhir(picture, rng, palette, x, height, "#8fe8e0")
    grass(picture, rng, -1.5, 1.5, 0, 0.4, palette.turf[:2])
