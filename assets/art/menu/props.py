"""What stands on the planet. The light comes from the upper right, and each picture's foot is its origin."""

import random
from contextlib import contextmanager
from math import cos, radians, sin

import flora
from colours import fade, mix, ramp
from palettes import BRASS, DARKNESS, LIGHT, PALETTES
from shapes import blade, curl, leaf, ribbon, rounded, scatter, spread, star, toward
from svg import Picture, smooth, straight

STONE = ["#3c5a6c", "#7fa3a8", "#dcebd8"]
rng = random.Random()


@contextmanager
def drawing(name, half_width, height, below=0.12, ppu=110):
    rng.seed(name)
    picture = Picture(-half_width, -below, half_width, height, ppu=ppu)
    yield picture
    picture.save(name)


def crown(picture, centre, radius_x, radius_y, tones):
    """A round mass of leaves, in tufts that brighten towards the light."""
    for layer, tone in enumerate(tones):
        size, shift = 1 - 0.2 * layer, 0.15 * layer
        middle = centre[0] + radius_x * shift * 0.7, centre[1] + radius_y * shift
        picture.ellipse(middle, radius_x * size * 0.75, radius_y * size * 0.75, tone)
        for angle in map(radians, scatter(rng, 0, 360, 10 - layer)):
            tuft = middle[0] + cos(angle) * radius_x * size * 0.7, middle[1] + sin(angle) * radius_y * size * 0.7
            picture.circle(tuft, min(radius_x, radius_y) * size * rng.uniform(0.3, 0.4), tone)


def trunk(picture, height, girth, tones):
    outline = [(-girth * 1.7, 0), (-girth * 1.7, 0), (-girth * 0.8, height * 0.25), (-girth * 0.6, height),
               (girth * 0.6, height), (girth * 0.8, height * 0.25), (girth * 1.7, 0), (girth * 1.7, 0), (0, -girth / 2)]
    picture.blob(outline, picture.linear((-girth, 0), (girth * 1.3, 0), *tones))


def tree(name, height, radius, leaves, bark, boughs=0):
    with drawing(name, radius * 1.9, height + 0.2) as picture:
        trunk(picture, height * 0.65, radius * 0.15, bark)
        for side in (-1, 1)[:boughs]:
            tip = side * radius * 0.85, height - radius * (1.35 + 0.12 * side)
            picture.line([(0, height * 0.2), (tip[0] * 0.6, tip[1] - radius * 0.45), tip], bark[0], radius * 0.12)
            crown(picture, tip, radius * 0.7, radius * 0.52, leaves)
        crown(picture, (0, height - radius * 0.85), radius, radius * 0.85, leaves)


def poplar(name, height, leaves, bark):
    with drawing(name, 0.3, height + 0.1) as picture:
        trunk(picture, height * 0.4, 0.028, bark)
        for layer, tone in enumerate(leaves):
            picture.blob(leaf((0.022 * layer, 0.1 + 0.09 * layer), 90, height * (0.88 - 0.14 * layer),
                              0.34 - 0.07 * layer), tone)


def fir(name, height, leaves, bark):
    with drawing(name, height * 0.36, height + 0.05) as picture:
        trunk(picture, height * 0.3, height * 0.035, bark)
        for share in spread(0, 1, 4):
            hem, half = height * (0.16 + 0.54 * share), height * (0.29 - 0.16 * share)
            tip = (0, hem + height * (0.38 - 0.08 * share))
            skirt = [(x, hem - 0.05 * height * (k % 2) - 0.02 * cos(x / half * 1.5)) for k,
                     x in enumerate(spread(half, -half, 7))]
            tones = ramp(leaves, 0.05 + 0.2 * share), (0.5, ramp(leaves, 0.3 + 0.25 * share)), ramp(leaves,
                                                                                                    0.75 + 0.25 * share)
            picture.polygon(rounded([tip, *skirt], 0.015),
                            picture.linear((-half, hem), (half * 0.8, hem + half * 0.5), *tones))


def bush(name, leaves, berries):
    with drawing(name, 0.36, 0.36) as picture:
        crown(picture, (-0.1, 0.07), 0.14, 0.11, leaves[:3])
        crown(picture, (0.06, 0.1), 0.18, 0.15, leaves)
        for x in scatter(rng, -0.17, 0.18, 5):
            picture.circle((x, rng.uniform(0.05, 0.18)), 0.017, berries)


def peak(name, rock, cap, lava=None):
    with drawing(name, 0.95, 1.7 if lava else 1.3, below=0.15) as picture, picture.dissolved(-0.14, 0.1):
        for x, height, half in ((0.42, 0.66, 0.46), (-0.08, 1.15, 0.66), (-0.5, 0.5, 0.4)):
            top, foot = (x, height), -0.15
            ridge = [top, (x + half * 0.1, height * 0.7), (x - half * 0.1, height * 0.45), (x + half * 0.18, foot)]
            right = [(x + half, foot), (x + half * 0.62, height * 0.36), (x + half * 0.42, height * 0.48),
                     (x + 0.05, height - 0.02)]
            outline = [*right, top, (x - half * 0.35, height * 0.62), (x - half * 0.5, height * 0.5), (x - half, foot)]
            with picture.group(clip=straight(rounded(outline, 0.03))):
                picture.cover(picture.vertical(0, height, rock[2], rock[3]))
                hem = [(x + half * k / 8, height * (0.7 + 0.07 * (-1) ** k)) for k in range(-5, 6)]
                picture.polygon([*hem, (x + half, 2), (x - half, 2)], cap)
                picture.polygon([*ridge, (x - 1, foot), (x - 1, 2)], fade(rock[1], 0.55))
                if lava:
                    picture.line(ridge[:3], lava, 0.03)
            if lava and height > 1:
                picture.glow(top, 0.5, lava, 0.75)


def windmill():
    with drawing("heights_mill", 0.3, 1) as picture:
        picture.blob([(-0.2, 0), (-0.2, 0), (-0.12, 0.68), (-0.12, 0.68), (0.12, 0.68), (0.12, 0.68), (0.2, 0),
                      (0.2, 0), (0, -0.05)],
                     picture.linear((-0.2, 0), (0.2, 0), "#b98a80", "#ffeccb", "#fff8e4"))
        picture.polygon(rounded([(-0.19, 0.65), (0, 0.93), (0.19, 0.65)], 0.03),
                        picture.linear((-0.2, 0), (0.2, 0), "#7c2a30", "#e0583a"))
        picture.path("M-.05 -.04V.12a.05 .05 0 0 0 .1 0V-.04Z", BRASS[1])
        picture.circle((0, 0.36), 0.035, LIGHT[0])
    with drawing("heights_sails", 0.5, 0.5, below=0.5) as picture:
        for angle in range(0, 360, 90):
            with picture.group(angle=angle):
                picture.polygon([(0.12, 0), (0.46, 0), (0.46, 0.13), (0.12, 0.08)], BRASS[4], stroke=BRASS[2],
                                stroke_width=0.012)
                picture.line([(0, 0), (0.47, 0)], BRASS[1], 0.02)
        picture.circle((0, 0), 0.04, BRASS[1])


def meadow(palette):
    leaves, bark = ["#1f7566", "#369a66", "#6cc468", "#b4e888"], ["#3a4a48", "#9a8a62"]
    tree("meadow_tree_0", 0.95, 0.3, leaves, bark, boughs=2)
    tree("meadow_tree_1", 0.68, 0.25, leaves, bark)
    tree("meadow_blossom", 0.85, 0.28, ["#c9708c", "#ec9aa6", "#fcc4c0", "#fff0e0"], bark, boughs=2)
    bush("meadow_bush", leaves, LIGHT[2])
    with drawing("meadow_flowers", 0.25, 0.3) as picture:
        flora.tuft(picture, rng, (0, 0), 0.16, leaves[:3], count=7, width=0.035)
        for x in scatter(rng, -0.15, 0.15, 4):
            head = x, rng.uniform(0.1, 0.22)
            picture.line([(x * 0.4, 0), head], leaves[0], 0.01)
            picture.polygon(rounded(star(head, 0.055, 0.025, 5), 0.02), rng.choice([*palette.petals, "#ffffff"]))
            picture.circle(head, 0.012, LIGHT[0])
    with drawing("meadow_hill", 0.8, 0.6, below=0.15) as picture, picture.dissolved(-0.14, 0.12):
        for x, height, half in ((0.25, 0.52, 0.5), (-0.28, 0.36, 0.48)):
            picture.blob([(x - half, -0.2), (x - half * 0.55, height * 0.65), (x, height),
                          (x + half * 0.55, height * 0.65), (x + half, -0.2)],
                         picture.linear((x - half * 0.6, 0), (x + half * 0.4, height), "#3a9a6a", "#7bcb6c", "#d4f494"))


def wood(palette):
    leaves, bark = ["#0b4238", "#15683f", "#349645", "#96d45c"], ["#22261e", "#7a6a3a"]
    tree("wood_giant", 1.4, 0.45, leaves, bark, boughs=2)
    fir("wood_fir_0", 1.1, leaves, bark)
    fir("wood_fir_1", 0.8, ["#0d4a48", "#177458", "#3aa468", "#a0dc84"], bark)
    bush("wood_bush", leaves, palette.petals[0])


def marsh(palette):
    leaves = ["#0f2c60", "#17508a", "#2482ac", "#5cc8d8"]
    for name, caps in (("marsh_cap_0", [(0, 0.62, 0.32), (0.22, 0.22, 0.13)]),
                       ("marsh_cap_1", [(-0.06, 0.34, 0.19), (0.14, 0.17, 0.11)])):
        with drawing(name, 0.65, 1.2, below=0.2) as picture:
            for x, height, radius in caps:
                picture.glow((x, height), radius * 1.5, palette.spark, 0.6)
                flora.toadstool(picture, rng, (x, 0), height, radius, "#bfeef4", ["#8ff4ff", "#2aa8e8", "#2f62d0"],
                                "#e8ffff")
    with drawing("marsh_willow", 0.55, 1.1) as picture:
        trunk(picture, 0.6, 0.055, palette.bark[:2])
        for x in scatter(rng, -0.38, 0.38, 17):
            length = rng.uniform(0.3, 0.52)
            picture.blob(leaf((x * 0.9, 0.7), -90 + x * 20, length, 0.07), ramp(leaves, 0.35 + x * 0.8))
            picture.circle(toward((x * 0.9, 0.7), -90 + x * 20, length), 0.013, palette.spark)
        crown(picture, (0, 0.74), 0.4, 0.22, leaves)
    with drawing("marsh_reeds", 0.25, 0.45) as picture:
        flora.tuft(picture, rng, (0, 0), 0.3, leaves[1:], count=9, width=0.035, fan=30)
        for x in (-0.08, 0.02, 0.1):
            picture.ellipse((x, 0.3 - abs(x) * 0.7), 0.016, 0.045, palette.spark)


def heights(palette):
    tree("heights_tree_0", 0.8, 0.26, ["#8e2f34", "#c44a30", "#ea7c36", "#ffc060"], palette.bark[:2], boughs=2)
    poplar("heights_tree_1", 0.85, ["#a8482c", "#dc7c30", "#f6b040", "#ffe08a"], palette.bark[:2])
    bush("heights_bush", palette.leaves, LIGHT[2])
    peak("heights_peak", ["", "#54305c", "#c8784c", "#e8a070"], "#fff4e0")
    windmill()


def blight(palette):
    peak("blight_peak", ["", "#17121c", "#5a4a4a", "#6a5450"], "#3a2e32", lava=palette.spark)
    for name, height in (("blight_tree_0", 0.85), ("blight_tree_1", 0.62)):
        with drawing(name, 0.7, 1.2) as picture:
            limbs, tips = flora.boughs(rng, (0, 0), height, height * 0.11)
            flora.wood(picture, limbs, palette.bark[0], palette.bark[2])
            for tip in tips[::2]:
                picture.glow(tip, 0.07, palette.spark)
    with drawing("blight_ember", 0.35, 0.45, below=0.25) as picture:
        picture.glow((0, 0.1), 0.34, palette.spark, 0.6)
        for x, angle, length in ((-0.06, 120, 0.2), (0.07, 62, 0.22), (0, 94, 0.33)):
            picture.polygon(blade((x, 0), angle, length, 0.11), picture.shaded(palette.rock[1], *palette.petals))


def darkness():
    for index, height in enumerate((0.75, 0.55, 0.42)):
        with drawing(f"thorns_{index}", 0.6, 0.9, below=0.15) as picture, picture.dissolved(-0.08, 0.12):
            spikes = []
            for x in spread(-0.36, 0.36, 5):
                length = height * (1.15 - abs(x) * 1.3) * rng.uniform(0.8, 1.1)
                spikes.append(ribbon(curl((x * height, -0.1), 90 - x * 75, length, rng.uniform(-40, 40)), (0.2, 0)))
            for spike in spikes:
                picture.polygon(spike, DARKNESS[2], stroke=fade(DARKNESS[2], 0.8), stroke_width=0.022)
            for spike in spikes:
                picture.polygon(spike, DARKNESS[0])
            for side in (-1, 1) if index == 0 else ():
                picture.glow((side * 0.08, 0.17), 0.11, DARKNESS[2], 0.8)
                picture.blob(leaf((side * 0.035, 0.145), 90 - side * 62, 0.11, 0.04), "#ffd8ff")


def clouds():
    for index, half in enumerate((0.62, 0.42)):
        with drawing(f"cloud_{index}", 0.9, 0.6, below=0.05) as picture, picture.dissolved(-0.04, 0.16):
            puffs = [((x, 0.1), (0.3 - 0.3 * abs(x)) * rng.uniform(0.7, 1.15) * (0.5 + half))
                     for x in spread(-half, half, 6)]
            for (x, y), radius in puffs:
                picture.circle((x, y), radius, picture.vertical(0, 0.36, "#c4dcf0", "#ffffff"))


def gate(name, horned):
    def arch(half, shoulder, tip):
        return [(-half, 0), (-half, 0), (-half, shoulder), (-half * 0.62, tip * 0.85), (0, tip), (0, tip),
                (half * 0.62, tip * 0.85), (half, shoulder), (half, 0), (half, 0)]

    stone = [mix(tone, "#8a4a5a", 0.45) for tone in STONE] if horned else STONE
    with drawing(name, 0.75, 1.3, below=0.3, ppu=150) as picture:
        picture.glow((0, 0.42), 0.72, LIGHT[1], 0.7)
        for side in (-1, 1) if horned else ():
            picture.polygon(ribbon(curl((side * 0.24, 0.66), 90 - side * 70, 0.48, side * 95), (0.15, 0)), stone[2],
                            stroke=stone[0], stroke_width=0.018)
        picture.polygon(rounded([(-0.44, -0.08), (-0.41, 0.05), (0.41, 0.05), (0.44, -0.08)], 0.04),
                        picture.shaded(stone[0], stone[1], stone[2]))
        picture.blob(arch(0.34, 0.46, 0.94), picture.linear((-0.34, 0.3), (0.34, 0.55), *stone[1:]), stroke=stone[0],
                     stroke_width=0.022)
        with picture.group(clip=smooth(arch(0.34, 0.46, 0.94))):
            for angle in (-20, 12, 48, 132, 168, 200):
                picture.line([(0, 0.36), toward((0, 0.36), angle, 0.7)], stone[0], 0.012, opacity=0.6)
        picture.blob(arch(0.205, 0.42, 0.75), picture.radial((0, 0.25), 0.5, "#ffffff", *reversed(LIGHT)),
                     stroke=stone[0], stroke_width=0.018)
        picture.polygon(star((0, 0.87), 0.1, 0.055, 4), "#ff6a4a" if horned else LIGHT[1], stroke=stone[0],
                        stroke_width=0.014)
        for side in (-1, 1):
            crown(picture, (side * 0.37, 0.06), 0.1, 0.085, PALETTES["meadow"].leaves[1:])


def landmarks():
    gate("gate", horned=False)
    gate("boss_gate", horned=True)
    tree("first_tree", 1.5, 0.46, ["#e08a2c", *LIGHT], ["#d9b070", "#fffbe6"], boughs=2)
    with drawing("play", 0.6, 1.1, below=0.1, ppu=170) as picture:
        picture.glow((0, 0.5), 0.6, LIGHT[1], 0.8)
        pin = "M0 0L-.2 .26A.31 .31 0 1 0 .2 .26Z"
        picture.path(pin, stroke="#12284a", stroke_width=0.085, opacity=0.55)
        picture.path(pin, picture.shaded(LIGHT[0], LIGHT[1], "#ffe9a0"), stroke="#fffbe8", stroke_width=0.04)
        picture.polygon(rounded([(-0.11, 0.32), (-0.11, 0.68), (0.2, 0.5)], 0.05), "#17305a")


for paint in (meadow, wood, marsh, heights, blight):
    paint(PALETTES[paint.__name__])
darkness()
clouds()
landmarks()
