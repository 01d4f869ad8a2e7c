"""The parts of the boss's cut-out figure, each with its pivot at its joint."""

import random

from palettes import DARKNESS
from shapes import blade, curl, heading, lump, ribbon, spread, toward
from svg import Picture, smooth, straight

PPU = 110
BLACK, VIOLET, RIM = DARKNESS
rng = random.Random(7)


def shadow(picture, mass, spikes=(), joint=None):
    """One silhouette with a glowing rim. The rim is left off round the joint, where the part grows out of another."""
    paths = [smooth(mass), *map(straight, spikes)]
    rim = picture.radial((0, 0), joint, RIM + "00", RIM + "00", RIM) if joint else RIM
    for width, opacity in (0.2, 0.1), (0.12, 0.18), (0.05, 1):
        with picture.group(opacity=opacity):
            for path in paths:
                picture.path(path, stroke=rim, stroke_width=width)
    fill = picture.linear((picture.left, picture.top), (picture.right * 0.4, picture.bottom * 0.4), VIOLET, "#1e0634",
                          BLACK)
    for path in paths:
        picture.path(path, fill)


def bristles(edge, lengths, lean, width):
    """Spikes along the right-hand side of a line."""
    return [blade(place, heading(place, following) - 90 + lean + rng.uniform(-7, 7), length, width, lean)
            for place, following, length in zip(edge, edge[1:], lengths)]


def cracks(picture, start, angle, length, depth=2):
    points = [start]
    for _ in range(4):
        points.append(toward(points[-1], angle + rng.uniform(-35, 35), length / 4))
    picture.polygon(ribbon(points, (0.014 * (depth + 1), 0)), RIM, opacity=0.75)
    if depth:
        cracks(picture, points[2], angle + rng.choice((-55, 55)), length * 0.55, depth - 1)


def torso():
    picture = Picture(-1.6, -0.55, 1.35, 2.8, PPU)
    back = [(0.55, 1.85), (0.2, 1.92), (-0.15, 1.85), (-0.45, 1.62), (-0.65, 1.3), (-0.68, 0.92), (-0.56, 0.55),
            (-0.42, 0.2), (-0.35, 0)]
    mass = [(0.4, -0.1), (0.55, 0.45), (0.98, 0.95), (1.05, 1.55), *[(x - 0.06, y + 0.1) for x, y in back[:-1]],
            (-0.42, -0.15), (0, -0.32)]
    shadow(picture, mass, bristles(back, (0.55, 0.8, 0.95, 0.9, 0.8, 0.7, 0.55, 0.45), 24, 0.36))
    with picture.group(clip=smooth(mass)):
        picture.glow((0.6, 0.85), 0.75, RIM, 0.55)
        for height in spread(0.45, 1.05, 4):
            picture.polygon(blade((0.95, height), 165, 0.75, 0.11, 35), BLACK)
        for start, angle in ((-0.6, 1.5), -35), ((-0.7, 0.9), -20), ((-0.1, 1.95), -70):
            cracks(picture, start, angle, 0.7)
    picture.save("torso")


def head():
    picture = Picture(-0.75, -0.4, 1.1, 1.35, PPU)
    horns = [ribbon(curl((0.05, 0.25), 140, 1.15, -115, 10), (0.26, 0)),
             ribbon(curl((0.4, 0.3), 105, 0.95, -110, 10), (0.2, 0))]
    skull = [(-0.2, -0.1), (-0.18, 0.28), (0.2, 0.45), (0.62, 0.36), (0.9, 0.1), (0.92, -0.08), (0.5, -0.12),
             (0.1, -0.2)]
    picture.glow((0.5, -0.15), 0.4, "#ff4fc8", 1, 0.6)
    shadow(picture, skull, horns, 0.45)
    for x, length in (0.3, 0.13), (0.46, 0.16), (0.62, 0.14), (0.8, 0.24):
        picture.polygon(blade((x, -0.08), -92, length, 0.1, -18), "#f9dcff")
    picture.save("head")


def jaw():
    picture = Picture(-0.3, -0.55, 1, 0.25, PPU)
    for x, length in (0.36, 0.14), (0.52, 0.15), (0.68, 0.22):
        picture.polygon(blade((x, -0.1), 88, length, 0.1, 18), "#f9dcff")
    beard = [blade((x, -0.18), -115, 0.26, 0.16, -20) for x in (0.2, 0.38, 0.55)]
    shadow(picture, [(-0.12, 0.05), (0.3, -0.07), (0.74, -0.08), (0.7, -0.22), (0.25, -0.28), (-0.08, -0.16)], beard,
           0.4)
    picture.save("jaw")


def eyes():
    picture = Picture(-0.55, -0.4, 0.65, 0.4, PPU)
    picture.glow((0.05, 0), 0.55, "#ff5fd8", 0.9, 0.65)
    for slit in ([(-0.2, 0.1), (0.1, -0.04), (-0.02, -0.08), (-0.14, -0.04)],
                 [(0.19, -0.04), (0.33, 0.07), (0.29, -0.06)]):
        picture.polygon(slit, "#ffffff", stroke="#ff8ae6", stroke_width=0.03)
    picture.save("eyes")


def limb(name, length, widths, spikes):
    picture = Picture(-1.05, -length - 0.4, 0.65, 0.9, PPU)
    top, middle, bottom = widths
    mass = [(0, top), (top, 0), (middle, -length * 0.55), (bottom, -length), (0, -length - bottom), (-bottom, -length),
            (-middle, -length * 0.55), (-top, 0)]
    shadow(picture, mass, [blade(*spike, 22) for spike in spikes], top * 2.2)
    cracks(picture, (-0.05, -0.1), -90, length * 0.8, 1)
    picture.save(name)


def claw():
    picture = Picture(-0.65, -1.05, 0.75, 0.35, PPU)
    talons = [blade((x, -0.22), angle, length, 0.17, -48)
              for x, angle, length in ((0.2, -42, 0.6), (0.08, -62, 0.68), (-0.07, -80, 0.62))]
    shadow(picture, lump(rng, (0, -0.14), 0.3, 0.3, 0.06), [*talons, blade((-0.2, -0.15), -140, 0.45, 0.16, 55)], 0.4)
    picture.save("claw")


def shin():
    picture = Picture(-0.6, -0.85, 0.8, 0.35, PPU)
    toes = [blade((x, -0.56), 8, 0.34, 0.15, -50) for x in (0.12, 0.32)]
    mass = [(0, 0.22), (0.22, 0), (0.15, -0.38), (0.38, -0.52), (0.36, -0.64), (-0.18, -0.64), (-0.2, -0.4),
            (-0.25, -0.05)]
    shadow(picture, mass, [*toes, blade((-0.12, -0.35), 165, 0.36, 0.16, -25)], 0.4)
    picture.save("shin")


def smoke():
    picture = Picture(-0.5, -0.5, 0.5, 0.5, 96)
    for _ in range(7):
        picture.glow(toward((0, 0), rng.uniform(0, 360), 0.14), 0.35, "#ffffff")
    picture.save("smoke")


limb("arm", 0.95, (0.4, 0.3, 0.21), [((-0.1, 0.2), 105, 0.6, 0.26), ((-0.25, 0.05), 140, 0.6, 0.26)])
limb("forearm", 0.85, (0.23, 0.33, 0.22),
     [((-0.1, 0), 135, 0.6, 0.24), ((-0.2, -0.3), 145, 0.5, 0.22), ((-0.2, -0.6), 150, 0.38, 0.2)])
limb("thigh", 0.66, (0.36, 0.31, 0.2), [])
for draw in torso, head, jaw, eyes, claw, shin, smoke:
    draw()
