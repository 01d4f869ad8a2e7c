"""The shrine where an ability is learnt: a plinth, a beam of light, and the ability's emblem floating in it."""

from contextlib import contextmanager

from heroine import PARTS
from palettes import LIGHT
from shapes import bezier, leaf, rounded, star
from svg import Picture

STONE = ["#2b4a66", "#7fa6bc", "#e6f6fa"]


@contextmanager
def emblem(name):
    picture = Picture(-0.9, -0.9, 0.9, 0.9, 128)
    picture.polygon(star((0, 0), 0.86, 0.55, 8), picture.radial((0, 0), 0.86, LIGHT[2], LIGHT[2], LIGHT[0]),
                    stroke="#b8691a", stroke_width=0.025)
    picture.circle((0, 0), 0.56, picture.vertical(-0.5, 0.5, "#1f6088", "#10264f"), stroke=LIGHT[0], stroke_width=0.07)
    picture.circle((0, 0), 0.56, "none", stroke=LIGHT[2], stroke_width=0.025)
    picture.glow((0, 0), 0.52, LIGHT[1], 0.5)
    yield picture
    picture.save(f"emblem-{name}")


def chevron(picture, at, angle=0, size=1):
    with picture.group(at, angle, size):
        picture.line([(-0.24, -0.1), (0, 0.12), (0, 0.12), (0.24, -0.1)], LIGHT[2], 0.11 / size)


with emblem("double-jump") as picture:
    for y in -0.13, 0.15:
        chevron(picture, (0, y))

with emblem("long-jump") as picture:
    picture.line(bezier((-0.34, -0.2), (-0.08, 0.62), (0.26, -0.14)), LIGHT[2], 0.1)
    chevron(picture, (0.26, -0.13), -158, 0.62)

with emblem("glide") as picture, picture.group((0.04, -0.27), -8, 0.64):
    picture.stamp(PARTS["glider"])

with emblem("light-blast") as picture, picture.group(angle=35, scale=1.15):
    with picture.group((0.05, 0)):
        picture.stamp(PARTS["bow"])
    with picture.group((0.1, 0)):
        picture.stamp(PARTS["arrow"])

with emblem("dash") as picture:
    for x in -0.13, 0.15:
        chevron(picture, (x, 0), -90)

beam = Picture(-1, 0, 1, 6, 32)
with beam.dissolved(6, 0.5):
    beam.cover(beam.linear((-1, 0), (1, 0), "#ffffff00", "#ffffff60", "#ffffff", "#ffffff60", "#ffffff00"))
beam.save("beam")

plinth = Picture(-1.4, -0.15, 1.4, 1.2)
for side in -1, 1:
    with plinth.group(scale=(side, 1)):
        for angle, length in (48, 0.6), (72, 1.1):
            plinth.blob(leaf((0.72, 0.02), angle, length, 0.22, 38), plinth.vertical(0, 1, *LIGHT), stroke="#b8691a",
                        stroke_width=0.02)
for half, top in (0.85, 0.2), (1.15, 0.09):
    step = rounded([(-half, -0.1), (half, -0.1), (half, top), (-half, top)], 0.06)
    plinth.polygon(step, plinth.vertical(top - 0.2, top, *STONE), stroke=STONE[0], stroke_width=0.02)
plinth.save("plinth")
