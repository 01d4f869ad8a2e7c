"""What is left standing in The Blight."""

from flora import boughs, wood
from shapes import scatter
from svg import straight


def dead_tree(picture, rng, foot, height, bark, rim=None, ember=None, forks=5, lean=0):
    """A bare tree, smouldering if `ember` is a colour. Returns its twigs' tips."""
    limbs, tips = boughs(rng, foot, height, height * 0.085, forks, 31, lean)
    wood(picture, limbs, bark, rim)
    for spine, width, _ in limbs[:2] if ember else ():
        crack = [(x + rng.uniform(-0.2, 0.2) * width, y) for x, y in spine[1:6]]
        picture.glow(crack[2], width * 2, ember, 0.35, 1.8)
        picture.path(straight(crack, closed=False), stroke=ember, stroke_width=width * 0.08)
    return tips


def tower(picture, rng, foot, height, shade, lit):
    """A broken tower whose windows show the sky."""
    with picture.group(foot, rng.uniform(-5, 5), height):
        crown = [(x, 0.92 - x * 0.9 + rng.uniform(-0.05, 0.05)) for x in scatter(rng, -0.14, 0.14, 6)]
        windows = "".join(f"M{x} {y}v.09l.025 .04l.025 -.04v-.09Z"
                          for x, y in ((-0.07, 0.66), (0, 0.44), (-0.08, 0.22)))
        picture.path(straight([(-0.17, -0.3), (-0.14, 1), *crown, (0.14, 0.75), (0.17, -0.3)]) + windows, shade,
                     fill_rule="evenodd")
        picture.polygon([(0.14, -0.3), (0.125, 0.76), (0.14, 0.75), (0.17, -0.3)], lit)
