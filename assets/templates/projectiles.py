"""The heroine's arrow, the boss's missiles, and what they leave where they hit."""

from clips import animation, clip, turning
from palettes import DARKNESS, LIGHT
from sparkle import burst, flash, halo, particles
from templates import node, save_template, sprite

DARKNESS_LAYER, PROJECTILES_LAYER = 12, 14
BLACK, VIOLET, RIM = DARKNESS
MOVED_BY_CODE = {"PhysicsBody2D": {"isKinematic": True}}


def save(path, components, children, **settings):
    save_template(path, node(path.split("/")[-1], components, children, **settings))


def trail(seconds, width, colors, **settings):
    return node("Trail", {"TrailRenderer": {"lifetime": seconds, "widths": [width, width * 0.6, 0], "colors": colors,
                                            "order": 70, **settings}})


def dark_trail(width):
    return trail(0.3, width, [RIM, VIOLET + "c0", BLACK + "00"])


def smoke(rate, size):
    return particles("Smoke", sprite="boss/smoke", order=71, blend="Alpha", colors=[BLACK, VIOLET], rate=rate,
                     lifetime=[0.3, 0.6], speed=[0.2, 0.9], size=[size * 0.6, size], alphaOverLifetime=[0.8, 0.5, 0])


def whirl(seconds_a_turn):
    spin = clip("play", seconds_a_turn, {"Spikes:angle": turning(seconds_a_turn, -360)}, loop=True)
    return node("Whirl", animation(spin), [halo("Halo", RIM + "c0", 2.4, 72), sprite("Spikes", "boss/orb", 73)])


def dark_orb(name):
    """It gathers in the hand, and is not solid until the hand is well off the ground."""
    gathering = clip("play", 0.6,
                     {"Whirl:scale": [[0, 0.1, "Out"], [0.55, 1]], "Core:active": [[0, False], [0.55, True]]})
    core = node("Core", {"CircleCollider2D": {"radius": 0.3}}, layer=PROJECTILES_LAYER, active=False)
    save(name, {name: {}} | MOVED_BY_CODE | animation(gathering), [whirl(0.5), core, dark_trail(0.55), smoke(40, 0.8)])


dark_orb("MediumBossDarknessThrowOrb")
dark_orb("MediumBossHomingOrb")

save("MediumBossSpear", {"MediumBossSpear": {}, "CircleCollider2D": {"isTrigger": True, "radius": 0.3}, "Darkness": {}},
     [sprite("Shaft", "boss/spear", 73, angle=-18), dark_trail(0.2)], layer=DARKNESS_LAYER)

# Far wider than the orb, or she would outrun it in the step before it hurts.
save("Terrain_Elements/Darkness/MediumBossSpawnableDarkness",
     {"MediumBossSpawnableDarkness": {}, "CircleCollider2D": {"isTrigger": True, "radius": 1}, "Darkness": {}} |
     animation(clip("play", 0.35, {"Whirl:scale": [[0, 1, "Back"], [0.35, 1.6]]})),
     [whirl(4), smoke(12, 1.4), flash("Shock", "ripple", RIM, 4.5, 0.45),
      burst("Shards", 24, "flake", blend="Alpha", colors=DARKNESS, align=True, speed=[3, 9], size=[0.25, 0.5])],
     layer=DARKNESS_LAYER)

arrow = burst("Glow", 1, sprite="heroine/arrow", blend="Alpha", colors=["#ffffff"], space="Local", speed=[0, 0],
              lifetime=[3, 3], size=[1.7, 1.7], alphaOverLifetime=[1])
arrow["children"] = [halo("Halo", LIGHT[1], 2, 74),
                     particles("Sparks", "twinkle", rate=90, lifetime=[0.2, 0.5], speed=[0.3, 1.5])]
save("LightThrowOrb", {"LightThrowOrb": {"GlowNode": "Glow"}},
     [arrow, trail(0.35, 0.24, [LIGHT[2], LIGHT[1] + "d0", LIGHT[0] + "00"])])

save("Effects/Light_Blast_Effect", {"LightBlastEffect": {}}, [
    flash("Flash", "halo", LIGHT[0], 4, 0.3), flash("Ring", "ripple", LIGHT[1], 3.6, 0.45),
    flash("Star", "twinkle", LIGHT[2], 2.4, 0.25), burst("Sparks", 16, "twinkle", speed=[3, 9], size=[0.2, 0.5])])
