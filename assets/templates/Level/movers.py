"""Moving darkness, moving platforms and windmills."""

import math

from _parts import BEHIND_GROUND, DARKNESS_LAYER, ORDER, PLATFORM_LAYER, one_way_top, part, round_trigger
from clips import animation, clip, idling, swaying, turning
from palettes import DARKNESS
from shapes import spread
from sparkle import particles
from templates import node, save_template

# Where a path is at an angle of its round, for a reach of 1. Each sets out from the middle, a circle from its left.
PATHS = {"Vertical": lambda turn: (0, math.sin(turn)), "Horizontal": lambda turn: (math.sin(turn), 0),
         "Circle": lambda turn: (-math.cos(turn), math.sin(turn))}
DARKNESS_REACH, PLATFORM_REACH = 1.5, 0.75
KEYS = 16


def place(path, reach, share):
    return [round(reach * value, 4) for value in PATHS[path](share * math.tau)]


def mover(name, path, reach, load, track=(), marks=None):
    keys = [[step / KEYS, place(path, reach, step / KEYS)] for step in range(KEYS)]
    travel = animation(clip("path", 1, {"Carrier:position": keys}, loop=True), playAutomatically=False)
    components = {**travel, "MovingEnemyController": {"anim": "."}, **(marks or {})}
    return node(name + path, components, [*track, node("Carrier", children=[load], position=keys[0][1])])


def moving_darkness(path):
    writhe = idling(2.4, {"Outer:angle": turning(2.4, 360), "Inner:angle": turning(2.4, -360),
                          "Outer:scale": swaying(2.4, 0.92, 1.04),
                          "Eyes:scale.y": [[0, 1.2, "Step"], [1.9, 1.2], [2, 0.1], [2.1, 1.2, "Step"]]})
    smoke = particles("Smoke", "halo", blend="Alpha", order=ORDER - 1, colors=DARKNESS[:2], rate=16, radius=[0, 0.25],
                      lifetime=[0.5, 0.8], size=[0.7, 1.1], sizeOverLifetime=[1, 0.4])
    body = node("Darkness", {**round_trigger(0.36), "Darkness": {}, **writhe}, [
        smoke, part("Outer", "dark-burr", order=ORDER + 8),
        part("Inner", "dark-burr", order=ORDER + 8, scale=[-0.72, 0.72]),
        part("Core", "dark-core", order=ORDER + 9), part("Eyes", "glare", order=ORDER + 10, scale=1.2)],
                layer=DARKNESS_LAYER)
    return mover("MovingDarkness", path, DARKNESS_REACH, body)


def moving_platform(path):
    drop = -0.6
    cog = part("Cog", "cog", order=ORDER - 1, position=[0, drop], scale=0.8)
    deck = node("Deck", {**one_way_top(4, "Metallic"), **idling(3, {"Cog:angle": turning(3, -360)})},
                [cog, part("Boards", "deck")], layer=PLATFORM_LAYER)
    if path == "Circle":
        studs = [place(path, PLATFORM_REACH, step / KEYS) for step in range(KEYS)]
    else:
        studs = [place(path, reach, 0.25) for reach in spread(-PLATFORM_REACH - 0.5, PLATFORM_REACH + 0.5, 9)]
    track = node("Track", children=[part("Stud", "stud", order=BEHIND_GROUND, position=at) for at in studs],
                 position=[0, drop])
    # A Platform on the root tells the level that this is no enemy, which a respawn would put back.
    return mover("MovingPlatform", path, PLATFORM_REACH, deck, [track],
                 {"Platform": {"doNotIncludeInDynamicCameraScaleProcess": True}})


def spar(length):
    """A solid blade through the hub."""
    return {"BoxCollider2D": {"size": [2 * length, 0.24]}, "Platform": {"MatType": "Metallic"}}


def mill(name, rotor, components=None):
    return node(name, components, [part("Tower", "mill-tower", order=BEHIND_GROUND), rotor])


def windmill():
    """It turns with her: whichever corner between two sails she lands in, it carries her over the hub."""
    spars = [node("Spar", {**spar(2.6), "WindmillCollisionDetector": {}}, angle=angle, layer=PLATFORM_LAYER)
             for angle in (0, 90)]
    sails = [part("Sail", "sail", angle=angle, scale=[1, -1]) for angle in (0, 90, 180, 270)]
    rotor = node("Rotor", children=[*spars, *sails, part("Hub", "cog", order=ORDER + 1, scale=0.8)])
    return mill("Windmill", rotor,
                {"WindmillRotor": {"rotorNode": "Rotor", "isAutomated": True, "TimeToFullRotation": -8}})


def free_windmill():
    """A seesaw, which her weight tips."""
    sails = [part("Sail", "sail-long", scale=[side, 1]) for side in (-1, 1)]
    physics = {"PhysicsBody2D": {"mass": 4, "angularDrag": 4, "gravityScale": 0}, "HingeJoint2D": {"limits": [-20, 20]}}
    rotor = node("Rotor", {**physics, **spar(3), "WindmillRotor": {"rotorNode": "."}, "WindmillCollisionDetector": {}},
                 [*sails, part("Hub", "cog", order=ORDER + 1, scale=0.6, position=[0, -0.2])], layer=PLATFORM_LAYER)
    return mill("FreeWindmill", rotor)


for template in *map(moving_darkness, PATHS), *map(moving_platform, PATHS), windmill(), free_windmill():
    save_template(template["name"], template)
