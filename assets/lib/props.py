"""Scenery that several regions share in their own colours. Everything stands on y 0 and reaches a little below it."""

from contextlib import contextmanager
from random import Random

from colours import fade, mix, ramp
from flora import foliage, grass, vine
from shapes import between, curl, leaf, moved, rounded, scatter, spread, toward
from svg import Picture, straight


@contextmanager
def prop(name, width, height, ppu=76):
    """Yields a picture and its own random source, and saves the picture under the name."""
    picture = Picture(-width / 2, -0.25, width / 2, height, ppu)
    yield picture, Random(f"{name} {width} {height}")
    picture.save(name)


def stone_tones(palette):
    """Stone that stands behind the path: paler than the ground, so that it is not taken for an obstacle."""
    return [mix(tone, palette.mist, 0.22) for tone in palette.rock[1:]]


def bush(picture, rng, half, height, tones, berries=None):
    for x in sorted(scatter(rng, -half * 0.62, half * 0.62, 4), key=abs):
        rise = height * (1 - 0.55 * abs(x) / half)
        foliage(picture, rng, (x, rise * 0.36), half * 0.42, rise * 0.46, tones, 0.15)
    for x in scatter(rng, -half * 0.7, half * 0.7, 9) if berries else ():
        blossom(picture, (x, height * rng.uniform(0.2, 0.7) * (1 - 0.5 * abs(x) / half)), 0.06, berries)


def blossom(picture, centre, radius, tones):
    for angle in spread(18, 306, 5):
        picture.circle(toward(centre, angle, radius * 0.6), radius * 0.48, tones[1])
    picture.circle(centre, radius * 0.36, tones[0])


def boulder(picture, rng, x, half, height, tones, wear=0.14):
    outline = [(x - half, -0.2), (x - half * rng.uniform(0.85, 1), height * 0.45), (x - half * 0.45, height * 0.93),
               (x + half * rng.uniform(0.1, 0.4), height), (x + half * 0.85, height * 0.55), (x + half, -0.2)]
    shape = rounded(outline, wear)
    picture.polygon(shape, picture.shaded(tones[0], tones[1]))
    knot = x + half * 0.2, height * 0.58
    with picture.group(clip=straight(shape)):
        picture.polygon([between(outline[1], outline[2], 0.6), *moved(outline[2:5], 0.03, 0.03), knot],
                        mix(*tones[1:], 0.7))
        picture.polygon([knot, outline[4], outline[5], (x + half * 0.45, -0.2)], mix(*tones[1:], 0.2))


def rocks(picture, rng, palette, size, wear=0.14):
    for x, half, height in ((0, 0.62, 1), (-0.62, 0.36, 0.48), (0.66, 0.28, 0.3)):
        boulder(picture, rng, x * size, half * size, height * size, stone_tones(palette), wear * size)
    grass(picture, rng, -size, size, 0, 0.34, palette.turf[:2], 14)


def spires(picture, rng, count, height, stem, petals):
    """Tall flowers with florets up their stalks."""
    for x in scatter(rng, -0.35, 0.35, count):
        spine = curl((x, -0.1), 90 - x * 25, height * rng.uniform(0.6, 1), rng.uniform(-22, 22), 16)
        picture.line(spine, stem, 0.024)
        picture.blob(leaf(spine[1], 90 + rng.choice((-40, 40)), height * 0.35, 0.08, rng.uniform(-40, 40)), stem)
        for index, place in enumerate(spine[8:]):
            for side in (25, 155):
                picture.blob(leaf(place, side, 0.13 - index * 0.009, 0.06), ramp(petals, index / 8))


def daisies(picture, rng, count, stem, petals):
    for x in scatter(rng, -0.5, 0.5, count):
        spine = curl((x, -0.1), 90 - x * 30, rng.uniform(0.35, 0.68), rng.uniform(-30, 30))
        picture.line(spine, stem, 0.022)
        picture.blob(leaf(spine[3], rng.choice((35, 145)), 0.18, 0.06), stem)
        blossom(picture, spine[-1], rng.uniform(0.06, 0.09), petals)


def rune(picture, centre, radius, colour):
    """The spiral that the old builders carved everywhere."""
    spiral = [toward(centre, turn * 40, radius * turn / 20) for turn in range(1, 21)]
    picture.glow(centre, radius * 2.6, colour, 0.35)
    picture.line(spiral, colour, radius * 0.13)


def menhir(picture, rng, palette, x, height, shine):
    boulder(picture, rng, x, height * 0.2, height, stone_tones(palette), 0.2)
    rune(picture, (x - height * 0.02, height * 0.5), height * 0.11, shine)


def arch(picture, rng, palette, radius, pier, missing=(), overgrown=True):
    """A ruined gateway of dressed stone, without the wedges whose numbers are in `missing`."""
    tones, thickness = stone_tones(palette), 0.5

    def block(corners):
        lit = rng.uniform(0.25, 0.6)
        picture.polygon(rounded(corners, 0.07), picture.shaded(ramp(tones, lit - 0.2), ramp(tones, lit + 0.15)),
                        stroke=tones[0], stroke_width=0.03)

    levels = spread(-0.2, pier, round(pier / 0.42) + 1)
    for side in (-1, 1):
        for low, high in zip(levels, levels[1:]):
            inner, outer = side * radius, side * (radius + thickness + rng.uniform(-0.03, 0.07))
            block([(inner, low), (outer, low), (outer, high), (inner, high)])
    for index in set(range(9)) - set(missing):
        reach = radius + thickness * (1.3 if index == 4 else rng.uniform(0.95, 1.08))
        block([toward((0, pier), 20 * step, distance)
               for step, distance in ((index, radius), (index, reach), (index + 1, reach), (index + 1, radius))])
    if overgrown:
        for angle in (58, 112, 135, 160):
            place = toward((0, pier), angle, radius + thickness * 0.8)
            vine(picture, rng, place, rng.uniform(0.8, 1.7), palette.leaves[2])
            foliage(picture, rng, place, 0.34, 0.15, palette.leaves[1:], 0.12)
    grass(picture, rng, -radius - 0.7, radius + 0.7, 0, 0.4, palette.turf[:2], 10)


def log(picture, rng, half, girth, bark, heart):
    picture.polygon(rounded([(-half, -0.15), (half, -0.15), (half, girth), (-half, girth * 0.85)], 0.12),
                    picture.shaded(bark[0], bark[1], mix(bark[1], bark[2], 0.3)))
    for y in scatter(rng, 0.05, girth * 0.8, 5):
        start = rng.uniform(-half * 0.9, 0)
        picture.line([(start, y), (start + half * 0.4, y + 0.03), (start + half * 0.85, y)], bark[0], 0.025)
    for share in (1, 0.82, 0.55, 0.28):
        picture.ellipse((half, girth / 2 - 0.05), girth * 0.27 * share, (girth / 2 + 0.05) * share,
                        heart if share < 1 else bark[1], stroke=bark[1], stroke_width=0.02)


def lantern(picture, hook, drop, frame, shine):
    x, y = hook[0], hook[1] - drop
    picture.line([hook, (x, y)], frame, 0.02)
    picture.glow((x, y - 0.2), 0.7, shine, 0.55)
    picture.polygon([(x - 0.12, y - 0.06), (x + 0.12, y - 0.06), (x + 0.08, y - 0.34), (x - 0.08, y - 0.34)],
                    picture.shaded(shine, fade(shine, 0.6)), stroke=frame, stroke_width=0.025)
    picture.polygon([(x - 0.18, y - 0.07), (x, y + 0.06), (x + 0.18, y - 0.07)], frame)
