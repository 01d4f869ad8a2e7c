"""The loading cover's emblem. It has an atlas to itself, since it is loaded at every change of scene."""

from colours import fade, ramp
from palettes import LIGHT
from shapes import leaf, star, toward
from svg import Picture

LEAVES = 12

wreath = Picture(-0.8, -0.8, 0.8, 0.8, 150)
for index in range(LEAVES):
    share, angle = (index + 1) / LEAVES, -360 * index / LEAVES
    tone = fade(ramp(["#1f7f8c", "#5fc07c", LIGHT[1]], share), 0.25 + 0.75 * share)
    wreath.blob(leaf(toward((0, 0), angle, 0.47), angle - 48, 0.22 + 0.13 * share, 0.09 + 0.05 * share, -36), tone)
wreath.save("wreath")

spark = Picture(-0.6, -0.6, 0.6, 0.6, 150)
spark.glow((0, 0), 0.6, LIGHT[1], 0.7)
spark.polygon(star((0, 0), 0.3, 0.05, 4), LIGHT[2])
spark.circle((0, 0), 0.1, spark.radial((0, 0), 0.1, "#ffffff", "#ffffff", LIGHT[1]))
spark.save("spark")
