"""Seeded plants. Each takes a Picture and a random.Random; `tones` are colours from the shade to the light."""

import math

from colours import mix, ramp
from shapes import blade, curl, heading, leaf, lerp, lump, moved, ribbon, scatter, spread, toward
from svg import point, smooth, straight


def _small_leaf(base, angle, length):
    middle = toward(base, angle, length * 0.5)
    left, right = (toward(middle, angle + side, length * 0.48) for side in (90, -90))
    return f"M{point(base)}Q{point(right)} {point(toward(base, angle, length))}Q{point(left)} {point(base)}Z"


def foliage(picture, rng, centre, radius_x, radius_y, tones, leaf_size=0.2):
    """A mass of leaves: a layer for each tone, each smaller than the last and nearer the light at the upper right."""
    for index, tone in enumerate(tones):
        share = index / len(tones)
        middle = centre[0] + radius_x * 0.3 * share, centre[1] + radius_y * 0.8 * share
        across, up = radius_x * (1 - 0.62 * share), radius_y * (1 - 0.8 * share)
        core = 0.92 - 0.3 * share
        picture.blob(lump(rng, middle, across * core, up * core, 0.06), tone)
        data = ""
        for angle in scatter(rng, 0, 360, max(8, round(11 * (across + up) / leaf_size))):
            x, y = toward((0, 0), angle, rng.uniform(core - 0.25, 1.0))
            droop = heading((0, 0), (x, y - 0.45)) + rng.uniform(-35, 35)
            data += _small_leaf((middle[0] + x * across, middle[1] + y * up), droop, leaf_size * rng.uniform(0.7, 1.3))
        picture.path(data, tone)


def boughs(rng, foot, height, girth, forks=3, fan=34, lean=0):
    """The wood of a branching tree: a list of (spine, width at the start, width at the end), and its twigs' tips."""
    limbs, tips = [], []

    def grow(start, angle, length, width, left):
        bend = rng.uniform(-22, 22) + (90 - angle) * 0.3
        spine = curl(start, angle - bend / 2, length, bend)
        sway = rng.uniform(-0.05, 0.05) * length
        spine = [toward(place, angle + 90, sway * math.sin(math.tau * index / 8)) for index, place in enumerate(spine)]
        limbs.append((spine, width, width * (0.72 if left else 0.3)))
        if not left:
            tips.append(spine[-1])
            return
        main = rng.choice((-1, 1))
        for side, turn, vigour in ((main, rng.uniform(0.5, 0.9), 0.68), (-main, rng.uniform(0.9, 1.4), 0.54)):
            grow(spine[-1], angle + side * fan * turn, length * rng.uniform(0.58, 0.82), width * vigour, left - 1)

    grow(foot, 90 - lean, height * 0.4, girth, forks)
    return limbs, tips


def wood(picture, limbs, paint, rim=None):
    """Draws boughs, with a flared foot and, if `rim` is a paint, a line of light down their right side."""
    outlines = [ribbon(spine, (start, end)) for spine, start, end in limbs]
    trunk, girth, _ = limbs[0]
    flare = [(place, girth * (0.3 + 0.85 * 0.45 ** index)) for index, place in enumerate(trunk)]
    outlines.append([(x - half, y - girth * 0.3) for (x, y), half in flare] +
                    [(x + half, y - girth * 0.3) for (x, y), half in reversed(flare)])
    for fill, shift in ((rim, girth * 0.09), (paint, 0)):
        if fill:
            picture.path("".join(straight(moved(outline, shift, 0)) for outline in outlines), fill)
            for spine, _, end in limbs:
                picture.circle((spine[-1][0] + shift, spine[-1][1]), end / 2, fill)


def tree(picture, rng, foot, height, bark, tones, rim=None, forks=3, fan=34, lean=0, leaf_size=0.2, flat=0.45):
    """A broad-crowned tree. `flat` is the height of a mass of its leaves over the width."""
    limbs, tips = boughs(rng, foot, height, height * 0.075, forks, fan, lean)
    size = height * 0.3 * 0.8 ** forks
    for x, y in tips:
        foliage(picture, rng, (x + rng.uniform(-0.6, 0.6) * size, y - size * 0.3), size * 1.05, size * flat,
                [mix(tones[0], bark, 0.4)], leaf_size)
    wood(picture, limbs, bark, rim)
    for x, y in sorted(tips, key=lambda tip: -tip[1]):
        across = size * rng.uniform(0.85, 1.25)
        foliage(picture, rng, (x, y + size * 0.15), across, across * flat, tones, leaf_size)
    return tips


def grass(picture, rng, left, right, floor, height, tones, density=16, width=0.055):
    """Blades between two x. `floor` is a height or a function of x."""
    floor_at = floor if callable(floor) else lambda x: floor
    for tone in tones:
        blades = (blade((x, floor_at(x) - 0.02), 90 + rng.uniform(-18, 14), height * (0.35 + 0.65 * rng.random() ** 2),
                        width, rng.uniform(-55, 40))
                  for x in scatter(rng, left, right, max(1, round((right - left) * density / len(tones)))))
        picture.path("".join(map(straight, blades)), tone)


def tuft(picture, rng, foot, height, tones, count=14, width=0.07, fan=40):
    """Long blades that spring from one spot."""
    for index in range(count):
        side = rng.uniform(-1, 1)
        length = height * rng.uniform(0.6, 1) * (1 - 0.35 * index / count)
        picture.polygon(blade((foot[0] + side * height * 0.12, foot[1]), 90 - side * fan * 0.6, length, width,
                              -side * fan * 1.5), ramp(tones, index / count))


def frond(picture, base, angle, length, bend, paint, pairs=13):
    """One fern leaf."""
    spine = curl(base, angle, length, bend, pairs + 2)
    data = straight(ribbon(spine, (length * 0.02, length * 0.005)))
    for index in range(2, pairs + 2):
        size = length * 0.2 * math.sin(math.pi * lerp(0.25, 0.94, (index - 2) / pairs))
        for side in (-62, 62):
            data += smooth(leaf(spine[index], heading(spine[index], spine[index + 1]) + side, size, length * 0.05,
                                -side * 0.4))
    picture.path(data, paint)


def fern(picture, rng, foot, height, tones, count=7):
    sides = sorted(spread(-1, 1, count), key=abs)
    for index, side in enumerate(sides):
        frond(picture, foot, 90 - side * 42 + rng.uniform(-6, 6), height * rng.uniform(0.9, 1.15),
              -side * 70 + rng.uniform(-22, 22), ramp(tones, index / (count - 1)))


def vine(picture, rng, top, length, paint, leaf_size=0.13):
    """A hanging creeper. Returns its tip."""
    phase, sway = rng.uniform(0, math.tau), rng.uniform(0.03, 0.08)
    spine = [(top[0] + sway * math.sin(phase + drop * 3), top[1] - drop)
             for drop in spread(0, length, max(3, round(length / leaf_size * 1.2)))]
    picture.line(spine, paint, leaf_size * 0.18)
    leaves = (_small_leaf(place, -90 - 48 * (-1) ** index + rng.uniform(-18, 18), leaf_size * rng.uniform(0.8, 1.3))
              for index, place in enumerate(spine))
    picture.path("".join(leaves), paint)
    return spine[-1]


def toadstool(picture, rng, foot, height, radius, stem, cap, light=None, lean=0):
    """A mushroom. `cap` runs from the brim to the crown; `light` makes its gills and spots shine."""
    spine = curl(foot, 90 - lean * 1.6, height, lean * 1.3)
    if light:
        picture.glow(spine[-1], radius * 1.7, light, 0.55)
    with picture.group(spine[-1], -lean * 0.6, radius):
        picture.ellipse((0, 0.02), 0.97, 0.19, light or mix(stem, cap[0], 0.5))
        for angle in spread(180, 360, 15):
            x, y = toward((0, 0), angle, 1)
            picture.line([(x * 0.12, 0.06), (x * 0.93, 0.02 + y * 0.17)], mix(stem, cap[0], 0.6), 0.018, opacity=0.6)
    picture.polygon(ribbon(spine, lambda share: radius * (0.2 + 0.22 * (1 - share) ** 3 + 0.08 * share ** 8)),
                    picture.shaded(stem, stem, mix(stem, light or cap[0], 0.5)))
    with picture.group(spine[-1], -lean * 0.6, radius):
        dome = rng.uniform(0.5, 0.72)
        picture.blob([(-1.02, 0.02), (-1.02, 0.02), (-0.68, dome * 0.7), (0, dome), (0.68, dome * 0.7), (1.02, 0.02),
                      (1.02, 0.02), (0.55, 0.11), (-0.55, 0.11)], picture.shaded(*cap))
        for x in scatter(rng, -0.7, 0.7, 6) if light else ():
            size = rng.uniform(0.03, 0.075)
            picture.ellipse((x, 0.2 + rng.random() * (dome - 0.28) * (1 - x * x * 1.5)), size, size * 0.7, light,
                            opacity=0.85)
