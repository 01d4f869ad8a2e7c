"""One picture for each ability, which shows the move and the touches that make it."""

import random
from contextlib import contextmanager

from flora import grass
from heroine import PARTS, portray
from palettes import DARKNESS, LIGHT, PALETTES
from shapes import bezier, blade, lump, ribbon, rounded, scatter, star, toward
from svg import Picture, smooth, straight

HALF_WIDTH, BOTTOM, TOP = 3.5, -0.6, 2.6
MEADOW = PALETTES["meadow"]
LEAPING = dict(near_leg=(72, -90), far_leg=(-30, -40), near_arm=(-80, 25), far_arm=(95, 25), lean=10, hair=12)
rng = random.Random(11)


@contextmanager
def lesson(name, gap=None):
    """A framed piece of meadow at night, with its ground at height 0."""
    picture = Picture(-HALF_WIDTH, BOTTOM, HALF_WIDTH, TOP, 112)
    left, right, bottom, top = -HALF_WIDTH + 0.03, HALF_WIDTH - 0.03, BOTTOM + 0.03, TOP - 0.03
    frame = straight(rounded([(left, bottom), (right, bottom), (right, top), (left, top)], 0.4))
    with picture.group(clip=frame):
        picture.cover(picture.vertical(BOTTOM, TOP, "#3f9aa0", "#1f6088", "#122c5c"))
        for x in scatter(rng, left, right, 26):
            picture.circle((x, rng.uniform(0.9, TOP)), rng.uniform(0.008, 0.02), "#ffffffa0")
        for height, colour in (0.75, "#1c5a7c90"), (0.3, "#174c68b0"):
            crest = [(x, height + rng.uniform(-0.25, 0.25)) for x in scatter(rng, -4.5, 4.5, 7)]
            picture.blob([(-5, -2), *crest, (5, -2)], colour)
        for start, end in [(-4, gap[0]), (gap[1], 4)] if gap else [(-4, 4)]:
            grass(picture, rng, start + 0.1, end - 0.1, -0.02, 0.16, MEADOW.turf)
            picture.polygon(rounded([(start + 0.2, -1), (end - 0.2, -1), (end, 0), (start, 0)], 0.1), MEADOW.rock[0])
            picture.line([(start + 0.06, -0.07), (end - 0.06, -0.07)], MEADOW.turf[1], 0.16)
            picture.line([(start + 0.04, -0.01), (end - 0.04, -0.01)], MEADOW.turf[3], 0.05)
        yield picture
    picture.path(frame, stroke="#8fd8f070", stroke_width=0.035)
    picture.save(name)


def sylva(picture, at, **pose):
    picture.glow((at[0], at[1] + 0.15), 1.1, "#d6f8ff", 0.45)
    with picture.group(at, scale=1.2):
        portray(picture, **pose)


def flight(picture, points, held=False):
    """Her way through the air: dotted, or a golden band where the finger is down."""
    if held:
        picture.line(points, LIGHT[1] + "50", 0.22)
        picture.line(points, LIGHT[1], 0.08)
    else:
        picture.line(points, "#e4f4ffd0", 0.06, stroke_dasharray="0 0.17")


def touch(picture, at):
    """A fingertip on the glass."""
    picture.glow(at, 0.55, LIGHT[1], 0.8)
    for radius, opacity in (0.17, 1), (0.28, 0.5):
        picture.circle(at, radius, "none", stroke=LIGHT[1], stroke_width=0.04, opacity=opacity)
    with picture.group(at, 28):
        for width, colour in (0.05, "#10264f"), (0, "#ffffff"):
            picture.line([(0, -0.02), (0, -0.35)], colour, 0.11 + width)
            picture.line([(-0.13, -0.3), (0, -0.44)], colour, 0.09 + width)
            picture.rect(-0.055, -0.54, 0.27, -0.22, colour, rx=0.1, stroke=colour, stroke_width=width)


def darkness(picture, centre):
    spikes = [blade(toward(centre, angle, 0.4), angle, rng.uniform(0.3, 0.45), 0.24, 25)
              for angle in scatter(rng, 0, 360, 13)]
    paths = [smooth(lump(rng, centre, 0.55, 0.55, 0.04)), *map(straight, spikes)]
    picture.glow(centre, 1.3, DARKNESS[2], 0.5)
    for outline in dict(stroke=DARKNESS[2], stroke_width=0.06), {}:
        for path in paths:
            picture.path(path, DARKNESS[0], **outline)
    picture.glow(centre, 0.5, DARKNESS[2])
    picture.circle(centre, 0.19, "#ffe6fd")
    picture.ellipse((centre[0] - 0.04, centre[1]), 0.05, 0.16, DARKNESS[0])


with lesson("double-jump", gap=(-2.1, 2.2)) as picture:
    flight(picture, bezier((-2.6, 0.35), (-1.8, 2), (-0.7, 1)))
    flight(picture, bezier((-0.7, 1), (0.9, 3), (2.8, 0.2)))
    touch(picture, (-2.6, 0.35))
    touch(picture, (-0.7, 1))
    sylva(picture, (1.2, 1.5), **LEAPING)

with lesson("long-jump", gap=(-2.1, 2.2)) as picture:
    arc = bezier((-2.6, 0.35), (0, 3.3), (2.9, 0.2))
    flight(picture, arc[4:])
    flight(picture, arc[:5], held=True)
    touch(picture, arc[0])
    sylva(picture, (0.6, 1.5), **LEAPING)

with lesson("glide", gap=(-2.7, 2.5)) as picture:
    flight(picture, bezier((-3.2, 0.2), (-2.8, 2.2), (-2, 1.75)))
    flight(picture, bezier((-2, 1.75), (-1.4, 1.4), (0.1, 1.15)), held=True)
    flight(picture, [(1.2, 0.9), (3, 0.4)])
    touch(picture, (-2, 1.75))
    sylva(picture, (0.7, 0.85), near_leg=(0, -36), far_leg=(-24, -44), near_arm=(205, -12), far_arm=(62, 34), lean=14,
          gliding=True)

with lesson("light-blast") as picture:
    darkness(picture, (2.2, 0.75))
    picture.polygon(ribbon([(-1.5, 0.72), (0.6, 0.76)], (0, 0.16)),
                    picture.linear((-1.5, 0), (0.6, 0), LIGHT[1] + "00", LIGHT[1]))
    with picture.group((0.7, 0.76), scale=2.4):
        picture.stamp(PARTS["arrow"])
    for x in scatter(rng, -1, 1.4, 8):
        picture.polygon(star((x, 0.75 + rng.uniform(-0.4, 0.4)), rng.uniform(0.05, 0.11), 0.02, 4), LIGHT[2])
    sylva(picture, (-2.1, 0.48), near_leg=(38, -36), far_leg=(-26, -20), near_arm=(-100, 70), far_arm=(92, 0), hair=4)

with lesson("dash", gap=(-2.1, 2.2)) as picture:
    flight(picture, [(-2.2, 0.9), (0.1, 1.25)], held=True)
    sylva(picture, (0.9, 1.2), **LEAPING | dict(lean=35, hair=30))
