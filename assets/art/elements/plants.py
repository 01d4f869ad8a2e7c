"""The plants that answer to her. Each comes in parts, which its template joins and moves."""

import math
import random

from colours import fade, mix
from palettes import BUBBLE, POISON, SPRING, TELEPORT
from shapes import curl, heading, leaf, ribbon, scatter, spread, star, toward
from svg import Picture, smooth

GREENS = ["#12483f", "#2a8a58", "#86d66c"]
PPU = 96
rng = random.Random(8)


def petal(picture, base, angle, length, width, tones, bend=0):
    """Dark at the base and light at the tip, with an edge and a vein."""
    spine = curl(base, angle, length, bend)
    picture.blob(leaf(base, angle, length, width, bend), picture.linear(base, spine[-1], *tones),
                 stroke=mix(tones[0], "#101030", 0.35), stroke_width=0.016)
    picture.line(spine[1:-2], tones[-1], 0.014, opacity=0.55)


def rosette(picture, base, length, angles):
    for angle in angles:
        petal(picture, base, angle, length, length * 0.3, GREENS, (angle - 90) * 0.45)


def stalk(picture, spine, widths):
    picture.polygon(ribbon(spine, widths), GREENS[1], stroke=GREENS[0], stroke_width=0.02)
    picture.line([(x + widths[1] * 0.2, y) for x, y in spine], GREENS[2], widths[1] * 0.25, opacity=0.8)


def flower():
    stem = Picture(-0.45, -0.1, 0.45, 0.8, PPU)
    stalk(stem, curl((0, -0.05), 100, 0.78, -20), (0.06, 0.035))
    rosette(stem, (0, 0), 0.42, (48, 128))
    stem.save("flower-stem")

    head = Picture(-0.34, -0.34, 0.34, 0.34, PPU)
    for angle in spread(10, 325, 8):
        petal(head, (0, 0), angle, 0.31, 0.16, ["#f07f9c", "#ffd0dc", "#fff4f4"])
    head.circle((0, 0), 0.075, head.shaded("#e0703c", "#ffc48a"))
    head.save("flower-head")

    loose = Picture(-0.14, -0.08, 0.14, 0.08, PPU)
    loose.blob(leaf((-0.13, 0), 0, 0.26, 0.13), loose.linear((-0.13, 0), (0.13, 0), "#d8d8d8", "#ffffff"))
    loose.save("petal")


def mushroom():
    foot = Picture(-0.3, -0.1, 0.3, 0.55, PPU)
    foot.blob([(-0.2, -0.06), (-0.19, 0.12), (-0.11, 0.5), (0.11, 0.5), (0.19, 0.12), (0.2, -0.06)],
              foot.vertical(0, 0.45, "#8aa060", "#eef4c4", "#7fb23c"), stroke="#33421c", stroke_width=0.02)
    foot.save("mushroom-foot")

    cap = Picture(-0.62, -0.32, 0.62, 0.52, PPU)
    cap.ellipse((0, 0), 0.5, 0.1, cap.radial((0, 0), 0.5, POISON[0], POISON[1]))
    for x, length in (-0.38, 0.2), (0.25, 0.26), (0.42, 0.14):
        cap.blob([(x - 0.035, 0), (x - 0.012, -length * 0.5), (x - 0.03, -length * 0.85), (x, -length),
                  (x + 0.03, -length * 0.85), (x + 0.012, -length * 0.5), (x + 0.035, 0)], POISON[1])
    dome = [(-0.56, 0), (-0.56, 0), (-0.4, 0.28), (0, 0.46), (0.4, 0.28), (0.56, 0), (0.56, 0), (0.28, 0.05),
            (-0.28, 0.05)]
    cap.blob(dome, cap.radial((0.15, 0.4), 0.7, "#f0503c", "#b01c2c", "#5c0c20"), stroke="#3a0816", stroke_width=0.022)
    with cap.group(clip=smooth(dome)):
        for x, y, size in ((-0.36, 0.15, 0.065), (-0.13, 0.3, 0.085), (0.08, 0.14, 0.055), (0.18, 0.36, 0.06),
                           (0.37, 0.17, 0.075)):
            cap.glow((x, y), size * 2.4, POISON[1], 0.7)
            cap.ellipse((x, y), size, size * 0.8, cap.shaded(POISON[1], POISON[2]))
    cap.save("mushroom-cap")


def jump_flower():
    leaves = Picture(-1.2, -0.4, 1.2, 0.5, PPU)
    rosette(leaves, (0, 0), 1.08, (22, 158))
    rosette(leaves, (0, 0), 0.6, (-8, 188))
    stalk(leaves, curl((0, -0.1), 90, 0.45), (0.2, 0.14))
    leaves.save("spring-leaves")

    one = Picture(-0.3, -0.05, 0.3, 1.05, PPU)
    petal(one, (0, 0), 90, 1, 0.44, SPRING)
    one.save("spring-petal")

    pad = Picture(-0.62, -0.2, 0.62, 0.36, PPU)
    pad.blob([(-0.56, 0.06), (-0.36, 0.25), (0, 0.31), (0.36, 0.25), (0.56, 0.06), (0.3, -0.12), (-0.3, -0.12)],
             pad.shaded("#e0603c", "#ffc070", "#fff0c4"), stroke="#8c2440", stroke_width=0.02)
    for y in 0.01, 0.12:
        pad.path(f"M-0.15 {y - 0.03}L0 {y + 0.08}L0.15 {y - 0.03}", stroke=SPRING[0], stroke_width=0.05)
    pad.save("spring-pad")


def bubble_flower():
    leaves = Picture(-0.8, -0.5, 0.8, 0.7, PPU)
    rosette(leaves, (0, 0), 0.7, (50, 130, 15, 165))
    leaves.circle((0, 0), 0.17, leaves.shaded(*GREENS), stroke=GREENS[0], stroke_width=0.02)
    leaves.save("horn-leaves")

    horn = Picture(-0.62, -0.05, 0.62, 1.15, PPU)
    for angle, bend in (70, -40), (110, 40), (90, 0):
        petal(horn, (0, 0.62), angle, 0.46, 0.24, [BUBBLE[0], BUBBLE[1], BUBBLE[1]], bend)
    half = [(0.08, 0.02), (0.3, 0.17), (0.31, 0.38), (0.17, 0.6), (0.26, 0.8)]
    body = [*half, (0, 0.74), *((-x, y) for x, y in reversed(half))]
    horn.blob(body, horn.radial((0.06, 0.34), 0.48, BUBBLE[2], BUBBLE[1], BUBBLE[0]), stroke="#16357c",
              stroke_width=0.022)
    for side in -1, 1:
        horn.line([(side * 0.04, 0.05), (side * 0.17, 0.3), (side * 0.08, 0.62)], BUBBLE[0], 0.016, opacity=0.6)
        petal(horn, (side * 0.06, 0.66), 90 - side * 42, 0.52, 0.2, BUBBLE, -side * 70)
    horn.save("horn")

    bubble = Picture(-1.35, -1.35, 1.35, 1.35, PPU)
    film = bubble.radial((0, 0), 1.3, (0, fade(BUBBLE[1], 0.08)), (0.7, fade(BUBBLE[1], 0.18)),
                         (0.92, fade(BUBBLE[1], 0.55)), (1, BUBBLE[2]))
    bubble.circle((0, 0), 1.3, film, stroke=fade(BUBBLE[0], 0.7), stroke_width=0.03)
    for start, end, radius, colour, width in ((105, 155, 1.06, "#ffffffe0", 0.13), (166, 170, 1.06, "#ffffffc0", 0.1),
                                              (-80, -10, 1.14, "#ffc4e090", 0.08), (-60, -20, 1.02, "#c4ffe070", 0.06)):
        bubble.line([toward((0, 0), angle, radius) for angle in spread(start, end, 6)], colour, width)
    bubble.save("bubble")


def seed(picture, base, angle, length):
    tip = toward(base, angle, length)
    picture.line([base, tip], "#eef6e8b0", 0.011)
    for turn in spread(-70, 70, 7):
        picture.line([tip, toward(tip, angle + turn, 0.14)], "#fffdf0", 0.013)


def dandelion():
    """Its head is flat on top, at the height 0, where she runs."""
    head = Picture(-1.55, -1.1, 1.55, 0.25, PPU)
    heart = (0, -0.8)
    head.blob([(-1.36, -0.08), (-1, 0), (0, 0.02), (1, 0), (1.36, -0.08), (0.95, -0.52), heart, (-0.95, -0.52)],
              head.vertical(-0.8, 0, "#5f9a8c90", "#c4dcd0b0", "#fffbe8"))
    for low, half, count in (-0.42, 0.95, 11), (-0.26, 1.22, 15), (-0.08, 1.3, 25):
        for x in scatter(rng, -half, half, count):
            with head.group(heart):
                rise = low - heart[1] + rng.uniform(-0.03, 0.03)
                seed(head, (0, 0), heading((0, 0), (x, rise)), math.hypot(x, rise))
    rosette(head, heart, 0.36, (-35, -145, 5, 175))
    head.ellipse((0, -0.76), 0.2, 0.13, head.shaded(GREENS[1], "#d8c878"), stroke=GREENS[0], stroke_width=0.02)
    head.save("dandelion-head")

    stem = Picture(-0.9, -9, 0.9, 0.1, 64)
    spine = [(0.14 * math.sin(y * 0.8), y) for y in spread(-9, 0, 30)]
    with stem.dissolved(-9, -6):
        for index, angle in (22, 45), (18, 135), (13, 45), (8, 135):
            rosette(stem, spine[index], 0.8, (angle,))
        stalk(stem, spine, (0.2, 0.11))
    stem.save("dandelion-stem")

    loose = Picture(-0.16, -0.2, 0.16, 0.2, PPU)
    seed(loose, (0, -0.16), 90, 0.19)
    loose.ellipse((0, -0.15), 0.016, 0.04, "#d8c878")
    loose.save("dandelion-seed")


def teleport_flower():
    for name, length, width, count, tones in (("star-outer", 0.8, 0.3, 6, ["#071c44", "#0a4478", TELEPORT[0]]),
                                              ("star-inner", 0.56, 0.26, 6, [*TELEPORT[1:], "#ffffff"])):
        picture = Picture(-length - 0.05, -length - 0.05, length + 0.05, length + 0.05, PPU)
        for index in range(count):
            petal(picture, (0, 0), 360 * index / count, length, width, tones, 25)
        picture.save(name)

    heart = Picture(-0.4, -0.4, 0.4, 0.4, PPU)
    heart.glow((0, 0), 0.4, TELEPORT[2])
    heart.circle((0, 0), 0.17, "#0a4c5c", stroke=TELEPORT[2], stroke_width=0.03)
    heart.polygon(star((0, 0), 0.15, 0.04, 4), "#ffffff")
    heart.save("star-heart")

    # Laid along the circle of its reach: a bright line that fades away to both sides.
    band = Picture(-0.05, -0.3, 0.05, 0.3)
    glow = [(0, fade(TELEPORT[0], 0)), (0.4, fade(TELEPORT[0], 0.6)), (0.44, TELEPORT[1]), (0.5, "#ffffff")]
    band.cover(band.vertical(-0.3, 0.3, *glow, *((1 - at, colour) for at, colour in reversed(glow[:-1]))))
    band.save("reach")


flower()
mushroom()
jump_flower()
bubble_flower()
dandelion()
teleport_flower()
