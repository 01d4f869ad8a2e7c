"""Where a level starts, saves and ends, and where it asks for a jump."""

from clips import animation, clip, idling, swaying, turning
from palettes import LIGHT
from sparkle import burst, flash, halo, particles
from templates import node, save_template, sprite

PICKUP_LAYER = 13
SPAWN_LIFT = 0.7


def curtain(width):
    """A trigger that no jump clears."""
    return {"BoxCollider2D": {"isTrigger": True, "size": [width, 60], "offset": [0, 20]}}


def blossoming():
    """What a tree of light puts on as she passes."""
    bloom = clip("bloom", 0.7, {"Crown:scale": [[0, 0.3, "Back"], [0.7, 1]],
                                "Crown:SpriteRenderer.color.a": [[0, 0], [0.2, 1]],
                                "Shine:SpriteRenderer.color.a": [[0, 0], [0.15, 1], [0.7, 0.55]]})
    return node("Lit", animation(bloom), position=[0, 2], active=False, children=[
        halo("Shine", LIGHT[1], 5.5, -12), sprite("Crown", "elements/light-crown", -9),
        flash("Ripple", "ripple", LIGHT[1], 6, 0.7), burst("Sparks", 26, "twinkle", radius=[0.3, 1], size=[0.2, 0.45]),
        particles("Leaves", "flake", order=-8, blend="Alpha", rate=4, box=[2.4, 0.6], lifetime=[1.6, 2.4],
                  gravity=[0, -0.6], wander=[0.2, 0.6], spin=[-160, 160], size=[0.12, 0.2])])


def gateway():
    shimmer = {"Veil:angle": turning(6, 360), "Shine:scale": swaying(6, 6, 7.5)}
    return node("Gateway", idling(6, shimmer), [
        halo("Shine", LIGHT[1] + "a0", 6, -12), sprite("Veil", "elements/gate-veil", -11),
        sprite("Arch", "elements/gate", -10),
        particles("Motes", "twinkle", order=-8, space="Local", rate=10, radius=[0.6, 2], lifetime=[1.2, 2], orbit=50,
                  alphaOverLifetime=[0, 1, 0])])


def fanfare():
    return node("Burst", active=False, children=[
        flash("Flash", "halo", LIGHT[2], 9, 0.9), flash("Ripple", "ripple", LIGHT[1], 10, 1),
        particles("Stars", "twinkle", burst=40, rate=40, speed=[2, 6], drag=1.2, size=[0.2, 0.55],
                  lifetime=[0.8, 1.4])])


save_template("Start", node("Start", {"StartPoint": {}, "Checkpoint": {}}))
save_template("CustomSpawn", node("CustomSpawn", {"CustomSpawnPoint": {}}))
save_template("TapAlert", node("TapAlert", {**curtain(0.2), "TapToJumpAlert": {}}))

save_template("TreeOfLight", node("TreeOfLight", {
    **curtain(0.5),
    "TreeOfLight": {"ActivateEffect": "Lit"},
    "Checkpoint": {"SpawnOffSet": [0, SPAWN_LIFT]},
    "Interactable": {"Image": "ui/marker_tree"},
}, [
    sprite("Tree", "elements/light-tree", -10),
    blossoming(),
]))

# The gate's origin is the middle of its opening, since that is where it draws her.
save_template("EndGate", node("EndGate", {
    **curtain(1.4),
    "RendererGroup": {},
    "EndPoint": {"Particles": ["Burst"]},
}, [gateway(), fanfare()], layer=PICKUP_LAYER))
