"""The orb of light and the surprise box."""

from colours import fade
from palettes import BRASS, LIGHT
from shapes import leaf, rounded, spread, star, toward
from svg import Picture

AMBER, GOLD, CREAM = LIGHT


def orb():
    picture = Picture(-0.5, -0.5, 0.5, 0.5, ppu=96)
    picture.glow((0, 0), 0.5, "#ffb830", 1)
    # The dark rim keeps it apart from a pale gold sky.
    picture.circle((0, 0), 0.2, picture.radial((-0.03, 0.04), 0.23, "#ffffff", CREAM, "#ffd040", "#f59a14"),
                   stroke="#c4620c", stroke_width=0.022)
    picture.save("orb")

    glint = Picture(-0.4, -0.4, 0.4, 0.4, ppu=96)
    glint.polygon(star((0, 0), 0.39, 0.045, 4), glint.radial((0, 0), 0.39, "#ffffff", CREAM, fade(GOLD, 0.3)))
    glint.save("orb-glint")


def box():
    picture = Picture(-0.5, -0.42, 0.5, 0.3, ppu=96)
    wrapping = picture.linear((-0.4, -0.4), (0.4, 0.3), "#1c3f9c", "#3f86e8")
    picture.polygon(rounded([(-0.36, -0.36), (0.36, -0.36), (0.38, 0.2), (-0.38, 0.2)], 0.07), wrapping,
                    stroke="#122559", stroke_width=0.025)
    for x, y in (-0.24, -0.2), (0.24, -0.22), (-0.2, 0.02), (0.23, -0.02):
        picture.polygon(star((x, y), 0.06, 0.02, 4), CREAM, opacity=0.85)
    picture.rect(-0.08, -0.36, 0.08, 0.2, picture.vertical(-0.36, 0.2, AMBER, GOLD))
    picture.rect(-0.38, 0.1, 0.38, 0.2, "#12255966")
    picture.save("box")

    lid = Picture(-0.5, -0.05, 0.5, 0.55, ppu=96)
    for angle, bend in (22, 30), (158, -30):
        lid.blob(leaf((0, 0.17), angle, 0.44, 0.25, bend), lid.shaded(AMBER, GOLD, CREAM), stroke=BRASS[1],
                 stroke_width=0.02)
        lid.blob(leaf((0, 0.17), angle, 0.28, 0.09, bend), BRASS[2])
    lid.polygon(rounded([(-0.44, 0), (0.44, 0), (0.43, 0.18), (-0.43, 0.18)], 0.05), lid.shaded("#2f6ad0", "#6cb4ff"),
                stroke="#122559", stroke_width=0.025)
    lid.rect(-0.09, 0, 0.09, 0.18, lid.shaded(GOLD, CREAM))
    lid.circle((0, 0.21), 0.07, GOLD, stroke=BRASS[1], stroke_width=0.02)
    lid.save("box-lid")

    rays = Picture(-1.1, -1.1, 1.1, 1.1, ppu=64)
    rays.glow((0, 0), 1.1, GOLD, 0.9)
    for angle in spread(0, 324, 10):
        rays.polygon([(0, 0), toward((0, 0), angle - 7, 1.1), toward((0, 0), angle + 7, 1.1)],
                     rays.radial((0, 0), 1.08, CREAM, fade(GOLD, 0)))
    rays.save("box-rays")


orb()
box()
