"""The ground's colliders. Each is one unit wide with its origin in the middle of its top edge; levels stretch them."""

from templates import node, save_template
from terrain import ISLANDS, island_depth

PLATFORM_LAYER = 11
DEPTH = 40


def platform(name, colliders, material="Grass"):
    save_template(name, node(name, {**colliders, "Platform": {"MatType": material}}, layer=PLATFORM_LAYER))


def box(depth):
    return {"BoxCollider2D": {"size": [1, depth], "offset": [0, -depth / 2]}}


def polygon(*points):
    return {"PolygonCollider2D": {"points": points}}


platform("Solid", box(DEPTH))
platform("Metal", box(0.75), "Metallic")
platform("Ledge", {**box(0.2), "PlatformEffector2D": {}})

# These rise or fall by one unit, so a level scales them by the rise.
for name, rise in (("SlopeUp", 0.5), ("SlopeDown", -0.5)):
    platform(name, polygon((-0.5, -DEPTH), (0.5, -DEPTH), (0.5, rise), (-0.5, -rise)))

# A little inside the rock, so that she never hits her head on air.
for name, width in ISLANDS.items():
    keel = -island_depth(width) * 0.8
    platform(name.capitalize(), polygon((-0.5, 0), (-0.5, -0.4), (-0.15, keel), (0.15, keel), (0.5, -0.4), (0.5, 0)))
