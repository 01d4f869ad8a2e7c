"""Simple shapes for the level's points and its darkness."""

import random

import flora
from palettes import DARKNESS, LIGHT
from shapes import spread
from svg import Picture

thorns = Picture(-0.8, -0.1, 0.8, 1)
tips = zip(spread(-0.7, 0.7, 11), (0, 0.55, 0.25, 0.8, 0.3, 0.9, 0.3, 0.75, 0.25, 0.6, 0))
thorns.polygon(list(tips), DARKNESS[0], stroke=DARKNESS[2], stroke_width=0.04)
thorns.save("darkness")

tree = Picture(-2, -0.1, 2, 4)
flora.wood(tree, flora.boughs(random.Random(1), (0, 0), 2.8, 0.22)[0], LIGHT[2])
tree.save("plain-tree")

gate = Picture(-1.7, -0.1, 1.7, 3.2)
gate.glow((0, 1.5), 1.5, LIGHT[1])
gate.circle((0, 1.5), 1.45, "none", stroke=LIGHT[2], stroke_width=0.16)
gate.save("plain-gate")
