"""What the boss throws."""

import random

from palettes import DARKNESS
from shapes import blade, scatter, toward
from svg import Picture

BLACK, VIOLET, RIM = DARKNESS
rng = random.Random(9)


def rimmed(picture, shapes):
    for outline in dict(stroke=RIM + "40", stroke_width=0.16), dict(stroke=RIM, stroke_width=0.06), {}:
        for shape in shapes:
            picture.polygon(shape, BLACK, **outline)


orb = Picture(-0.7, -0.7, 0.7, 0.7, 110)
rimmed(orb, [blade(toward((0, 0), angle, 0.18), angle, rng.uniform(0.34, 0.44), 0.26, 55)
             for angle in scatter(rng, 0, 360, 10)])
orb.circle((0, 0), 0.3, orb.radial((0, 0), 0.3, "#ffffff", (0.25, "#ff8ae6"), (0.6, VIOLET), BLACK))
orb.save("orb")

spear = Picture(-1.3, -0.4, 0.7, 0.4, 110)
barbs = [blade((x, 0), 180 + side * 38, 0.42, 0.14, -side * 30) for x in (0.1, -0.25) for side in (-1, 1)]
rimmed(spear, [blade((0, 0), 0, 0.6, 0.24), blade((0, 0), 180, 1.2, 0.14), *barbs])
spear.glow((0.08, 0), 0.3, RIM, 1, 0.35)
spear.save("spear")
