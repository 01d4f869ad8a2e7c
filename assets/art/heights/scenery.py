"""Windmill Heights' scenery: wind-bent maples, wheat, fences, old machinery and the millers' flags."""

from _works import cog
from colours import ramp
from flora import grass, tree, tuft
from palettes import BRASS, PALETTES
from props import boulder, bush, daisies, lantern, prop, rocks, spires, stone_tones
from shapes import bezier, scatter, spread

palette = PALETTES["heights"]
TIMBER = palette.bark[1]
FLAGS = ["#3f8c94", "#e8d0a0", "#c8442e"]

for name, height, lean in (("tree1", 3.9, -12), ("tree2", 3, -16), ("tree3", 2.2, 8)):
    with prop(name, height * 2.2, height * 1.5, 70) as (picture, rng):
        tree(picture, rng, (0, -0.05), height, palette.bark[0], palette.leaves, palette.bark[2], 4 if height > 3 else 3,
             28, lean, 0.13, 0.32)
        grass(picture, rng, -0.5, 0.5, 0, 0.4, palette.turf[:2])

with prop("bush1", 2.8, 1.1) as (picture, rng):
    for y in (0.3, 0.58):
        picture.line([(-1.15, y + 0.03), (0, y - 0.03), (1.15, y + 0.02)], TIMBER, 0.07)
    for x in spread(-1, 1, 4):
        top = x + rng.uniform(-0.06, 0.06), rng.uniform(0.7, 0.85)
        picture.line([(x + 0.02, -0.1), (top[0] + 0.02, top[1])], palette.bark[2], 0.09)
        picture.line([(x, -0.1), top], TIMBER, 0.1)
    grass(picture, rng, -1.2, 1.2, 0, 0.45, palette.turf[:2])
with prop("bush2", 2.2, 1.1) as (picture, rng):
    bush(picture, rng, 0.85, 0.72, palette.leaves)
with prop("rock1", 2.2, 1.1) as (picture, rng):
    rocks(picture, rng, palette, 0.8, 0.06)
with prop("rock2", 1.4, 1) as (picture, rng):
    for y, half in ((0, 0.42), (0.2, 0.32), (0.4, 0.22), (0.58, 0.13)):
        picture.ellipse((rng.uniform(-0.04, 0.04), y + 0.08), half, 0.12, picture.shaded(*stone_tones(palette)))

with prop("plant1", 1.6, 1.3) as (picture, rng):
    spires(picture, rng, 7, 1.05, palette.turf[1], palette.turf[1:3])
with prop("plant2", 1.8, 0.9) as (picture, rng):
    daisies(picture, rng, 6, palette.turf[0], ["#4a1c20", palette.petals[0]])
with prop("plant3", 1.6, 1) as (picture, rng):
    tuft(picture, rng, (0, -0.05), 0.95, palette.turf[:3], 20, 0.045)
with prop("plant4", 1.6, 1) as (picture, rng):
    spires(picture, rng, 6, 0.7, palette.turf[0], ["#6e6a48", "#b0a870"])

with prop("landmark1", 4.8, 3.8) as (picture, rng):
    for sag, top in ((1, 3.2), (0.7, 2.5)):
        cord = bezier((-1.7, top), (0, top - sag * 1.3), (1.7, top - 0.3), 11)
        picture.line(cord, palette.bark[0], 0.02)
        for index, (start, end) in enumerate(zip(cord[1:], cord[2:-1])):
            picture.polygon([start, end, (start[0] + 0.02, start[1] - 0.42)], FLAGS[index % 3])
    for x, top in ((-1.7, 3.4), (1.7, 3.1)):
        picture.line([(x, 0), (x, top)], TIMBER, 0.1)
        picture.circle((x, top), 0.09, picture.shaded(*BRASS[1:4]))
        boulder(picture, rng, x, 0.35, 0.45, stone_tones(palette))
    picture.line([(-1.7, 1.7), (-1.25, 1.7)], TIMBER, 0.05)
    lantern(picture, (-1.3, 1.7), 0.15, palette.bark[0], "#ff9a58")
with prop("landmark2", 3.8, 2.4) as (picture, rng):
    dull = [ramp([tone, palette.rock[2]], 0.4) for tone in BRASS]
    for centre, radius in (((-0.4, 0.85), 1.1), ((1.05, 0.35), 0.62), ((0.62, 1.72), 0.4)):
        cog(picture, centre, radius, dull)
    for x in scatter(rng, -1.3, 1.4, 4):
        tuft(picture, rng, (x, -0.1), 0.7, palette.turf[:3], 10, 0.045)
