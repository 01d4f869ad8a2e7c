"""Rewards, the shop's six offers, and the small pictures of the popups."""

import random

from _tokens import box, canvas, glint, heart, orb
from flora import fern
from palettes import BRASS, LIGHT, PALETTES
from shapes import leaf, rounded, spread, star, toward
from svg import smooth

MEADOW = PALETTES["meadow"]
rng = random.Random(5)


def rewards():
    picture = canvas(1.7)
    picture.polygon(star((0, 0), 0.84, 0.3, 8), picture.radial((0, 0), 0.84, LIGHT[2], LIGHT[1] + "00"))
    orb(picture, (0, 0), 0.46, 1.6)
    glint(picture, (0.42, 0.42), 0.22)
    picture.save("light")

    picture = canvas(1.7)
    picture.glow((0, 0), 0.85, "#9be38a", 0.9)
    heart(picture, (0, 0.02), 0.56, rim="#e9ffd0")
    glint(picture, (0.52, 0.44), 0.2)
    picture.save("life")

    # These two have dark rims, to stand out on a gold button.
    picture = canvas(0.44)
    orb(picture, (0, 0), 0.17, 0, "#7d4c14")
    glint(picture, (0.02, -0.01), 0.1, LIGHT[0])
    picture.save("price-light")
    picture = canvas(0.44)
    heart(picture, (0, 0.01), 0.19)
    picture.save("price-life")

    picture = canvas(1.2)
    picture.glow((0, 0), 0.6, "#8fdcf0", 0.9)
    picture.polygon(rounded(star((0, 0), 0.42, 0.42, 3), 0.08), picture.shaded("#2b7fb8", "#b5f0ff"), stroke="#e4f9ff",
                    stroke_width=0.03)
    orb(picture, (0, 0), 0.16)
    picture.save("cell")


def screen(picture, frame, glass, sign):
    picture.polygon(box(0.5, 0.38, 0.2), glass, stroke=frame, stroke_width=0.09)
    picture.polygon(rounded([(-0.14, -0.22), (0.26, 0), (-0.14, 0.22)], 0.07), sign)


def videos():
    picture = canvas(0.55)
    with picture.group(scale=0.46):
        screen(picture, "#4a2a08", "none", "#4a2a08")
    picture.save("video")

    picture = canvas(1.6)
    with picture.group((0, 0.08), 6, 1.2):
        screen(picture, "#8fc4e8", picture.shaded("#16325c", "#2b5f96"), "#8fc4e8")
    for paint, radius in ("#15365e", 0.36), ("#fff1bd", 0.31):
        picture.circle((0.42, -0.38), radius, paint)
    picture.path("M.42 -.19V-.38L.55 -.46", stroke="#15365e", stroke_width=0.055)
    picture.save("no-video")


def reset():
    picture = canvas(1.6)
    picture.polygon(rounded([(-0.8, -0.6), (0.8, -0.6), (0, 0.76)], 0.26), picture.shaded("#e8643c", "#ffa860"),
                    stroke="#ffe2c0", stroke_width=0.04)
    picture.line([(0, 0.28), (0, -0.1)], "#4a1a08", 0.14)
    picture.circle((0, -0.35), 0.085, "#4a1a08")
    picture.save("reset")


def panel(name, *stops):
    picture = canvas(0.64, 2.66, 200, border=(50, 50, 50, 50))
    picture.rect(-0.31, -1.32, 0.31, 1.32, picture.shaded(*stops), rx=0.22, stroke="#8fdcf040", stroke_width=0.015)
    picture.save(name)


def gift():
    """The surprise box with its lid thrown open."""
    picture = canvas(2.4)
    wrapping, gold = picture.shaded("#1c3f9c", "#4a94f0"), picture.shaded(BRASS[2], LIGHT[1], LIGHT[2])
    edge = dict(stroke="#122559", stroke_width=0.03)
    picture.polygon([(-0.55, -0.1), (0.55, -0.1), (0.95, 0.9), (-0.95, 0.9)],
                    picture.vertical(-0.1, 0.9, LIGHT[2], LIGHT[1] + "00"))
    for at, radius in (((-0.36, -0.06), 0.19), ((0.34, -0.04), 0.2), ((0, 0.04), 0.24), ((-0.52, 0.42), 0.12),
                       ((-0.2, 0.7), 0.08)):
        orb(picture, at, radius)
    picture.polygon(rounded([(-0.58, -1), (0.58, -1), (0.64, -0.1), (-0.64, -0.1)], 0.12), wrapping, **edge)
    picture.rect(-0.12, -0.985, 0.12, -0.115, gold)
    for side in -1, 1:
        picture.blob(leaf((side * 0.2, -0.85), 90 - side * 28, 0.5, 0.2, -side * 20), "#8fc8ff60")
    with picture.group((0.34, 0.52), -24):
        for side in -1, 1:
            picture.blob(leaf((0, 0.12), 90 - side * 62, 0.5, 0.26, side * 30), gold, stroke=BRASS[1],
                         stroke_width=0.025)
        picture.polygon(box(0.7, 0.13, 0.09), wrapping, **edge)
        picture.rect(-0.12, -0.115, 0.12, 0.115, gold)
        picture.circle((0, 0.16), 0.09, LIGHT[1], stroke=BRASS[1], stroke_width=0.025)
    for at, size in ((-0.88, 0.1), 0.13), ((0.92, -0.3), 0.1), ((-0.7, 0.85), 0.09), ((-0.86, -0.62), 0.07):
        glint(picture, at, size)
    picture.save("gift")


# From the back of the heap to its front. The lives take the first places of their own list.
HEAP = [(0, 0.36), (-0.23, 0.14), (0.23, 0.14), (-0.45, -0.1), (0.45, -0.1), (0, -0.08)]
LIFE_ORDER = [0, 4, 3, 2, 1]


def offer(lives):
    """A woven basket with six things in it: that many lives, and light for the rest."""
    picture = canvas(2.5, 1.42)
    picture.glow((0, 0), 1.2, "#9be38a" if lives > 2 else LIGHT[1], 0.9, 0.58)
    for side in -1, 1:
        fern(picture, rng, (side * 0.55, -0.6), 0.72, MEADOW.leaves[1:], 5)
    for angle in spread(15, 165, 7):
        ray = [(0, -0.2), toward((0, -0.2), angle - 5, 1.1), toward((0, -0.2), angle + 5, 1.1)]
        picture.polygon(ray, picture.radial((0, -0.2), 0.92, LIGHT[2], LIGHT[1] + "00"))
    for index, (x, y) in enumerate(HEAP):
        if index in LIFE_ORDER[:lives]:
            heart(picture, (x * 1.08, y + 0.03), 0.24, -x * 45)
        else:
            orb(picture, (x, y), 0.19, 1.7, LIGHT[2])
            glint(picture, (x + 0.11, y + 0.12), 0.11, "#ffffff")

    bowl = smooth([(-0.72, -0.2), (-0.72, -0.2), (-0.54, -0.57), (0, -0.67), (0.54, -0.57), (0.72, -0.2), (0.72, -0.2),
                   (0, -0.27)])
    picture.path(bowl, BRASS[0])
    with picture.group(clip=bowl):
        for row, y in enumerate(spread(-0.34, -0.64, 4)):
            for x in spread(-0.8, 0.8, 9):
                x += 0.1 * (row % 2)
                picture.ellipse((x, y + 0.14 * x * x), 0.105, 0.048, picture.shaded(BRASS[1], BRASS[2]))
    rim = [(-0.72, -0.19), (0, -0.26), (0.72, -0.19)]
    picture.line(rim, BRASS[1], 0.12)
    picture.line(rim, BRASS[3], 0.075, stroke_dasharray="0.06 0.085")
    for angle in 35, 75, 140:
        glint(picture, toward((0, -0.15), angle + rng.uniform(-12, 12), 0.78), rng.uniform(0.05, 0.09))
    picture.save(f"offer-{lives}")


rewards()
videos()
reset()
gift()
panel("panel-blue", "#0b1d3e", "#10305a", "#1f5a86")
panel("panel-green", "#0b1d3e", "#103f4c", "#1f7a62")
for count in range(6):
    offer(count)
