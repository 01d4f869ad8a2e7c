"""Darkness is built from a mound, thorns that writhe on it, and eyes."""

import random

from palettes import DARKNESS
from shapes import blade, curl, lump, ribbon, scatter, star, toward
from svg import Picture, smooth, straight

BLACK, VIOLET, RIM = DARKNESS
rng = random.Random(3)


def silhouette(picture, paths, paint):
    for width, opacity in (0.16, 0.14), (0.1, 0.25), (0.05, 1):
        with picture.group(opacity=opacity):
            for path in paths:
                picture.path(path, stroke=RIM, stroke_width=width)
    for path in paths:
        picture.path(path, paint)


def mound(name, half):
    picture = Picture(-half - 0.25, -0.25, half + 0.25, 0.8)

    def rise(x):
        return 0.42 * (1 - abs(x / half) ** 4)

    crest = [(x, rise(x)) for x in scatter(rng, -half * 0.95, half * 0.95, round(half * 8))]
    spikes = [blade((x, y - 0.1), 90 - 50 * (x / half) ** 3, rng.uniform(0.2, 0.34), 0.2, rng.uniform(-40, 40))
              for x, y in crest]
    drips = [blade((x, 0), -90, rng.uniform(0.08, 0.17), 0.16)
             for x in scatter(rng, -half * 0.85, half * 0.85, round(half * 6))]
    paths = [smooth([(-half, -0.03), (-half, -0.03), *crest, (half, -0.03), (half, -0.03)]),
             *map(straight, spikes + drips)]
    silhouette(picture, paths, picture.vertical(0.1, 0.7, BLACK, VIOLET))
    picture.save(name)


def thorn(name, bend):
    picture = Picture(-0.45, -0.1, 0.45, 1.12)
    spine = curl((0, 0), 90 - bend / 2, 1, bend, 10)
    barbs = [blade(spine[index], 90 + side * 52, 0.22, 0.09, -side * 40) for index, side in ((4, 1), (6, -1))]
    silhouette(picture, [straight(ribbon(spine, (0.25, 0))), *map(straight, barbs)],
               picture.vertical(0.3, 1, BLACK, VIOLET))
    picture.save(name)


def glare():
    picture = Picture(-0.4, -0.22, 0.4, 0.22)
    picture.glow((0, 0), 0.4, RIM, 0.7, 0.55)
    for side in -1, 1:
        slit = [(0.05, -0.03), (0.24, 0.075), (0.2, -0.03), (0.13, -0.055)]
        picture.polygon([(side * x, y) for x, y in slit], "#ffe6fd")
    picture.save("glare")


def bulb():
    """The swollen bud of a darkness that light can burst."""
    picture = Picture(-0.8, -0.8, 0.8, 0.8)
    spikes = [blade(toward((0, 0), angle, 0.36), angle, rng.uniform(0.24, 0.34), 0.2, 25)
              for angle in scatter(rng, 0, 360, 12)]
    silhouette(picture, [smooth(lump(rng, (0, 0), 0.47, 0.47, 0.04)), *map(straight, spikes)],
               picture.radial((0, 0), 0.5, VIOLET, BLACK))
    picture.polygon(star((0, 0), 0.42, 0.1, 7), RIM, opacity=0.55)
    picture.glow((0, 0), 0.42, RIM)
    picture.circle((0, 0), 0.17, "#ffe6fd")
    picture.ellipse((-0.03, 0), 0.045, 0.15, BLACK)
    picture.save("dark-bulb")


def burr():
    """The whirling thorns of a darkness that flies, and the middle that they whirl round."""
    picture = Picture(-0.85, -0.85, 0.85, 0.85)
    hooks = [blade(toward((0, 0), angle, 0.25), angle + 15, rng.uniform(0.45, 0.58), 0.26, -65)
             for angle in scatter(rng, 0, 360, 9)]
    silhouette(picture, list(map(straight, hooks)), picture.radial((0, 0), 0.75, BLACK, BLACK, VIOLET))
    picture.save("dark-burr")

    core = Picture(-0.45, -0.45, 0.45, 0.45)
    core.circle((0, 0), 0.44, core.radial((0, 0), 0.44, (0.75, BLACK), (1, BLACK + "00")))
    core.save("dark-core")


mound("dark-mound", 0.7)
mound("dark-mound-wide", 1.5)
thorn("thorn-left", 45)
thorn("thorn-right", -45)
glare()
bulb()
burr()
