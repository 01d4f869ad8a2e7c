"""The pooled bursts of orbs, plants and bubbles."""

from palettes import BUBBLE, LIGHT, POISON
from sparkle import burst, flash
from templates import node, save_template


def effect(name, *parts):
    save_template(name, node(name, {"ParticlePoolBehaviour": {}}, parts))


def droplets(count, **settings):
    return burst("Droplets", count, sprite="elements/bubble", blend="Alpha", colors=["#ffffff"], size=[0.1, 0.28],
                 **settings)


effect("Light_Pickup_Effect", flash("Glow", "halo", LIGHT[1], 1.8, 0.3), flash("Ring", "ripple", LIGHT[2], 1.2, 0.35),
       burst("Sparks", 9, "twinkle", speed=[2, 4], drag=4, lifetime=[0.3, 0.6], size=[0.18, 0.36],
             sizeOverLifetime=[1, 0.2]))
effect("Flower_Hit_Effect",
       burst("Petals", 9, sprite="elements/petal", blend="Alpha", colors=["#ffb4c8", "#ffe4ea"], direction=55,
             spread=120, speed=[1.5, 4], gravity=[0, -1], lifetime=[0.9, 1.5], size=[0.16, 0.26], rotation=[0, 360],
             spin=[-300, 300], wander=[0.1, 1]),
       burst("Pollen", 8, speed=[0.5, 2]))
effect("Mushroom_Hit_Effect", flash("Ring", "ripple", POISON[1], 3, 0.4),
       burst("Cloud", 12, "halo", blend="Alpha", colors=POISON[:2], spread=200, speed=[1, 4], size=[1, 1.8],
             lifetime=[0.7, 1.2]),
       burst("Spores", 26, colors=POISON[1:], spread=180, speed=[2, 7], lifetime=[0.6, 1.2]))
effect("Bubble_Birth_Effect", flash("Ring", "ripple", BUBBLE[2], 1.8, 0.35),
       droplets(8, speed=[1, 3], gravity=[0, 2], wander=[0.2, 1]))
effect("Bubble_Destroy_Effect", flash("Ring", "ripple", BUBBLE[2], 2.4, 0.25),
       droplets(14, radius=[0.4, 0.6], gravity=[0, -4]),
       burst("Spray", 14, colors=BUBBLE[1:], radius=[0.4, 0.6], lifetime=[0.2, 0.5]))
