"""Glow Marsh's ground: wet columns of slate, set with crystals, under luminous moss."""

from palettes import PALETTES
from terrain import Terrain, crystals

palette = PALETTES["marsh"]


def inlay(picture, rng, left, right, depth):
    for _ in range(round((right - left) * 5)):
        place, size = (rng.uniform(left, right), -depth * rng.uniform(0.2, 1)), rng.uniform(0.012, 0.03)
        picture.glow(place, size * 7, palette.spark, 0.3)
        picture.circle(place, size, palette.spark, opacity=rng.uniform(0.3, 0.8))
    if right - left > 2 and rng.random() < 0.6:
        crystals(picture, rng, (rng.uniform(left, right), -depth * rng.uniform(0.45, 0.9)), rng.uniform(0.3, 0.45),
                 ["#1c62b8", "#48b8f0"])


Terrain(palette, stone=(0.5, 1.25), wear=0.1, inlay=inlay, fringe="drips", blades=0.27).save()
