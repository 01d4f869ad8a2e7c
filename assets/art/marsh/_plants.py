"""What grows in the Glow Marsh."""

from flora import boughs, foliage, tuft, vine, wood
from shapes import curl, scatter


def willow(picture, rng, foot, height, bark, tones, shine=None, rim=None):
    """A weeping tree. Some of its strands end in a drop of light, if `shine` is a colour."""
    limbs, tips = boughs(rng, foot, height, height * 0.09, 3, 33, rng.uniform(-8, 8))
    wood(picture, limbs, bark, rim)
    size = height * 0.14
    for x, y in tips:
        for index, strand in enumerate(scatter(rng, x - size, x + size, 7)):
            tip = vine(picture, rng, (strand, y), (y - foot[1]) * rng.uniform(0.2, 0.55), tones[index % 2],
                       0.07 + height * 0.011)
            if shine and rng.random() < 0.25:
                picture.glow(tip, 0.22, shine, 0.7)
                picture.circle(tip, 0.028, shine)
        foliage(picture, rng, (x, y), size * 1.1, size * 0.42, tones, 0.08 + height * 0.012)


def reeds(picture, rng, foot, height, tones, head):
    tuft(picture, rng, foot, height * 0.8, tones, 9, height * 0.04, 22)
    for side in scatter(rng, -1, 1, 3):
        stalk = curl((foot[0] + side * 0.12, foot[1]), 90 - side * 7, height * rng.uniform(0.75, 1), -side * 14, 10)
        picture.line(stalk, tones[0], height * 0.018)
        picture.line(stalk[7:10], head, height * 0.06)
