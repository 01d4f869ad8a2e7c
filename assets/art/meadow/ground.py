"""Dawn Meadow's ground: worn boulders, fine roots and blue crystals under lush turf."""

from colours import mix
from palettes import PALETTES
from terrain import Terrain, crystals, moss, roots

palette = PALETTES["meadow"]


def inlay(picture, rng, left, right, depth):
    roots(picture, rng, left, right, depth * 0.8, [palette.rock[0], "#1c4a4c", "#4d8f78"], round((right - left) / 2),
          0.11)
    for _ in range(round(right - left)):
        drop = rng.uniform(0.25, 0.6)
        moss(picture, rng, (rng.uniform(left, right), -depth * drop), 0.2,
             [mix(tone, palette.rock[0], drop) for tone in palette.turf[:2]])
    if right - left > 2 and rng.random() < 0.7:
        crystals(picture, rng, (rng.uniform(left, right), -depth * rng.uniform(0.55, 0.9)), 0.26,
                 ["#1f7f96", "#5fd4dc"])


Terrain(palette, stone=(0.8, 0.62), wear=0.2, inlay=inlay).save()
