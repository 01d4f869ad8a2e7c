"""The stars, the banner and the laurel of the victory screen."""

from _tokens import canvas, glint
from palettes import BRASS, LIGHT, PALETTES
from shapes import bezier, heading, leaf, rounded, star
from svg import straight

TURF = PALETTES["meadow"].turf
CENTRE = (0, -0.06)


def star_outline(size):
    return rounded(star(CENTRE, size, size * 0.53, 5), size * 0.15)


def stars():
    picture = canvas(1.72)
    picture.polygon(star_outline(0.88), picture.shaded("#b8691a", LIGHT[0], LIGHT[2]), stroke="#7d4310",
                    stroke_width=0.03)
    points = star(CENTRE, 0.74, 0.39, 5)
    facets = ["#fff6d2", "#ffe28e", "#ffd868", "#ffcb55", "#f8b03a", "#ffc650", "#f2a22e", "#ffc650", "#ffe9a4",
              "#ffd868"]
    with picture.group(clip=straight(star_outline(0.74))):
        for index, colour in enumerate(facets):
            picture.polygon([CENTRE, points[index], points[(index + 1) % 10]], colour, stroke=colour,
                            stroke_width=0.006)
        picture.glow((-0.1, 0.1), 0.6, "#ffffff", 0.55)
    glint(picture, (-0.2, 0.26), 0.17, "#ffffff")
    picture.save("star")

    picture = canvas(1.72)
    picture.polygon(star_outline(0.86), picture.shaded("#2b5587", "#6fa3d0"), stroke="#0a1c3a", stroke_width=0.03)
    picture.polygon(star_outline(0.74), picture.shaded("#16325c", "#08162f"))
    picture.save("star-hollow")


def banner():
    picture = canvas(7.6, 1.2)
    for side in -1, 1:
        with picture.group(scale=(side, 1)):
            picture.polygon([(2.6, 0.2), (3.74, 0.1), (3.46, -0.2), (3.7, -0.56), (2.6, -0.46)],
                            picture.shaded("#14584a", "#23855e"), stroke=BRASS[3], stroke_width=0.03)
            picture.polygon([(2.6, -0.46), (3.12, -0.3), (2.6, -0.2)], "#0b3630")
    cloth = "M-3.12 .42Q0 .58 3.12 .42V-.3Q0 -.2 -3.12 -.3Z"
    picture.path(cloth, picture.shaded("#1c7a58", "#2f9f68", "#4fbb74"), stroke=BRASS[3], stroke_width=0.04)
    with picture.group(clip=cloth):
        picture.cover(picture.linear((-3.1, 0), (3.1, 0), "#06302880", (0.2, "#06302800"), (0.8, "#06302800"),
                                     "#06302880"))
    for side in -1, 1:
        glint(picture, (side * 2.5, 0.1), 0.14, LIGHT[2])
    picture.save("banner")


def laurel():
    picture = canvas(7, 2)
    stem = bezier((1.5, -0.75), (2.85, -0.7), (2.95, 0.4), 7)
    for side in -1, 1:
        with picture.group(scale=(side, 1)):
            picture.line(stem, TURF[1], 0.05)
            for index, (here, ahead) in enumerate(zip(stem, stem[1:])):
                for turn in -38, 38:
                    picture.blob(leaf(here, heading(here, ahead) + turn, 0.62 - index * 0.025, 0.22, -turn / 3),
                                 picture.shaded(TURF[1], TURF[3]), stroke=TURF[0], stroke_width=0.02)
            picture.blob(leaf(stem[-1], 88, 0.5, 0.2), picture.shaded(TURF[2], TURF[3]), stroke=TURF[0],
                         stroke_width=0.02)
    picture.save("laurel")


def trimmings():
    picture = canvas(2.3, 0.84)
    picture.rect(-1.12, -0.39, 1.12, 0.39, picture.shaded("#0a1a38", "#173d6a"), rx=0.39, stroke=BRASS[3],
                 stroke_width=0.04)
    picture.save("plaque")

    picture = canvas(0.08, 2.6, 100)
    picture.cover(picture.vertical(-1.3, 1.3, "#050b1e", (0.42, "#050b1ef4"), (0.7, "#050b1e70"), "#050b1e00"))
    picture.save("shade")

    picture = canvas(0.4)
    picture.blob(leaf((-0.14, -0.14), 30, 0.42, 0.19, 30), picture.shaded("#c4c4c4", "#ffffff"))
    picture.save("leaf")

    picture = canvas(0.46)
    picture.glow((0, 0), 0.2, "#ffffff")
    glint(picture, (0, 0), 0.22, "#ffffff")
    picture.save("glint")


stars()
banner()
laurel()
trimmings()
