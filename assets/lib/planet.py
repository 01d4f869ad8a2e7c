"""The geography of the menu's planet, shared by its painter and its scene.

A place is a unit vector. One road spirals from south to north over five islands, one for each region.
"""

import random
from bisect import bisect
from collections import namedtuple
from functools import cache
from itertools import accumulate
from math import acos, asin, atan2, cos, pi, radians, sin, sqrt

RADIUS = 6
EYE_DISTANCE = 18
GATE_COUNT = 27
BOSS_GATES = (5, 10, 15, 20, 26)
# Each region with its first and last gate.
REGIONS = {"meadow": (0, 5), "wood": (6, 10), "marsh": (11, 15), "heights": (16, 20), "blight": (21, 26)}
STEPS_PER_GATE = 16

Prop = namedtuple("Prop", "sprite place scale room")
# What stands in each region, the largest first: sprite, how many, the room each needs, and its height.
SCENERY = {
    "meadow": [("meadow_hill", 4, 0.6, 0.5), ("meadow_blossom", 9, 0.3, 0.8), ("meadow_tree_0", 20, 0.27, 0.9),
               ("meadow_tree_1", 24, 0.22, 0.7), ("meadow_bush", 26, 0.17, 0.3), ("meadow_flowers", 30, 0.15, 0.2)],
    "wood": [("wood_giant", 8, 0.42, 1.3), ("wood_fir_0", 36, 0.2, 1.1), ("wood_fir_1", 44, 0.17, 0.8),
             ("wood_bush", 26, 0.16, 0.3)],
    "marsh": [("marsh_willow", 10, 0.38, 0.9), ("marsh_cap_0", 16, 0.3, 0.8), ("marsh_cap_1", 28, 0.2, 0.5),
              ("marsh_reeds", 36, 0.15, 0.3)],
    "heights": [("heights_peak", 7, 0.6, 1.1), ("heights_mill", 7, 0.38, 1.1), ("heights_tree_0", 18, 0.25, 0.8),
                ("heights_tree_1", 24, 0.17, 0.8), ("heights_bush", 22, 0.16, 0.3)],
    "blight": [("blight_peak", 9, 0.58, 1.1), ("blight_tree_0", 20, 0.26, 0.9), ("blight_tree_1", 20, 0.22, 0.7),
               ("blight_ember", 30, 0.17, 0.3)],
}
# Round the last gate, where the darkness lifts last, the blight is in bloom again.
GROVE_RADIUS = 2.1
GROVE = [("first_tree", 1, 0.5, 1.5), ("meadow_blossom", 12, 0.27, 0.8), ("meadow_flowers", 22, 0.14, 0.2)]


def place_at(longitude, latitude):
    return cos(latitude) * sin(longitude), sin(latitude), -cos(latitude) * cos(longitude)


def coordinates(place):
    """Longitude and latitude in radians."""
    return atan2(place[0], -place[2]), asin(max(-1, min(1, place[1])))


def random_place(rng):
    return place_at(rng.uniform(-pi, pi), asin(rng.uniform(-1, 1)))


def scaled(place, length):
    return [round(part * length, 4) for part in place]


def distance(place, others):
    """Along the ground, to the nearest of the others."""
    x, y, z = place
    return RADIUS * acos(max(-1, min(1, max([x * a + y * b + z * c for a, b, c in others]))))


def _waves(seed, frequency, count=7):
    rng = random.Random(seed)
    waves = [(*scaled(random_place(rng), frequency * rng.uniform(0.7, 1.4)), rng.uniform(0, 7)) for _ in range(count)]
    return lambda p: sum([sin(a * p[0] + b * p[1] + c * p[2] + phase) for a, b, c, phase in waves]) / sqrt(count)


def _road():
    def course(share):
        latitude = radians(-44 + 94 * share) + 0.105 * sin(share * 97 + 2.2) + 0.05 * sin(share * 41)
        return place_at(share * 2 * pi * 1.9 + 0.03 * sin(share * 194), latitude)

    fine = [course(step / 6000) for step in range(6001)]
    along = [0, *accumulate(distance(a, [b]) for a, b in zip(fine, fine[1:]))]
    steps = (GATE_COUNT - 1) * STEPS_PER_GATE
    return [fine[bisect(along, along[-1] * step / steps) - 1] for step in range(steps + 1)]


ROAD = _road()
GATES = ROAD[::STEPS_PER_GATE]
_STRETCHES = {region: ROAD[first * STEPS_PER_GATE:last * STEPS_PER_GATE + 1:4]
              for region, (first, last) in REGIONS.items()}
_bays, _coves, hills = _waves(3, 6), _waves(5, 15), _waves(8, 10)


def elevations(place):
    """For each region, about how far inland the place lies on its island; negative at sea."""
    away = {region: distance(place, stretch) for region, stretch in _STRETCHES.items()}
    nearest, second = sorted(away.values())[:2]
    bays, coves = _bays(place), _coves(place)

    def elevation(own):
        # A strait keeps each island from its neighbours.
        strait = ((second if own == nearest else nearest) - own) / 2 - 0.26 + 0.1 * coves + 0.06 * bays
        return min(2.35 - own + 0.42 * bays + 0.17 * coves, strait)

    return {region: elevation(own) for region, own in away.items()}


def _hides_the_road(place, room, height):
    # North is up on the screen, so a tall thing covers what lies north of it.
    longitude, latitude = coordinates(place)
    covered = [place_at(longitude, latitude + share * height / RADIUS) for share in (0, 0.45, 0.9)]
    return any(distance(spot, ROAD[::2]) < 0.14 + room * 0.8 or distance(spot, GATES) < 0.55 + room
               for spot in covered)


@cache
def props():
    rng = random.Random(12)
    placed, taken = [], []
    for region, kinds in [("blight", GROVE), *SCENERY.items()]:
        spots = (random_place(rng) for _ in range(16000))
        spots = [spot for spot in spots if distance(spot, _STRETCHES[region][::3]) < 3.2]
        spots = [spot for spot in spots if (distance(spot, GATES[-1:]) < GROVE_RADIUS) == (kinds is GROVE)]
        spots = [(spot, inland) for spot in spots if (inland := elevations(spot)[region]) > 0.12]
        for sprite, count, room, height in kinds:
            # Tall things keep to the hills, which leaves groves and clearings.
            spots.sort(key=lambda spot: rng.random() * 3 - hills(spot[0]) * height)
            for spot, inland in spots:
                if count == 0:
                    break
                if inland < room * 0.9 or _hides_the_road(spot, room, height):
                    continue
                if all(distance(spot, [other]) > (room + other_room) * 0.85 for other, other_room in taken):
                    taken.append((spot, room))
                    placed.append(Prop(sprite, spot, rng.uniform(0.8, 1.15), room))
                    count -= 1
    return placed
