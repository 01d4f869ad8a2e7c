"""Glow Marsh's scenery: shining mushrooms, willows, reeds, crystals and the lanterns of whoever lived here."""

from _plants import reeds, willow
from flora import fern, grass, toadstool, tuft
from palettes import PALETTES
from props import arch, bush, lantern, log, prop, rocks
from shapes import curl, leaf, scatter
from terrain import crystals

palette = PALETTES["marsh"]
STEM, CAP = "#0e2048", ["#155aa8", "#1f90d0", "#58d8f0"]


def cluster(picture, rng, mushrooms):
    """Each mushroom is its x, height, radius and lean."""
    for x, height, radius, lean in mushrooms:
        toadstool(picture, rng, (x, -0.1), height, radius, STEM, CAP, palette.spark, lean)
    grass(picture, rng, -0.45, 0.45, 0, 0.3, palette.turf[:2])


with prop("tree1", 7, 5, 70) as (picture, rng):
    willow(picture, rng, (0, -0.05), 4, palette.bark[0], palette.leaves[1:], palette.spark, palette.bark[2])
with prop("tree2", 5.2, 5.2, 70) as (picture, rng):
    cluster(picture, rng, ((0, 2.9, 1.05, 4), (-0.35, 1.5, 0.55, -20), (0.35, 0.8, 0.35, 22)))
with prop("tree3", 3.6, 3.4, 70) as (picture, rng):
    cluster(picture, rng, ((0, 1.9, 0.68, -7), (0.3, 1.1, 0.42, 22)))

with prop("bush1", 2.8, 1.3) as (picture, rng):
    bush(picture, rng, 1.15, 0.9, palette.leaves, palette.petals)
with prop("bush2", 2.4, 1.4) as (picture, rng):
    for x in (-0.55, 0.05, 0.55):
        reeds(picture, rng, (x, -0.05), 1.3 - abs(x) * 0.6, palette.leaves[1:], "#2a5c9c")
with prop("rock1", 2.6, 1.4) as (picture, rng):
    log(picture, rng, 0.85, 0.45, palette.bark, "#2c5088")
    for x, size in ((-0.45, 0.15), (-0.15, 0.1), (0.35, 0.12)):
        toadstool(picture, rng, (x, 0.38), size * 2, size, STEM, CAP, palette.spark, x * 20)
with prop("rock2", 1.4, 0.8) as (picture, rng):
    rocks(picture, rng, palette, 0.5)

with prop("plant1", 2, 1.5) as (picture, rng):
    for side in scatter(rng, -1, 1, 3):
        stalk = curl((side * 0.15, -0.05), 90 - side * 8, rng.uniform(0.6, 1), 0)
        stalk += curl(stalk[-1], 90 - side * 8, 0.4, -190 if side > 0 else 190)[1:]
        picture.line(stalk, palette.turf[1], 0.025)
        picture.glow(stalk[-1], 0.42, palette.spark, 0.6)
        picture.blob(leaf(stalk[-1], -90, 0.2, 0.13), picture.shaded(*palette.petals[::-1]))
    tuft(picture, rng, (0, -0.05), 0.5, palette.turf[:2], 8, 0.06)
with prop("plant2", 1.4, 0.8) as (picture, rng):
    cluster(picture, rng, ((0, 0.42, 0.13, 3), (-0.25, 0.3, 0.09, -14), (0.22, 0.26, 0.08, 16)))
with prop("plant3", 1.2, 1.2) as (picture, rng):
    reeds(picture, rng, (0, -0.05), 1.05, palette.turf[:2], "#2a5c9c")
with prop("plant4", 2, 1.1) as (picture, rng):
    fern(picture, rng, (0, -0.05), 0.8, palette.leaves[1:])

with prop("landmark1", 4.4, 4) as (picture, rng):
    arch(picture, rng, palette, 1.15, 1.9)
    lantern(picture, (0, 3.05), 0.45, palette.bark[0], palette.spark)
with prop("landmark2", 4.4, 3) as (picture, rng):
    for x, size in ((-0.8, 0.5), (0.85, 0.42), (0, 0.9)):
        with picture.group((x, 0.05), scale=(1, 1.4)):
            crystals(picture, rng, (0, 0), size, ["#1c62b8", "#48b8f0"])
    rocks(picture, rng, palette, 0.4)
