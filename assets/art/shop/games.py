"""Banners and badges of the two games that the menu promotes."""

import random

from _tokens import canvas, framed, glint
from shapes import leaf, scatter, star

rng = random.Random(9)

# Strokes on a grid one unit high, and the width of each letter.
LETTERS = {
    "n": ("M0 0V.62M0 .34C0 .72 .5 .72 .5 .34V0", 0.5),
    "u": ("M0 .62V.28C0 -.1 .5 -.1 .5 .28M.5 .62V0", 0.5),
    "b": ("M0 1V0M0 .31C0 .73 .56 .73 .56 .31S0 -.11 0 .31", 0.54),
    "V": ("M0 1L.36 0L.72 1", 0.68), "E": ("M.56 1H0V0H.56M0 .5H.42", 0.56), "X": ("M0 0L.66 1M0 1L.66 0", 0.64),
    "A": ("M0 0L.36 1L.72 0M.16 .3H.56", 0.74), "L": ("M0 1V0H.54", 0.54),
}


def word(picture, text, *strokes):
    """Each stroke is a colour and a width, from the back."""
    for colour, width in strokes:
        x = 0
        for letter in text:
            with picture.group((x, 0)):
                picture.path(LETTERS[letter][0], stroke=colour, stroke_width=width)
            x += LETTERS[letter][1] + 0.3


def nubb(picture, at, size, angle=0):
    """A round and cheerful radish."""
    with picture.group(at, angle, size):
        for turn in 55, 95, 130:
            picture.blob(leaf((0, 0.75), turn, 0.75, 0.32, 90 - turn), picture.shaded("#2f9460", "#a4e86f"))
        picture.blob([(0, 0.88), (0.85, 0.45), (0.95, -0.4), (0, -0.88), (-0.95, -0.4), (-0.85, 0.45)],
                     picture.shaded("#fff0e0", "#ff8f7a", "#f0506a"), stroke="#8c2448", stroke_width=0.06)
        for side in -1, 1:
            picture.ellipse((side * 0.34, 0.04), 0.13, 0.18, "#40122e")
            picture.circle((side * 0.34 + 0.04, 0.12), 0.055, "#ffffff")
            picture.ellipse((side * 0.6, -0.26), 0.15, 0.09, "#f0506a90")
        picture.path("M-.2 -.26Q0 -.66 .2 -.26Z", "#40122e")


def vexal(picture, at, size, angle=0):
    """A dart of a spaceship."""
    with picture.group(at, angle, size):
        picture.glow((-0.8, 0), 1.2, "#ff9a4a", 1, 0.3)
        picture.polygon([(1, 0), (-0.8, 0.62), (-0.4, 0)], "#e8fbff")
        picture.polygon([(1, 0), (-0.8, -0.62), (-0.4, 0)], "#52b8e0")
        picture.polygon([(0.42, 0), (-0.05, 0.14), (-0.16, 0), (-0.05, -0.14)], "#ff7a3c")


with framed("nubb", 6.4, 1.9, 0.24) as picture:
    picture.cover(picture.vertical(-1, 1, "#ffeab8", "#ffb98a", "#ff8f8a"))
    for x in scatter(rng, -3.2, 3.2, 5):
        y = rng.uniform(0.3, 0.8)
        for offset, radius in (-0.2, 0.13), (0, 0.2), (0.22, 0.14):
            picture.circle((x + offset, y + radius / 2), radius, "#ffd9c0")
    for y, colour in (-0.95, "#b4dc7a"), (-1.25, "#6fbf68"):
        for x in scatter(rng, -3.6, 3.6, 6):
            picture.ellipse((x, y), 1, rng.uniform(0.5, 0.7), colour)
    picture.line([(-3.1, -0.7), (-2.85, -0.25), (-2.5, -0.02)], "#ffffff", 0.05, stroke_dasharray="0 0.13")
    nubb(picture, (-1.95, -0.08), 0.55, -12)
    with picture.group((-0.85, -0.28), 3, 0.82):
        word(picture, "nubb", ("#8c2448", 0.34), ("#ffffff", 0.2))

with framed("vexal", 6.4, 1.9, 0.24) as picture:
    picture.cover(picture.linear((-3, -1), (3, 1), "#06102c", "#0e2c5c", "#06102c"))
    for x in scatter(rng, -3.2, 3.2, 50):
        glint(picture, (x, rng.uniform(-1, 1)), rng.uniform(0.01, 0.045), "#cfeeff")
    picture.glow((-2, 0), 1.6, "#2fb0e8", 0.6)
    for index in range(6):
        picture.polygon(star((-2, 0), 0.45 * 1.32 ** index, 0.45 * 1.32 ** index, 3, index * 9), "none",
                        stroke="#4fe0ff", stroke_width=0.025, opacity=0.8 - index * 0.13)
    vexal(picture, (-2, 0), 0.56, 22)
    with picture.group((-0.65, -0.12), scale=0.62):
        word(picture, "VEXAL", ("#2fb0e830", 0.4), ("#2fb0e8", 0.18), ("#ffffff", 0.08))

picture = canvas(0.72)
nubb(picture, (0, -0.07), 0.26)
picture.save("nubb-button")

picture = canvas(0.72)
vexal(picture, (0.04, 0.04), 0.27, 45)
picture.save("vexal-button")
