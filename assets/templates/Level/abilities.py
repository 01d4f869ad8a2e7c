"""The shrines that teach the abilities. No jump clears their triggers."""

from _parts import box_trigger
from clips import idling, swaying
from palettes import LIGHT
from sparkle import halo, particles
from templates import node, save_template, sprite

PICKUP_LAYER = 13
TRIGGER_HEIGHT = 12
FLOAT_SECONDS = 2.6
SHRINES = {
    "LightBlast": ("light-blast", "GiveLightThrowComponent"),
    "DoubleJump": ("double-jump", "GiveDoubleJumpComponent"),
    "LongJump": ("long-jump", "GiveLongJumpComponent"),
    "Glide": ("glide", "GiveGlideComponent"),
    "Dash": ("dash", "GiveDirectionalDashComponent"),
}


def shrine(emblem):
    tracks = {"Emblem:position.y": swaying(FLOAT_SECONDS, 1.85, 2.1),
              "Emblem:angle": swaying(FLOAT_SECONDS, -5, 5, 0.25), "Beam:scale.x": swaying(FLOAT_SECONDS, 0.9, 1.1)}
    beam = {"sprite": "abilities/beam", "blend": "Additive", "color": LIGHT[1] + "90", "order": 11}
    return node("Shrine", idling(FLOAT_SECONDS, tracks), [
        node("Beam", {"SpriteRenderer": beam}),
        sprite("Plinth", "abilities/plinth", 13),
        sprite("Emblem", f"abilities/emblem-{emblem}", 14, children=[halo("Halo", LIGHT[1] + "a0", 3.4, 12)]),
        particles("Motes", "twinkle", (0, 0.3), order=12, rate=9, prewarm=True, box=[1.4, 0.2], lifetime=[1.6, 2.8],
                  speed=[0.7, 1.5], spread=8, size=[0.15, 0.36], alphaOverLifetime=[0, 1, 1, 0])])


for name, (emblem, teacher) in SHRINES.items():
    components = box_trigger(0.4, 0, TRIGGER_HEIGHT) | {teacher: {}}
    save_template(f"Ability{name}", node(f"Ability{name}", components, [shrine(emblem)], layer=PICKUP_LAYER))
