"""The Blight's ground: shattered cinder with embers in its cracks, under a crust of ash."""

from palettes import PALETTES
from terrain import Terrain, roots

palette = PALETTES["blight"]


def inlay(picture, rng, left, right, depth):
    roots(picture, rng, left, right, depth * 0.6, [palette.rock[0], "#1c1718", "#5c4c46"], round((right - left) / 2.5),
          0.14)
    for _ in range(round((right - left) * 2)):
        place = rng.uniform(left, right), -depth * rng.uniform(0.3, 1)
        picture.glow(place, 0.16, palette.petals[0], 0.45)
        picture.circle(place, rng.uniform(0.01, 0.024), palette.spark)


Terrain(palette, stone=(0.72, 0.8), wear=0.03, inlay=inlay, fringe="shards", blades=0.13, seam="#ff6a24",
        creepers=False).save()
