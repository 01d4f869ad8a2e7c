"""The pooled bursts of the heroine's comings and goings, and of darkness destroyed."""

from palettes import DARKNESS, LIGHT
from templates import node, save_template

SPIRIT = ["#ffffff", "#aef6ff", "#5fe0f5"]


def effect(name, behaviours, colors, **settings):
    """The first behaviour is the one that returns the effect to its pool."""
    burst = {"sprite": "effects/spark", "order": 75, "blend": "Additive", "looping": False, "duration": 0.1, "burst": 36,
             "lifetime": [0.4, 0.9], "speed": [1.5, 5], "drag": 3, "size": [0.12, 0.4], "colors": colors, **settings}
    save_template(name, node(name, {**{behaviour: {} for behaviour in behaviours}, "ParticleSystem": burst}))


effect("Sylva_Birth_Effect", ["ParticlePoolBehaviour", "SylvaBirthEffectController"], SPIRIT)
effect("Sylva_Death_Effect", ["ParticlePoolBehaviour", "SylvaDeathEffectController"], SPIRIT, burst=60, gravity=[0, 2])
effect("Teleport_Effect", ["ParticlePoolBehaviour", "TeleportEffectController"], SPIRIT, orbit=360)
effect("Sylva_Blast_Effect", ["SylvaBlastEffect"], LIGHT)
effect("Darkness_Death_Particle", ["DarknessDeathParticle"], DARKNESS, blend="Alpha", size=[0.3, 0.8])
