"""Outlines as lists of points, for Picture.polygon and Picture.blob. Angles are degrees, anticlockwise from +x."""

import math


def lerp(start, end, share):
    return start + (end - start) * share


def between(start, end, share):
    return lerp(start[0], end[0], share), lerp(start[1], end[1], share)


def toward(start, angle, distance):
    """The point at a distance from the start, in a direction."""
    return start[0] + distance * math.cos(math.radians(angle)), start[1] + distance * math.sin(math.radians(angle))


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def moved(points, x, y):
    return [(px + x, py + y) for px, py in points]


def spread(start, end, count):
    """Evenly spaced numbers, both ends included."""
    return [lerp(start, end, index / (count - 1)) for index in range(count)]


def scatter(rng, start, end, count):
    """Numbers that look random but neither clump nor leave holes."""
    return [lerp(start, end, (index + rng.uniform(0.1, 0.9)) / count) for index in range(count)]


def curl(start, angle, length, bend=0, steps=8):
    """The spine of something that sets out in a direction and turns by `bend` along its length."""
    points = [start]
    for step in range(steps):
        points.append(toward(points[-1], angle + bend * (step + 0.5) / steps, length / steps))
    return points


def bezier(start, handle, end, steps=10):
    return [between(between(start, handle, t), between(handle, end, t), t) for t in spread(0, 1, steps + 1)]


def ribbon(spine, width):
    """The outline around a spine. `width` is a pair (at the start, at the end) or a function of 0..1."""
    width_at = width if callable(width) else lambda share: lerp(*width, share)
    left, right = [], []
    for index, here in enumerate(spine):
        angle = heading(spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)])
        half = width_at(index / (len(spine) - 1)) / 2
        left.append(toward(here, angle + 90, half))
        right.append(toward(here, angle - 90, half))
    return left + right[::-1]


def leaf(base, angle, length, width, bend=0):
    """A shape pointed at both ends, for Picture.blob."""
    widths = 0, 0.9, 0.85, 0
    return ribbon(curl(base, angle, length, bend, 3), lambda share: width * widths[round(share * 3)])


def blade(base, angle, length, width, bend=0):
    """A shape that tapers from its base to a point, for Picture.polygon."""
    return ribbon(curl(base, angle, length, bend, 5), lambda share: width * (1 - share ** 1.6))


def lump(rng, centre, radius_x, radius_y, roughness=0.15, count=9):
    """An uneven ellipse."""
    directions = [toward((0, 0), angle, 1 + rng.uniform(-roughness, roughness))
                  for angle in scatter(rng, 0, 360, count)]
    return [(centre[0] + x * radius_x, centre[1] + y * radius_y) for x, y in directions]


def star(centre, outer, inner, rays, angle=90):
    return [toward(centre, angle + 180 * index / rays, inner if index % 2 else outer) for index in range(2 * rays)]


def rounded(points, radius):
    """The polygon with its corners rounded off, for Picture.polygon."""
    outline = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, other, min(0.5, radius / max(math.dist(corner, other), 1e-6)))
                      for other in (before, after))
        outline += bezier(start, corner, end, 4)
    return outline


def wave(rng, period, *harmonics):
    """Smooth noise that repeats: a function of x. Each harmonic is (cycles a period, amplitude)."""
    parts = [(cycles * math.tau / period, size, rng.uniform(0, math.tau)) for cycles, size in harmonics]
    return lambda x: sum(size * math.sin(rate * x + phase) for rate, size, phase in parts)


def cells(sites, bounds, gap=0):
    """For each site, the part of the convex polygon `bounds` that is nearer to it than to any other site."""

    def cut(polygon, site, other):
        distance = math.dist(site, other)

        def beyond(place):
            along = (place[0] - site[0]) * (other[0] - site[0]) + (place[1] - site[1]) * (other[1] - site[1])
            return along / distance - (distance - gap) / 2

        kept = []
        for start, end in zip(polygon, polygon[1:] + polygon[:1]):
            a, b = beyond(start), beyond(end)
            if a <= 0:
                kept.append(start)
            if a * b < 0:
                kept.append(between(start, end, a / (a - b)))
        return kept

    result = []
    for site in sites:
        polygon = list(bounds)
        for other in sorted(sites, key=lambda other: math.dist(site, other))[1:16]:
            polygon = cut(polygon, site, other)
        result.append(polygon)
    return result
