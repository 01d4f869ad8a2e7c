"""Windmill Heights' ground: beds of red sandstone with lost cogs in them, under dry golden grass."""

from _works import cog
from colours import mix
from palettes import BRASS, PALETTES
from terrain import Terrain, roots

palette = PALETTES["heights"]


def inlay(picture, rng, left, right, depth):
    roots(picture, rng, left, right, depth * 0.5, [palette.rock[1], "#6e3a26", "#b8702c"], round((right - left) / 2),
          0.07)
    if right - left > 2 and rng.random() < 0.4:
        drop = rng.uniform(0.45, 0.75)
        cog(picture, (rng.uniform(left, right), -depth * drop), rng.uniform(0.22, 0.34),
            [mix(tone, palette.rock[1], drop) for tone in BRASS])


Terrain(palette, stone=(1.05, 0.36), wear=0.09, inlay=inlay, blades=0.3).save()
