"""The moon and the stars."""

from colours import fade
from shapes import star
from svg import Picture


def moon():
    picture = Picture(-1.5, -1.5, 1.5, 1.5, ppu=110)
    picture.glow((0, 0), 1.5, "#bcd4ff", 0.5)
    picture.circle((0, 0), 0.52,
                   picture.radial((-0.3, -0.12), 0.95, "#34407c", (0.55, "#6674b4"), (0.8, "#e9ecff"), "#fffbe8"))
    for x, y, radius in ((0.18, 0.2, 0.1), (-0.15, -0.1, 0.13), (0.22, -0.2, 0.06), (-0.12, 0.28, 0.05),
                         (0.02, -0.34, 0.04)):
        picture.circle((x, y), radius, fade("#262f66", 0.2))
    picture.save("moon")


def sparks():
    picture = Picture(-1, -1, 1, 1, ppu=4, texture=True)
    picture.circle((0, 0), 1, picture.radial((0, 0), 0.9, "#ffffff", (0.3, "#ffffff"), "#ffffff00"))
    picture.save("star")

    picture = Picture(-1, -1, 1, 1, ppu=32)
    picture.glow((0, 0), 0.9, "#ffffff", 0.8)
    picture.polygon(star((0, 0), 0.95, 0.15, 4), "#ffffff")
    picture.save("twinkle")


moon()
sparks()
