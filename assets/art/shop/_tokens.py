"""Light, lives and frames, as the reward screens' pictures draw them. A unit is 100 canvas pixels."""

from contextlib import contextmanager

from palettes import LIGHT
from shapes import rounded, star
from svg import Picture, straight

HEART = "M0 -1C-.55 -.6 -1.05 -.2 -1.05 .35C-1.05 1 -.28 1.14 0 .56C.28 1.14 1.05 1 1.05 .35C1.05 -.2 .55 -.6 0 -1Z"


def canvas(width, height=None, ppu=150, **settings):
    height = height or width
    return Picture(-width / 2, -height / 2, width / 2, height / 2, ppu, **settings)


def box(half_width, half_height, radius):
    corners = [(-half_width, -half_height), (half_width, -half_height), (half_width, half_height),
               (-half_width, half_height)]
    return rounded(corners, radius)


@contextmanager
def framed(name, width, height, radius=0.3):
    """A scene with round corners and a pale rim."""
    picture = canvas(width, height, 160)
    outline = straight(box(width / 2 - 0.015, height / 2 - 0.015, radius))
    with picture.group(clip=outline):
        yield picture
    picture.path(outline, stroke="#c8f0ff60", stroke_width=0.02)
    picture.save(name)


def glint(picture, at, size, colour="#fffbe6"):
    picture.polygon(star(at, size, size * 0.22, 4), colour)


def orb(picture, at, radius, halo=2.1, rim=LIGHT[0]):
    with picture.group(at, scale=radius):
        if halo:
            picture.glow((0, 0), halo * 1.15, LIGHT[1], 1)
        picture.circle((0, 0), 1,
                       picture.radial((-0.2, 0.25), 1.25, "#ffffff", (0.25, LIGHT[2]), (0.6, "#ffd04a"), "#f59a1e"),
                       stroke=rim, stroke_width=0.09)
        picture.line([(-0.68, 0.2), (-0.5, 0.52), (-0.18, 0.7)], "#ffffff", 0.13)


def heart(picture, at, size, angle=0, rim="#17594f"):
    """A life: a leaf in the shape of a heart."""
    with picture.group(at, angle, size):
        picture.path(HEART, picture.vertical(-1, 1, "#2f9f68", "#62cf78", "#d0fa9e"), stroke=rim, stroke_width=0.1)
        for vein in ([(0, -0.78), (0, 0.3)], [(0, -0.45), (0.3, -0.25), (0.52, 0.04)],
                     [(0, -0.15), (-0.28, 0.02), (-0.46, 0.26)]):
            picture.line(vein, "#23855ab0", 0.08)
        picture.line([(-0.84, 0.38), (-0.72, 0.64), (-0.48, 0.72)], "#ffffffd0", 0.11)
