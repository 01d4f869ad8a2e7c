"""What she picks up by touching it. The triggers of the good things are larger than they look."""

from _parts import ORDER, answering, box_trigger, part, round_trigger
from clips import idling, swaying, timed, turning
from palettes import POISON
from sparkle import particles
from templates import node, save_template


def orb():
    shimmer = idling(1.8, {"Light:position.y": swaying(1.8, -0.05, 0.05), "Light:scale": swaying(1.8, 0.96, 1.08, 0.25),
                           "Glint:angle": turning(1.8, -90), "Glint:scale": swaying(1.8, 0.65, 1.05)})
    # Being interactable, it can be tapped from a teleport flower.
    return node("Orb", {**round_trigger(0.55), "LightOrb": {}, "Interactable": {}, **shimmer},
                [node("Light",
                      children=[part("Glint", "orb-glint", order=ORDER + 2), part("Ball", "orb", order=ORDER + 3)])])


def reward_box():
    rattle = idling(2.4, {
        "Gift:position.y": swaying(2.4, 0.66, 0.8), "Rays:angle": turning(2.4, -36),
        "Gift:angle": [[0, 0], [1.5, 0], [1.62, 8], [1.76, -8], [1.9, 5], [2.05, 0]],
        "Lid:position.y": [[0, 0.16], [1.55, 0.16], [1.72, 0.3], [1.9, 0.16], [2, 0.19], [2.1, 0.16]]})
    gift = part("Gift", "box", [part("Lid", "box-lid", order=ORDER + 1, position=[0, 0.16])], position=[0, 0.7])
    return node("RewardBox",
                {**box_trigger(1.1, 0, 1.4), "RewardBox": {}, "Interactable": {"Image": "ui/marker_box"}, **rattle},
                [part("Rays", "box-rays", order=ORDER - 1, position=[0, 0.75]), gift,
                 particles("Twinkles", "twinkle", (0, 0.8), rate=4, radius=[0.5, 0.8], lifetime=[0.5, 0.9],
                           sizeOverLifetime=[0, 1, 0])])


def flower():
    nod = answering(1, {"Plant:angle": timed(1, 0, -34, 16, -10, 5, -2, 0), "Plant:scale": timed(0.5, 1, 1.12, 1, 1)})
    breeze = idling(3, {"Stem:angle": swaying(3, -4, 4), "Head:angle": swaying(3, -12, 12, 0.15)})
    stem = part("Stem", "flower-stem", [part("Head", "flower-head", order=ORDER + 1, position=[0, 0.72])])
    return node("Flower", {**round_trigger(0.35, 0.7), "Flower": {}, "Interactable": {}, **nod},
                [node("Plant", breeze, [stem])])


def mushroom():
    squash = answering(0.7, {"Plant:scale": timed(0.7, [1, 1], [1.35, 0.55], [0.85, 1.25], [1.1, 0.9], [0.97, 1.04],
                                                  [1, 1])})
    breath = idling(1.6,
                    {"Cap:scale": swaying(1.6, [1.05, 0.94], [0.97, 1.06]), "Cap:angle": swaying(1.6, -3, 3, 0.25)})
    young = [node("Young", children=[part("Foot", "mushroom-foot"), part("Top", "mushroom-cap", position=[0, 0.42])],
                  position=[x, 0], scale=size, angle=-x * 28) for x, size in ((-0.42, 0.36), (0.4, 0.28))]
    plant = node("Plant", breath, [*young, part("Foot", "mushroom-foot"),
                                   part("Cap", "mushroom-cap", order=ORDER + 1, position=[0, 0.42])])
    fumes = particles("Fumes", position=(0, 0.7), colors=POISON[1:], rate=6, box=[0.9, 0.2], speed=[0.2, 0.5],
                      spread=30, lifetime=[1, 1.7], wander=[0.1, 0.6], alphaOverLifetime=[0, 1, 0], prewarm=True)
    return node("Mushroom", {**box_trigger(0.5, 0, 0.6), "PoisonedMushroom": {}, **squash}, [plant, fumes])


for template in orb(), reward_box(), flower(), mushroom():
    save_template(template["name"], template)
