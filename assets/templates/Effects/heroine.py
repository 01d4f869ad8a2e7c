"""The pooled bursts of the heroine's comings and goings, and of darkness destroyed."""

from palettes import DARKNESS, LIGHT
from sparkle import burst, flash
from templates import node, save_template

SPIRIT = ["#ffffff", "#aef6ff", "#5fe0f5"]


def effect(name, behaviours, *layers):
    """The first behaviour is the one that returns the effect to its pool."""
    save_template(name, node(name, {behaviour: {} for behaviour in behaviours}, layers))


effect("Sylva_Birth_Effect", ["ParticlePoolBehaviour", "SylvaBirthEffectController"],
       flash("Flash", "halo", SPIRIT[0], 4, 0.5), flash("Ripple", "ripple", SPIRIT[1], 3.5, 0.5),
       burst("Stars", 20, "twinkle", colors=SPIRIT, size=[0.2, 0.45], orbit=120))
effect("Sylva_Death_Effect", ["ParticlePoolBehaviour", "SylvaDeathEffectController"],
       flash("Flash", "halo", SPIRIT[1], 3.5, 0.35), burst("Sparks", 30, colors=SPIRIT, gravity=[0, 2]),
       burst("Petals", 22, "flake", blend="Alpha", colors=SPIRIT, size=[0.18, 0.32], rotation=[0, 360],
             spin=[-300, 300], gravity=[0, 1.2], lifetime=[0.7, 1.2]))
effect("Teleport_Effect", ["ParticlePoolBehaviour", "TeleportEffectController"],
       # Behind her: in a chain of teleport flowers it lasts ten times as long, and the player must see where she is.
       flash("Flash", "twinkle", SPIRIT[1], 3.5, 0.2, order=9),
       flash("Ripple", "ripple", SPIRIT[2], 3, 0.4, growth=(1, 0.4, 0.1)),
       burst("Sparks", 30, colors=SPIRIT, orbit=360))
effect("Sylva_Blast_Effect", ["SylvaBlastEffect"], flash("Ripple", "ripple", LIGHT[1], 3, 0.4), burst("Sparks", 24))
effect("Darkness_Death_Particle", ["DarknessDeathParticle"],
       burst("Shreds", 24, "flake", blend="Alpha", colors=DARKNESS, size=[0.3, 0.7], align=True, speed=[3, 7],
             sizeOverLifetime=[1, 0.2]),
       flash("Flash", "halo", LIGHT[2], 5, 0.4), flash("Ripple", "ripple", LIGHT[1], 4.5, 0.5),
       burst("Stars", 18, "twinkle", size=[0.2, 0.5], gravity=[0, 1.5]))

# Part of the heroine rather than pooled: darkness strikes her, and some of her light flies off.
save_template("Sting", node("Sting", children=[
    flash("Gloom", "halo", DARKNESS[1], 6, 0.5, growth=(0.7, 1, 1), blend="Alpha", order=48, space="Local"),
    flash("Ripple", "ripple", DARKNESS[2], 4.5, 0.45, blend="Alpha", space="Local"),
    burst("Shreds", 16, "flake", blend="Alpha", colors=DARKNESS, size=[0.3, 0.6], align=True, speed=[4, 8],
          lifetime=[0.4, 0.7], sizeOverLifetime=[1, 0.2]),
    burst("Sparks", 14, colors=SPIRIT, gravity=[0, -5], lifetime=[0.5, 0.85])]))
