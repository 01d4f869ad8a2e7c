"""The tree of light and the gate at a level's end."""

import random

import flora
from colours import fade
from palettes import LIGHT
from shapes import curl, leaf, ribbon, spread, star, toward
from svg import Picture

# Texels a unit: about one a pixel of the default window.
PPU = 80
AMBER = "#b8691a"
BARK = ["#b98a58", "#f3dfb4", "#fffaf0"]


def tree_of_light():
    """The bare tree, and apart from it the crown that blooms."""
    rng = random.Random(12)
    limbs, tips = flora.boughs(rng, (0, 0), 2.7, 0.26, fan=38)
    bare = Picture(-1.9, -0.15, 1.9, 3.4, PPU)
    flora.wood(bare, limbs, bare.vertical(0, 2.2, *BARK), AMBER)
    for tip in tips:
        bare.glow(tip, 0.26, LIGHT[1])
        bare.circle(tip, 0.065, LIGHT[2], stroke=LIGHT[0], stroke_width=0.025)
    bare.save("light-tree")

    crown = Picture(-2.1, -0.9, 2.1, 1.7, PPU)
    with crown.group((0, -2)):
        for x, y in sorted(tips, key=lambda tip: -tip[1]):
            flora.foliage(crown, rng, (x, y + 0.08), 0.52, 0.3, [AMBER, *LIGHT], 0.17)
    crown.save("light-crown")

    marker = Picture(-0.2, -0.2, 0.2, 0.2, 120)
    marker.polygon([(0, 0.18), (0.13, 0), (0, -0.18), (-0.13, 0)], marker.shaded(*LIGHT), stroke=AMBER,
                   stroke_width=0.015)
    marker.save("light-tree-marker")


def gate():
    """Two pale trunks that twine into a ring; the origin is the middle of its opening."""
    rng = random.Random(4)
    picture = Picture(-2.3, -1.65, 2.3, 2.5, PPU)
    wood = picture.vertical(-1.5, 1.6, *BARK)
    for side in -1, 1:
        with picture.group(scale=(side, 1)):
            ring = [toward((0, 0), angle, 1.42) for angle in spread(-38, 104, 14)]
            trunk = [(1.25, -1.62), (1.08, -1.3), *ring]
            for spine, width in ((curl((1.2, -0.9), -55, 1.05, 40), (0.3, 0.02)),
                                 (curl((1.1, -1.1), -125, 0.7, -45), (0.24, 0.02))):
                picture.blob(ribbon(spine, width), wood, stroke=AMBER, stroke_width=0.02)
            for angle in 5, 35, 62:
                twig = curl(toward((0, 0), angle, 1.45), angle + 25, 0.55, -50)
                picture.blob(ribbon(twig, (0.11, 0.02)), wood, stroke=AMBER, stroke_width=0.015)
                flora.foliage(picture, rng, twig[-1], 0.27, 0.17, [AMBER, *LIGHT], 0.13)
            picture.blob(ribbon(trunk, (0.42, 0.08)), wood, stroke=AMBER, stroke_width=0.025)
            picture.line([toward((0, 0), angle, 1.42 + 0.1 * (-1) ** step)
                          for step, angle in enumerate(spread(-36, 84, 9))], LIGHT[0], 0.045)
    picture.glow((0, 1.62), 0.7, LIGHT[1])
    for angle in spread(35, 145, 5):
        picture.blob(leaf((0, 1.45), angle, 0.75 - abs(angle - 90) / 250, 0.2), picture.shaded(*LIGHT), stroke=AMBER,
                     stroke_width=0.015)
    picture.circle((0, 1.5), 0.15, "#ffffff", stroke=LIGHT[0], stroke_width=0.04)
    picture.save("gate")

    veil = Picture(-1.45, -1.45, 1.45, 1.45, 60)
    veil.circle((0, 0), 1.4, veil.radial((0, 0), 1.4, "#fffbe8", fade(LIGHT[1], 0.85), fade(LIGHT[0], 0.6)))
    for angle in spread(0, 300, 6):
        arm = [toward((0, 0), angle + 190 * share, 0.1 + 1.25 * share) for share in spread(0, 1, 14)]
        veil.blob(ribbon(arm, lambda share: 0.6 * share * (1 - share)), LIGHT[2], opacity=0.7)
    veil.polygon(star((0, 0), 0.5, 0.1, 4), "#ffffff")
    veil.save("gate-veil")


tree_of_light()
gate()
