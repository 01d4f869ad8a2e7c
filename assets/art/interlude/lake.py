"""The interlude's pictures: an islet on a lake at night, and the parts of the tree of light that grows on it."""

import math
import random

from colours import fade, mix
from flora import fern, foliage, grass, toadstool, tree, tuft
from shapes import leaf, ribbon, scatter, spread, star, wave
from svg import Picture

EDGE, TOP = 9.2, 3.84
HORIZON = -1.55
MOON = -3.0, 2.95
HAZE, NIGHT = "#5fb3b0", "#06142e"
BARK = "#fff1bd"

rng = random.Random(7)


def sky(picture):
    picture.cover(picture.vertical(HORIZON, TOP, HAZE, (0.22, "#2f7c94"), (0.55, "#173e6b"), NIGHT))
    for x in scatter(rng, -EDGE, EDGE, 260):
        height = rng.random() ** 0.6
        place = x, HORIZON + 1 + height * (TOP - HORIZON - 1)
        picture.circle(place, rng.uniform(0.006, 0.016), fade("#e4f4ff", height * rng.uniform(0.3, 1)))
    picture.glow(MOON, 1.7, "#bfeaf5", 0.35)
    with picture.group(at=MOON, angle=-25):
        picture.path("M0.1 0.4A0.41 0.41 0 1 1 0.1 -0.4A0.5 0.5 0 0 0 0.1 0.4Z", "#f1fbf4")


def shore(picture):
    """Ranges of hills that sink toward the middle, each darker than the one behind it."""
    for height, darkness, trees in ((1.7, 0.16, 0), (0.9, 0.36, 0), (0.35, 0.58, 18)):
        colour = mix(HAZE, "#0d2f52", darkness)
        roll = wave(rng, 2 * EDGE, (3, 0.2), (7, 0.1), (17, 0.03))

        def ridge(x):
            return HORIZON + height * (0.3 + 0.75 * min(1, abs(x) / 6) ** 1.4 + roll(x))

        for x in scatter(rng, -EDGE, EDGE, trees):
            if abs(x) > 2.4:
                size = rng.uniform(0.7, 1.3)
                tree(picture, rng, (x, ridge(x) - 0.05), size, colour, [colour], forks=2, leaf_size=0.07)
        outline = [(x, ridge(x)) for x in spread(-EDGE, EDGE, 160)] + [(EDGE, HORIZON), (-EDGE, HORIZON)]
        mist = picture.vertical(HORIZON - 0.2, HORIZON + height * 0.6, mix(colour, HAZE, 0.45), colour)
        picture.polygon(outline, mist)


def water(picture):
    depths = picture.vertical(HORIZON, -TOP, "#4a9da6", (0.25, "#1d567c"), (0.7, "#0c2548"), NIGHT)
    picture.rect(-EDGE, -TOP, EDGE, HORIZON, depths)
    for x in scatter(rng, -EDGE, EDGE, 90):
        depth = rng.random() ** 1.8
        picture.ellipse((x, HORIZON - 0.05 - depth * 1.3), rng.uniform(0.15, 0.5) * (1 + depth), 0.009,
                        fade("#a5e4f7", 0.26 * (1 - depth)))


def islet(picture):
    def ground(x):
        return -2.12 + 0.34 * math.cos(x / 1.75 * math.pi / 2)

    rim = [(x, ground(x)) for x in spread(-1.75, 1.75, 40)]
    picture.ellipse((0, -2.14), 1.85, 0.2, fade(NIGHT, 0.45))
    picture.polygon(rim + [(x, -2.12 - (y + 2.12) * 0.3) for x, y in reversed(rim)],
                    picture.vertical(-2.2, -1.78, "#0a2038", "#1c5d5c"))
    grass(picture, rng, -1.6, 1.6, ground, 0.2, ["#17504f", "#2b7d63", "#5fb577"], density=70, width=0.03)
    for x, height in ((-1.05, 0.26), (-0.85, 0.16), (1.15, 0.2)):
        toadstool(picture, rng, (x, ground(x) - 0.04), height, height * 0.6, "#bfeaf5",
                  ["#2b93b8", "#8ff0f0"], "#d9ffff")


def banks(picture):
    for side, distance in ((-1, 7.7), (1, 8.7)):
        tree(picture, rng, (side * distance, -3.9), 7.4, "#071a33", ["#081e39", "#0b2944"], lean=-side * 5,
             leaf_size=0.17)
        picture.ellipse((side * 8, -4.2), 3.9, 1, "#051128")
        for x in (4.9, 5.9, 7.6, 8.6):
            fern(picture, rng, (side * x, -3.75 + (x - 4.9) * 0.12), rng.uniform(0.9, 1.4), ["#0a2440", "#051128"])


backdrop = Picture(-EDGE, -TOP, EDGE, TOP)
for paint in (sky, shore, water, islet, banks):
    paint(backdrop)
backdrop.save("lake")


def limb(name, flare):
    """One unit long and upright. Its tip is as wide as the foot of the smaller limbs that grow from it."""
    picture = Picture(-0.3, -0.1, 0.3, 1.1, ppu=160)
    spine = [(0.045 * math.sin(math.tau * t) * math.sin(math.pi * t), t) for t in spread(0, 1, 25)]
    picture.polygon(ribbon(spine, lambda t: 0.15 - 0.04 * t + flare * (1 - t) ** 7), BARK)
    picture.circle((0, 1), 0.055, BARK)
    picture.ellipse((0, 0), 0.075 + flare / 2, 0.06, BARK)
    picture.save(name)


limb("trunk", 0.26)
limb("limb", 0)

# Hides the foot of the trunk, and catches its light.
LIT, SHADED = ["#3f9a6c", "#b5d97a"], ["#17504f", "#3f9a6c"]
sward = Picture(-0.7, -0.2, 0.7, 0.2, ppu=150)
for x, y, tones in ((-0.26, -0.05, LIT), (0.27, -0.05, LIT), (-0.1, -0.08, LIT), (0.1, -0.08, LIT),
                    (-0.45, -0.11, SHADED), (0.42, -0.13, SHADED), (-0.18, -0.15, SHADED), (0.16, -0.16, SHADED)):
    tuft(sward, rng, (x, y), 0.22, tones, count=11, width=0.028, fan=50)
sward.save("sward")

for name, tones in (("leaves_deep", ["#e89a35", "#f7b548"]), ("leaves", ["#ffc24f", "#ffd978", "#fff1bd"])):
    leaves = Picture(-0.8, -0.6, 0.8, 0.6)
    leaves.glow((0, 0), 0.8, "#ffd36a", 0.4, squash=0.75)
    foliage(leaves, rng, (0, 0), 0.42, 0.22, tones, leaf_size=0.13)
    leaves.save(name)

spark = Picture(-0.5, -0.5, 0.5, 0.5, ppu=120)
spark.glow((0, 0), 0.5, "#ffd36a", 0.9)
spark.polygon(star((0, 0), 0.26, 0.035, 4), fade(BARK, 0.8))
spark.circle((0, 0), 0.06, "#ffffff")
spark.save("spark")

petal = Picture(-0.12, -0.12, 0.12, 0.12, ppu=150)
petal.blob(leaf((-0.1, 0), 0, 0.2, 0.09, 25), "#ffd978")
petal.save("petal")

gleam = Picture(-1.6, -0.4, 1.6, 0.4)
for y in spread(0.36, -0.36, 12):
    near = (0.36 - y) / 0.72
    for _ in range(3):
        place = rng.uniform(-0.7, 0.7) * (0.4 + near), y + rng.uniform(-0.02, 0.02)
        gleam.ellipse(place, rng.uniform(0.15, 0.5), 0.011, fade("#ffd978", 0.7 * (1.05 - near)))
gleam.save("gleam")
