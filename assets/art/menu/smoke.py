"""The pattern that creeps over the planet's darkness and frays its edge. It tiles both ways."""

import random
from math import pi, sin

from shapes import curl, ribbon, scatter
from svg import Picture

SIZE = 8
rng = random.Random(3)
picture = Picture(0, 0, SIZE, SIZE, ppu=56, texture=True)
spots = [(x, y) for y in scatter(rng, 0, SIZE, 9) for x in scatter(rng, 0, SIZE, 9)]
puffs = [(spot, rng.uniform(0.8, 1.8), rng.choice(["#000000", "#b0b0b0"])) for spot in spots]
wisps = [(curl(spot, rng.uniform(-40, 60), rng.uniform(1.2, 2.6), rng.uniform(-220, 220), steps=14),
          rng.choice(["#101010", "#f0f0f0"])) for spot in spots]

picture.cover("#686868")
for shift in (-SIZE, 0, SIZE):
    with picture.group(at=(0, shift)), picture.wrapped():
        for spot, radius, tone in puffs:
            picture.glow(spot, radius, tone, 0.6)
        for spine, tone in wisps:
            for width in (0.5, 0.36, 0.22, 0.1):
                picture.blob(ribbon(spine, lambda share: width * sin(share * pi) ** 2), tone, opacity=0.19)
picture.save("smoke")
