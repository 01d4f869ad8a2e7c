"""The parts of the signs that show a touch where it is first needed."""

from heroine import portray
from palettes import LIGHT
from shapes import spread, toward
from svg import Picture

INK = "#10264f"
PPU = 96

badge = Picture(-1, -1, 1, 1, PPU)
badge.circle((0, 0), 0.95, badge.vertical(-1, 1, "#0c1f40e8", "#1f5088e8"), stroke="#8fd8f0", stroke_width=0.045)
badge.save("hint-badge")

# Its origin is the fingertip.
hand = Picture(-0.45, -1.1, 0.7, 0.15, PPU)
for rim, colour in (0.08, INK), (0, "#ffffff"):
    hand.line([(0, -0.06), (0, -0.6)], colour, 0.19 + rim)
    hand.line([(-0.26, -0.56), (-0.02, -0.86)], colour, 0.17 + rim)
    for index, x in enumerate(spread(0.17, 0.47, 3)):
        hand.line([(x, -0.42 - 0.045 * index), (x, -0.7)], colour, 0.16 + rim)
    hand.rect(-0.095, -1, 0.55, -0.5, colour, rx=0.2, stroke=colour, stroke_width=rim)
for x in 0.095, 0.245, 0.395:
    hand.line([(x, -0.45 - x * 0.1), (x, -0.58)], INK + "70", 0.025)
hand.save("hint-hand")

target = Picture(-0.8, -0.8, 0.8, 0.8, PPU)
for rim, colour in (0.06, INK + "c0"), (0, LIGHT[1]):
    for angle in 45, 135, 225, 315:
        target.line([toward((0, 0), angle + turn, 0.68) for turn in spread(-28, 28, 5)], colour, 0.08 + rim)
target.save("hint-target")

for name, gliding in ("hint-falling", False), ("hint-gliding", True):
    figure = Picture(-1, -0.6, 0.9, 1.5, PPU)
    portray(figure, near_leg=(0, -36), far_leg=(-24, -44), near_arm=(205, -12), far_arm=(62, 34), lean=14,
            gliding=gliding)
    figure.save(name)
