"""The flowers that carry her further."""

from _parts import (BEHIND_GROUND, ORDER, PLATFORM_LAYER, TELEPORT_LAYER, answering, box_trigger, one_way_top, part,
                    round_trigger)
from clips import animation, clip, idling, swaying, timed, turning
from palettes import SPRING, TELEPORT
from sparkle import EFFECTS_ORDER, burst, halo, particles
from templates import node, save_template


def jump_flower():
    """Its origin is the underside of the bloom: feet below that do not set it off."""
    fan = {f"Petal{index}": angle for index, angle in enumerate((-18, 18, -50, 50, -78, 78))}
    petals = [part(name, "spring-petal", angle=angle, scale=0.68 + abs(angle) / 210) for name, angle in fan.items()]
    idle = clip("idle", 1.6, {
        "Pad:scale": swaying(1.6, [1.03, 0.94], [0.98, 1.08]),
        **{f"{name}:angle": swaying(1.6, angle * 1.04, angle * 0.93) for name, angle in fan.items()}}, loop=True)
    throw = clip("throw", 0.9, {
        "Bloom:position.y": [[0, -0.18], [0.1, 0.4], [0.26, -0.1], [0.42, 0.08], [0.6, -0.02], [0.9, 0]],
        "Pad:scale": [[0, [1.25, 0.5]], [0.1, [0.8, 1.7]], [0.26, [1.1, 0.8]], [0.5, [1, 1]]],
        "Pollen:active": [[0, True], [0.88, False]],
        **{f"{name}:angle": [[0, angle * 1.2], [0.12, angle * 0.5], [0.3, angle * 1.12], [0.5, angle * 0.95],
                             [0.9, angle]]
           for name, angle in fan.items()}})
    animator = {"sleepsOffScreen": True, "clips": [idle, throw], "layers": [{"initial": "idle", "transitions": [
        {"to": "throw", "when": "Jumped", "fade": 0.02}, {"from": ["throw"], "to": "idle", "atEnd": True}]}]}
    pollen = burst("Pollen", 22, position=(0, 0.3), colors=SPRING[1:], box=[0.9, 0], spread=50,
                   speed=[3, 9]) | {"active": False}
    # The trigger is deeper than she falls in one step, and wider than the petals.
    return node("JumpFlower",
                {**box_trigger(2, 0, 0.4), "JumpFlower": {"animator": "."}, "Interactable": {}, "Animator": animator},
                [part("Leaves", "spring-leaves", order=BEHIND_GROUND, position=[0, -0.22]),
                 node("Bloom", children=[*petals, part("Pad", "spring-pad", order=ORDER + 1, position=[0, 0.08])]),
                 pollen])


def dandelion():
    """Only the picture gives under her; the platform stays where it is."""
    idle = clip("idle", 3.2, {"Head:angle": timed(3.2, 0, 1.2, 0, -1.2, 0)[:-1]}, loop=True)
    jump_on = clip("jump_on", 1.6, {
        "Plant:position.y": timed(0.8, 0, -0.1, 0.04, -0.04, 0.01, 0),
        "Head:scale": timed(0.8, [1, 1], [1.1, 0.88], [0.96, 1.05], [1.03, 0.97], [1, 1], [1, 1]),
        "Seeds:active": [[0, True], [1.58, False]]})
    seeds = burst("Seeds", 14, sprite="elements/dandelion-seed", blend="Alpha", order=ORDER + 1, colors=["#ffffff"],
                  box=[2.2, 0.2], spread=150, speed=[1, 3], gravity=[-0.5, 0.5], lifetime=[1, 1.5], size=[0.24, 0.36],
                  rotation=[-30, 30], spin=[-40, 40]) | {"active": False}
    plant = node("Plant", children=[part("Stem", "dandelion-stem", order=BEHIND_GROUND, position=[0, -0.8]),
                                    part("Head", "dandelion-head")])
    return node("Dandelion", {**one_way_top(2.6, "Dandellion"), "DandellionFlowerController": {},
                              **animation(idle, jump_on, sleepsOffScreen=True)}, [plant, seeds], layer=PLATFORM_LAYER)


def bubble_flower():
    """The trigger is at the mouth, so that she is still within reach when the bubble comes, from whichever side."""
    blow = answering(0.8, {"Plant:scale": [[0, [1, 1]], [0.14, [1.4, 0.72]], [0.24, [0.75, 1.35]], [0.42, [1.1, 0.92]],
                                           [0.6, [0.97, 1.03]], [0.8, [1, 1]]]})
    breath = idling(2, {"Horn:scale": swaying(2, [1.05, 0.97], [0.96, 1.04])})
    fizz = particles("Fizz", position=(0, 0.9), sprite="elements/bubble", blend="Alpha", order=ORDER,
                     colors=["#ffffff"], rate=2.5, spread=16, speed=[0.7, 1.1], lifetime=[1.2, 1.8], size=[0.14, 0.3],
                     sizeOverLifetime=[0.3, 1, 1], prewarm=True)
    return node("BubbleFlower",
                {**round_trigger(0.55, 0.9), "BubbleFlowerController": {"Anim": "."}, "Interactable": {}, **blow},
                [part("Leaves", "horn-leaves", order=BEHIND_GROUND),
                 node("Plant", breath, [part("Horn", "horn", order=ORDER + 1)]), fizz])


def stem():
    """What a bubble flower in the air grows on."""
    return part("Stem", "dandelion-stem", order=BEHIND_GROUND - 1)


def teleport_flower():
    whirl = idling(4, {"Outer:angle": turning(4, 60), "Inner:angle": turning(4, -120),
                       "Heart:scale": timed(4, 0.9, 1.15, 0.9, 1.15, 0.9)[:-1],
                       "Bloom:position.y": swaying(4, -0.07, 0.07)})
    bloom = node("Bloom", children=[halo("Halo", TELEPORT[0], 3, ORDER - 1), part("Outer", "star-outer"),
                                    part("Inner", "star-inner"), part("Heart", "star-heart")])
    # The controller draws in x and z.
    reach = node("Reach", {"LineRenderer": {"sprite": "elements/reach", "widths": [0.7], "order": EFFECTS_ORDER}},
                 euler=[90, 0, 0])
    area = node("Area", {**round_trigger(1.7), "TeleportFlowerExitRadiusChecker": {}}, layer=TELEPORT_LAYER)
    motes = particles("Motes", "twinkle", colors=TELEPORT[1:], rate=9, radius=[1.1, 1.3], orbit=50, lifetime=[1, 1.6],
                      alphaOverLifetime=[0, 1, 0], prewarm=True)
    return node("TeleportFlower", {
        **round_trigger(1.3), "TeleportFlowerController": {"line": "Reach", "segments": 72, "maxRadius": 6}, **whirl},
                [bloom, reach, area, motes], layer=TELEPORT_LAYER)


for template in jump_flower(), dandelion(), bubble_flower(), stem(), teleport_flower():
    save_template(template["name"], template)
