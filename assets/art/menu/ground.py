"""Paints the planet's ground as a map of longitude and latitude: a sea, five terraced islands and the road."""

import random
from contextlib import contextmanager
from math import cos, pi

import planet
from colours import fade, mix, ramp
from palettes import LIGHT, PALETTES
from planet import RADIUS, coordinates
from shapes import lump, spread
from svg import Picture, smooth

COLUMNS = 288
# The grid runs past the date line, so that islands which cross it have no coast there.
OVERLAP = 6
CELL = 2 * pi / COLUMNS
SEA = ["#bfe9e4", "#2b9bab", "#1f8aa5", "#17698f", "#17508a", "#27508e", "#3d4a86", "#43457c", "#b9b4d6"]
# From the shore to the hilltops.
LAND = {
    "meadow": ["#f3e6ae", "#58b46c", "#7bcb6c", "#9fdd76", "#c2ec88"],
    "wood": ["#c9cf8a", "#1d7048", "#2b8a48", "#45a348", "#6dbb4c"],
    "marsh": ["#56c4cc", "#17497e", "#1a5f92", "#1c78a0", "#2695b0"],
    "heights": ["#ffe3a8", "#cf7a3c", "#e69c44", "#f3bb56", "#fbd77c"],
    "blight": ["#a8948a", "#4c4144", "#5f5252", "#756561", "#8f7c72"],
}

rng = random.Random(4)
picture = Picture(-pi * RADIUS, -pi * RADIUS / 2, pi * RADIUS, pi * RADIUS / 2, ppu=56, texture=True)
places = {(i, j): planet.place_at(i * CELL, j * CELL)
          for i in range(-COLUMNS // 2 - OVERLAP, COLUMNS // 2 + OVERLAP + 1)
          for j in range(-COLUMNS // 4 + 2, COLUMNS // 4 - 1)}
elevations = {cell: planet.elevations(place) for cell, place in places.items()}
hills = {cell: planet.hills(place) for cell, place in places.items()}


def contour(field):
    """Path data round the cells of the grid where the field is above 0, by marching squares."""
    def crossing(inner, outer):
        share = field[inner] / (field[inner] - field.get(outer, -1))
        return tuple((a + (b - a) * share) * CELL * RADIUS for a, b in zip(inner, outer))

    inside = {cell for cell, value in field.items() if value > 0}
    following = {}
    for i, j in sorted({(i - di, j - dj) for i, j in inside for di in (0, 1) for dj in (0, 1)}):
        corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
        sides = list(zip(corners, corners[1:] + corners[:1]))
        exits = [(a, b) for a, b in sides if a in inside and b not in inside]
        entries = [(b, a) for a, b in sides if b in inside and a not in inside]
        following.update(zip(exits, entries))

    data = ""
    while following:
        edge, loop = next(iter(following)), []
        while edge in following:
            loop.append(crossing(*edge))
            edge = following.pop(edge)
        if len(loop) > 7:
            data += smooth(loop[::2])
    return data


@contextmanager
def standing_at(place):
    """Draws round a place in undistorted units."""
    longitude, latitude = coordinates(place)
    with picture.group(at=(longitude * RADIUS, latitude * RADIUS), scale=(1 / cos(latitude), 1)):
        yield


def terrace(outline, colour, side, height):
    with picture.group(at=(0, -height)):
        picture.path(outline, side, fill_rule="evenodd")
    picture.path(outline, colour, fill_rule="evenodd")


def paint_sea():
    picture.cover(picture.vertical(picture.bottom, picture.top, *SEA))
    for reach, opacity in ((1.5, 0.08), (0.8, 0.1), (0.42, 0.13), (0.2, 0.2)):
        shallows = contour({cell: max(heights.values()) + reach for cell, heights in elevations.items()})
        picture.path(shallows, fade("#6fe8dc", opacity), fill_rule="evenodd")
    with picture.wrapped():
        for place in (planet.random_place(rng) for _ in range(1100)):
            if max(planet.elevations(place).values()) < -0.3 and abs(place[1]) < 0.96:
                with standing_at(place):
                    ripple = [(x, 0.018 * (-1) ** k) for k, x in enumerate(spread(-0.14, 0.14, 5))]
                    picture.line(ripple, "#d8fff8", 0.022, opacity=rng.uniform(0.15, 0.45))


def paint_island(region):
    shore, *steps = LAND[region]
    inland = {cell: heights[region] for cell, heights in elevations.items()}
    coast = contour(inland)
    with picture.group(at=(0, -0.1)):
        picture.path(coast, stroke="#eafff8", stroke_width=0.1, opacity=0.65)
    terrace(coast, shore, PALETTES[region].rock[2], 0.1)
    for step, colour in enumerate(steps):
        outline = contour({cell: min(depth - 0.09 - 0.17 * step, hills[cell] * 0.5 + 1.05 - 0.42 * step if step else 1)
                           for cell, depth in inland.items()})
        terrace(outline, colour, mix(steps[max(step - 1, 0)], PALETTES[region].rock[1], 0.3), 0.045)


def paint_grove():
    for step, colour in enumerate(LAND["meadow"][1:4]):
        reach = planet.GROVE_RADIUS - 0.45 * step
        outline = contour({cell: min(elevations[cell]["blight"] - 0.09 - 0.17 * step,
                                     reach + 0.25 * hills[cell] - planet.distance(place, planet.GATES[-1:]))
                           for cell, place in places.items()})
        terrace(outline, colour, PALETTES["meadow"].turf[1], 0.045)


def paint_details():
    """Flowers, pools and embers, and the shadows of what stands on the ground."""
    for place in (planet.random_place(rng) for _ in range(5200)):
        region, inland = max(planet.elevations(place).items(), key=lambda entry: entry[1])
        if inland < 0.25:
            continue
        if planet.distance(place, planet.GATES[-1:]) < planet.GROVE_RADIUS + 0.3:
            region = "meadow"
        with standing_at(place):
            if region in ("marsh", "blight") and inland > 0.5 and rng.random() < 0.09:
                pool = lump(rng, (0, 0), rng.uniform(0.15, 0.34), rng.uniform(0.07, 0.14), 0.25)
                picture.glow((0, 0), 0.6, PALETTES[region].spark, 0.55, 0.7)
                picture.blob(pool, picture.shaded(*reversed(PALETTES[region].petals)))
            elif rng.random() < 0.4:
                picture.circle((0, 0), 0.02, PALETTES[region].spark, opacity=0.8)
            else:
                picture.path("M-.05 .05L-.025 0M0 .07V0M.05 .05L.025 0", stroke=LAND[region][1], stroke_width=0.016)
    for prop in planet.props():
        with standing_at(prop.place):
            picture.glow((-0.05, 0), prop.room * prop.scale * 1.7, "#06283a", 0.5, 0.6)


def paint_road():
    def stroke(colour, width, drop=0):
        for place, ahead in zip(planet.ROAD, planet.ROAD[1:]):
            (longitude, latitude), (next_longitude, next_latitude) = coordinates(place), coordinates(ahead)
            east = ((next_longitude - longitude + pi) % (2 * pi) - pi) * cos(latitude) * RADIUS
            with standing_at(place):
                picture.line([(0, -drop), (east, (next_latitude - latitude) * RADIUS - drop)], colour, width)
        for gate in planet.GATES:
            with standing_at(gate):
                picture.ellipse((0, -drop), 0.42 + width / 2, 0.26 + width / 2, colour)

    with picture.group(opacity=0.35):
        stroke("#10283a", 0.3, 0.05)
    stroke("#d9a962", 0.27)
    stroke("#fbeebc", 0.2)
    for step, place in enumerate(planet.ROAD):
        with standing_at(place):
            if step % planet.STEPS_PER_GATE == 0:
                picture.ellipse((0, 0), 0.4, 0.26, "none", stroke=LIGHT[0], stroke_width=0.03)
            elif max(planet.elevations(place).values()) < 0.1:
                picture.circle((0, 0), 0.06, "#b9824a")
            elif 3 < step % planet.STEPS_PER_GATE < planet.STEPS_PER_GATE - 3:
                picture.circle((0, 0), 0.026, ramp(LIGHT, 0.1))


paint_sea()
for name in planet.REGIONS:
    paint_island(name)
paint_grove()
with picture.wrapped():
    paint_details()
    paint_road()
picture.save("ground")
