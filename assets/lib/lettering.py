"""The game's name, written with a pointed pen: it swells on the way down and runs thin on the way up.

Small letters are one unit high. A stroke is its first point, then two handles and an end for each curve.
"""

import math

from shapes import between, heading, ribbon, spread

SLANT = 0.17
HAIRLINE = 0.075
# The direction in which the pen presses hardest.
PRESSURE_ANGLE = -76
STEPS = 28

# Each stroke with the most that it swells.
NAME = [
    (0.3, [(1.12, 1.5), (1.5, 1.52), (1.5, 2.1), (0.88, 2.1), (0.44, 2.1), (0.2, 1.82), (0.2, 1.53),
           (0.2, 0.98), (1.16, 0.98), (1.16, 0.4), (1.16, 0.02), (0.82, -0.17), (0.42, -0.17),
           (-0.02, -0.17), (-0.34, 0.1), (-0.34, 0.43), (-0.34, 0.7), (-0.12, 0.84), (0.06, 0.8)]),
    (0.2, [(1.36, 0.76), (1.5, 1.04), (1.77, 1.14), (1.76, 0.8), (1.75, 0.65), (1.73, 0.5), (1.73, 0.35),
           (1.73, -0.12), (2.22, -0.12), (2.4, 0.55)]),
    (0.2, [(2.42, 0.94), (2.42, 0.6), (2.42, 0.2), (2.42, -0.15), (2.42, -0.72), (2.2, -1.02), (1.92, -1.02),
           (1.6, -1.02), (1.54, -0.62), (1.92, -0.45)]),
    (0.21, [(2.44, 0.1), (2.9, 0.55), (3.42, 1.2), (3.42, 1.8), (3.42, 2.26), (2.95, 2.26), (2.95, 1.52),
            (2.95, 1.1), (2.95, 0.7), (2.95, 0.35), (2.95, -0.12), (3.3, -0.1), (3.46, 0.36),
            (3.54, 0.6), (3.56, 1.02), (3.71, 1.02), (3.88, 1.02), (3.88, 0.42), (4.08, 0.07)]),
    (0.07, [(4.12, 0.01), (4.4, 0.26), (4.6, 0.64), (4.55, 0.92), (4.52, 1.1), (4.31, 1.06), (4.35, 0.88),
            (4.39, 0.7), (4.66, 0.64), (4.9, 0.76)]),
    (0.2, [(5.56, 0.8), (5.46, 1.14), (4.9, 1.1), (4.88, 0.42), (4.87, -0.13), (5.38, -0.16), (5.57, 0.55)]),
    (0.2, [(5.6, 0.94), (5.6, 0.75), (5.59, 0.55), (5.59, 0.33), (5.59, -0.13), (6.02, -0.1), (6.18, 0.33),
           (6.25, 0.52), (6.26, 0.7), (6.22, 0.88)]),
]
# The tail of the y grows on under the word.
VINE = [(1.92, -0.45), (2.7, -0.1), (3.4, -0.8), (4.4, -0.72), (5, -0.67), (5.3, -0.42), (5.85, -0.46)]


def slanted(place):
    return place[0] + place[1] * SLANT, place[1]


def spine(stroke):
    """The points along a stroke."""
    def on_curve(points, share):
        while len(points) > 1:
            points = [between(start, end, share) for start, end in zip(points, points[1:])]
        return points[0]

    curves = (stroke[first:first + 4] for first in range(0, len(stroke) - 1, 3))
    points = [stroke[0], *(on_curve(curve, share) for curve in curves for share in spread(0, 1, STEPS + 1)[1:])]
    return [slanted(place) for place in points]


def ink(picture, stroke, swell, paint, bleed=0):
    """Draws a stroke with round ends, wider all round by `bleed`."""
    points = spine(stroke)
    pressures = [max(0, math.cos(math.radians(heading(start, end) - PRESSURE_ANGLE))) ** 2.4
                 for start, end in zip(points, points[1:])]

    def width(share):
        middle = round(share * (len(points) - 1))
        near = pressures[max(0, middle - 5):middle + 5]
        return HAIRLINE + swell * sum(near) / len(near)

    edge = dict(stroke=paint, stroke_width=2 * bleed) if bleed else {}
    picture.polygon(ribbon(points, width), paint, **edge)
    for share, end in (0, points[0]), (1, points[-1]):
        picture.circle(end, width(share) / 2 + bleed, paint)
