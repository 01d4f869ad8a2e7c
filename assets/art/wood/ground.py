"""Deep Wood's ground: loam and cobbles gripped by great roots, under dripping moss."""

from colours import mix
from flora import toadstool
from palettes import PALETTES
from terrain import Terrain, moss, roots

palette = PALETTES["wood"]


def inlay(picture, rng, left, right, depth):
    roots(picture, rng, left + 0.2, right - 0.2, depth * 1.1, [palette.rock[0], "#4a3f26", "#94824a"],
          max(1, round((right - left) * 0.8)), 0.3 * min(1, depth / 2.5))
    for _ in range(round((right - left) * 1.5)):
        drop = rng.uniform(0.2, 0.75)
        moss(picture, rng, (rng.uniform(left, right), -depth * drop), 0.22,
             [mix(tone, palette.rock[0], drop * 0.9) for tone in palette.turf[:3]])
    if right - left > 2:
        x, y = rng.uniform(left, right), -depth * rng.uniform(0.4, 0.75)
        for offset, size in ((0, 0.13), (0.17, 0.08)):
            toadstool(picture, rng, (x + offset, y), size * 1.6, size, "#5c6a3c", ["#5c9a3c", "#9fd45c"], "#a8e070",
                      offset * 100)


Terrain(palette, stone=(0.62, 0.5), wear=0.3, inlay=inlay, fringe="drips", blades=0.17).save()
