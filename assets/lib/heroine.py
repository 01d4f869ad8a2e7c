"""The parts of Sylva's cut-out figure, each with its pivot at its joint, and a way to pose them in a still picture."""

from palettes import LIGHT
from shapes import bezier, leaf, ribbon, spread
from svg import Picture, smooth

PPU = 170
WHITE, PALE, SHADE, HAIR = "#ffffff", "#f0fcff", "#c4ebf8", "#6fe6f5"
# A thin cool line keeps her readable against the brightest sky.
OUTLINE = dict(stroke="#1b5580", stroke_width=0.024, paint_order="stroke")


def limb(length, start, end):
    picture = Picture(-0.1, -length - 0.1, 0.1, 0.1, PPU)
    outline = [(-start, 0), (0, start), (start, 0), (end * 1.1, -length * 0.6), (end, -length), (0, -length - end),
               (-end, -length), (-end * 1.25, -length * 0.5)]
    picture.blob(outline, picture.linear((-start, 0), (start, 0), PALE, WHITE), **OUTLINE)
    return picture


def shin():
    picture = Picture(-0.1, -0.3, 0.15, 0.08, PPU)
    picture.blob([(-0.031, 0), (0, 0.03), (0.03, 0), (0.019, -0.12), (0.024, -0.175), (0.085, -0.222), (0.085, -0.222),
                  (0.01, -0.222), (-0.02, -0.2), (-0.02, -0.15), (-0.036, -0.06)], WHITE, **OUTLINE)
    picture.line([(-0.02, -0.15), (0.02, -0.15)], LIGHT[1], 0.02)
    return picture


def forearm():
    picture = Picture(-0.08, -0.22, 0.08, 0.06, PPU)
    picture.blob([(-0.022, 0), (0, 0.022), (0.022, 0), (0.017, -0.1), (0.031, -0.135), (0, -0.17), (-0.03, -0.135),
                  (-0.017, -0.1)], WHITE, **OUTLINE)
    picture.line([(-0.017, -0.09), (0.017, -0.09)], LIGHT[1], 0.02)
    return picture


def tunic():
    picture = Picture(-0.12, -0.05, 0.12, 0.36, PPU)
    picture.blob([(-0.07, 0), (-0.052, 0.1), (-0.064, 0.21), (-0.028, 0.27), (-0.022, 0.33), (0.026, 0.33),
                  (0.028, 0.27), (0.07, 0.19), (0.055, 0.09), (0.07, 0), (0, -0.025)],
                 picture.vertical(0, 0.25, PALE, WHITE), **OUTLINE)
    picture.line([(-0.052, 0.23), (0.01, 0.17), (0.052, 0.085)], LIGHT[1], 0.018)
    return picture


def skirt():
    picture = Picture(-0.3, -0.28, 0.22, 0.06, PPU)
    petals = picture.vertical(-0.22, -0.02, HAIR, PALE, WHITE)
    for x, angle, length, bend in (-0.03, 238, 0.27, -34), (0.03, 292, 0.19, 8), (-0.005, 264, 0.23, -16):
        picture.blob(leaf((x, 0.03), angle, length, 0.125, bend), petals, **OUTLINE)
    picture.line([(-0.056, 0.008), (0, 0), (0.056, 0.008)], LIGHT[0], 0.028)
    picture.line([(-0.054, 0.012), (0, 0.005), (0.054, 0.012)], LIGHT[1], 0.016)
    return picture


def head():
    picture = Picture(-0.32, -0.04, 0.26, 0.52, PPU)
    for antler in ([(0.02, 0.3), (0.01, 0.39), (-0.05, 0.47)], [(0.012, 0.38), (0.055, 0.42), (0.06, 0.46)]):
        picture.line(antler, LIGHT[0], 0.03)
        picture.line(antler, LIGHT[1], 0.017)

    face = [(-0.12, 0.07), (-0.15, 0.18), (-0.08, 0.3), (0.05, 0.32), (0.155, 0.24), (0.175, 0.15), (0.192, 0.11),
            (0.15, 0.035), (0.06, 0), (-0.04, 0.01)]
    picture.blob(face, picture.radial((0.08, 0.17), 0.26, WHITE, WHITE, SHADE), **OUTLINE)
    picture.ellipse((0.07, 0.075), 0.036, 0.02, "#ffb9b0", opacity=0.6)
    picture.line([(0.135, 0.058), (0.152, 0.056), (0.165, 0.064)], "#2a7396", 0.009)

    fringe = [(0.175, 0.2), (0.175, 0.2), (0.15, 0.295), (0.04, 0.35), (-0.1, 0.325), (-0.18, 0.21), (-0.16, 0.08),
              (-0.1, 0.02), (-0.1, 0.02), (-0.03, 0.12), (0, 0.215), (0, 0.215), (0.025, 0.185), (0.025, 0.185),
              (0.09, 0.25), (0.09, 0.25)]
    picture.blob(fringe, picture.linear((0.12, 0.32), (-0.17, 0.08), WHITE, PALE, HAIR), **OUTLINE)
    picture.blob(leaf((-0.01, 0.11), 165, 0.29, 0.085, -22), WHITE, **OUTLINE)
    picture.blob(leaf((-0.04, 0.118), 164, 0.19, 0.032, -18), SHADE)
    return picture


def eye():
    picture = Picture(-0.06, -0.07, 0.06, 0.07, PPU)
    picture.ellipse((0, 0), 0.029, 0.047, picture.vertical(-0.045, 0.02, "#1fa6c8", "#10264f"))
    picture.line([(-0.042, 0.036), (-0.015, 0.044), (0.02, 0.038)], "#10264f", 0.012)
    picture.circle((0.009, 0.016), 0.012, WHITE)
    return picture


def lock():
    """Hair that streams towards -x."""
    picture = Picture(-0.56, -0.16, 0.06, 0.16, PPU)
    paint = picture.linear((0, 0), (-0.52, 0), WHITE, PALE, HAIR)
    spine = [(0.03, 0), (-0.1, 0.025), (-0.24, 0), (-0.38, -0.02), (-0.53, 0.03)]
    picture.blob(ribbon(spine, lambda share: (0.12, 0.17, 0.14, 0.075, 0)[round(share * 4)]), paint, **OUTLINE)
    picture.line([(-0.08, 0), (-0.24, -0.025), (-0.38, -0.03)], HAIR, 0.012, opacity=0.7)
    return picture


def bow():
    """Held at its grip, and shooting towards +x."""
    picture = Picture(-0.2, -0.38, 0.08, 0.38, PPU)
    picture.line([(-0.135, -0.29), (-0.135, 0.29)], LIGHT[2], 0.009)
    half = [(0, 0), (0.005, 0.07), (-0.035, 0.17), (-0.12, 0.265), (-0.135, 0.31), (-0.1, 0.35)]
    spine = [(x, -y) for x, y in half[:0:-1]] + half
    picture.blob(ribbon(spine, lambda share: 0.05 - 0.075 * abs(share - 0.5)),
                 picture.linear((-0.14, 0), (0.03, 0), *LIGHT[1:]), stroke="#c47a1c", stroke_width=0.011)
    return picture


def arrow():
    picture = Picture(-0.35, -0.14, 0.35, 0.14, PPU)
    picture.glow((0.1, 0), 0.25, LIGHT[1], 0.9, 0.55)
    picture.line([(-0.3, 0), (0.15, 0)], LIGHT[2], 0.018)
    picture.blob(leaf((0.1, 0), 0, 0.16, 0.07), WHITE)
    return picture


def glider():
    """A great leaf, held by the end of its stalk."""
    picture = Picture(-0.8, -0.05, 0.7, 0.85, PPU)
    picture.line([(0, -0.02), (-0.02, 0.25), (0.03, 0.5)], "#2c7d4c", 0.028)
    picture.blob([(0.6, 0.44), (0.3, 0.36), (-0.15, 0.35), (-0.6, 0.45), (-0.1, 0.56)], "#1d6b4f")
    canopy = [(0.63, 0.43), (0.63, 0.43), (0.46, 0.66), (0.08, 0.78), (-0.32, 0.7), (-0.58, 0.55), (-0.77, 0.56),
              (-0.77, 0.56), (-0.55, 0.44), (-0.15, 0.45), (0.28, 0.47)]
    picture.blob(canopy, picture.vertical(0.42, 0.78, "#3faa5c", "#8fe06c", "#e2fba0"), stroke="#1d6b4f",
                 stroke_width=0.012)
    with picture.group(clip=smooth(canopy)):
        picture.line(bezier((0.6, 0.46), (0.1, 0.9), (-0.7, 0.52)), "#f2ffc4", 0.014)
        for x in spread(-0.35, 0.45, 5):
            picture.line([(x, 0.71 - 0.55 * x * x), (x - 0.08, 0.55), (x - 0.2, 0.42)], "#e2fba0", 0.01, opacity=0.7)
    return picture


def halo():
    picture = Picture(-1, -1, 1, 1, 48)
    picture.glow((0, 0), 1, "#d6f8ff")
    return picture


PARTS = {"thigh": limb(0.2, 0.044, 0.029), "arm": limb(0.13, 0.027, 0.021),
         **{draw.__name__: draw() for draw in (shin, forearm, tunic, skirt, head, eye, lock, bow, arrow, glider, halo)}}


def portray(picture, near_leg, far_leg, near_arm, far_arm, lean=0, hair=0, gliding=False):
    """Draws her with her hips at the origin. Each limb is the pair of its bones' angles."""
    def part(name, at=(0, 0), angle=0):
        with picture.group(at, angle):
            picture.stamp(PARTS[name])

    def jointed(upper, lower, root, length, angles, held=None, grip=0):
        with picture.group(root, angles[0]):
            part(upper)
            with picture.group((0, -length), angles[1]):
                if held:
                    part(held, (0, -0.135), grip)
                part(lower)

    shoulder, neck = (0, 0.22), (0, 0.275)
    with picture.group(angle=-lean):
        part("lock", (-0.08, 0.4), hair + 14)
        part("lock", (-0.06, 0.515), hair)
        jointed("arm", "forearm", shoulder, 0.13, far_arm, "bow", -90)
        if gliding:
            jointed("arm", "forearm", shoulder, 0.13, near_arm, "glider", -180)
    for leg in far_leg, near_leg:
        jointed("thigh", "shin", (0, 0), 0.2, leg)
    with picture.group(angle=-lean):
        part("tunic")
        part("skirt", (0, 0.05))
        part("head", neck)
        part("eye", (0.1, 0.42))
        if not gliding:
            jointed("arm", "forearm", shoulder, 0.13, near_arm)
