"""The globe, the darkness over it, its two skies and the stars."""

import random
from math import asinh, cos, exp, hypot, pi, sin, sqrt, tan

from colours import fade, mix, ramp
from mesh import Mesh
from planet import EYE_DISTANCE, RADIUS, coordinates, place_at, random_place, scaled
from shapes import spread

# Where the eye sees the planet's outline, in the plane through its centre.
OUTLINE = RADIUS * EYE_DISTANCE / sqrt(EYE_DISTANCE ** 2 - RADIUS ** 2)
STAR_DISTANCE = 60


def sphere(name, radius, columns, uv_at):
    def vertex(u, v):
        place = place_at((u - 0.5) * 2 * pi, (0.5 - v) * pi)
        return dict(position=scaled(place, radius), normal=place, uv=uv_at(u, v))

    mesh = Mesh()
    mesh.sheet([[vertex(u, v) for u in spread(0, 1, columns + 1)] for v in spread(0, 1, columns // 2 + 1)])
    mesh.save(name)


def ring(name, heights, colour_at, columns):
    """A flat ring round the planet's outline. Its heights over the outline run from the outside in."""
    def vertex(height, angle):
        x, y = (OUTLINE + height) * sin(angle), (OUTLINE + height) * cos(angle)
        return dict(position=(x, y, 0), colour=colour_at(x, y, height))

    mesh = Mesh()
    mesh.sheet([[vertex(height, angle) for angle in spread(0, 2 * pi, columns + 1)] for height in heights])
    mesh.save(name)


def heavens(name, gradient, mists, sun, far, near, rim):
    """The sky with its band of mist and the planet's halo. Coloured vertices cost half of what a picture would."""
    rng = random.Random(6)
    puffs = [(x, 2.4 + 0.3 * x + 1.1 * sin(x * 0.45) + rng.gauss(0, 1.1), rng.uniform(0.7, 2.3), rng.choice(mists),
              rng.uniform(0.07, 0.22)) for x in spread(-18, 18, 130)]

    def colour_at(x, y, height):
        colour = ramp(gradient, (y + 4.5) / 13)
        for puff_x, puff_y, size, mist, strength in puffs:
            along, across = (x - puff_x) / size, (y - puff_y - 0.35 * (x - puff_x)) / size * 2.2
            colour = mix(colour, mist, strength * exp(-along ** 2 - across ** 2))
        colour = mix(colour, sun, 0.65 * exp(-hypot(x - 5, y - 4.5) / 2.6))
        for glow, strength, depth in ((far, 0.9, 0.95), (near, 0.9, 0.42), (rim, 0.8, 0.1)):
            colour = mix(colour, glow, min(1, strength * exp(-height / depth)))
        return colour

    heights = [40, 15, *(12.5 * share ** 1.8 for share in spread(1, 0, 21)), -0.1]
    ring(f"{name}_sky", heights, colour_at, 80)

    # This one lies over the globe, and hides the steps of its outline.
    bands = {0.06: fade(rim, 0), 0.012: rim, -0.03: rim, -0.08: fade(near, 0.5), -0.3: fade(near, 0)}
    ring(f"{name}_rim", bands, lambda x, y, height: bands[height], 96)


def stars():
    rng = random.Random(2)
    mesh = Mesh()
    for _ in range(2000):
        longitude, latitude = coordinates(random_place(rng))
        size = 0.0017 + 0.0035 * rng.random() ** 6
        colour = fade(rng.choice(["#ffffff", "#cfe4ff", "#ffe9c4"]), rng.uniform(0.35, 1))
        mesh.sheet([[dict(position=scaled(place_at(longitude + x * size / cos(latitude), latitude + y * size),
                                          STAR_DISTANCE), uv=((x + 1) / 2, (y + 1) / 2), colour=colour)
                     for x in (1, -1)] for y in (1, -1)])
    mesh.save("stars")


sphere("globe", RADIUS, 56, lambda u, v: (u, v))
# The menu lights the darkness in tenths of world units. Its pattern is mapped so as to keep its shape near the poles.
sphere("darkness", RADIUS / 10, 104, lambda u, v: (u * 4, asinh(tan((v - 0.5) * pi * 0.98)) * 2 / pi))
heavens("dark", ["#1d1650", "#141548", "#0c1238", "#070b24"], ["#6a35c8", "#2f56c8", "#b040c0", "#1f8fb8"],
        sun="#8a4ae0", far="#5a2bb0", near="#9a45e0", rim="#eaa6ff")
heavens("bright", ["#2f8fa0", "#1f6690", "#173f78", "#101f50"], ["#5fe0d0", "#ffe0a0", "#6fb0ff", "#e8a8e0"],
        sun="#fff0b0", far="#3fb0d8", near="#8ff0e0", rim="#f6ffe6")
stars()
