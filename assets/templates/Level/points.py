"""Where a level starts, saves and ends, and where it asks for a jump."""

from palettes import LIGHT
from templates import node, save_template, sprite

PICKUP_LAYER = 13
SPAWN_LIFT = 0.7
GATE_CENTRE = 1.5


def curtain(width):
    """A trigger that no jump clears."""
    return {"BoxCollider2D": {"isTrigger": True, "size": [width, 60], "offset": [0, 20]}}


def sparks(name, **settings):
    system = {"sprite": "effects/spark", "order": 25, "blend": "Additive", "colors": LIGHT, "size": [0.12, 0.3]}
    return node(name, {"ParticleSystem": {**system, **settings}})


save_template("Start", node("Start", {"StartPoint": {}, "Checkpoint": {}}))
save_template("CustomSpawn", node("CustomSpawn", {"CustomSpawnPoint": {}}))
save_template("TapAlert", node("TapAlert", {**curtain(0.2), "TapToJumpAlert": {}}))

save_template("TreeOfLight", node("TreeOfLight", {
    **curtain(0.5),
    "TreeOfLight": {"ActivateEffect": "Lit"},
    "Checkpoint": {"SpawnOffSet": [0, SPAWN_LIFT]},
    "Interactable": {"Image": "ui/marker_tree"},
}, [
    sprite("Tree", "elements/plain-tree", -10),
    node("Lit", children=[sparks("Sparks", rate=20, radius=[0, 1.2], lifetime=[1, 2])], position=[0, 2.2], active=False),
]))

# The gate's origin is the middle of its opening, since that is where it draws her.
save_template("EndGate", node("EndGate", {
    **curtain(1.4),
    "RendererGroup": {},
    "EndPoint": {"Particles": ["Burst"]},
}, [
    sprite("Arch", "elements/plain-gate", -10, position=[0, -GATE_CENTRE]),
    {**sparks("Burst", burst=40, rate=40, speed=[1, 4], drag=1), "active": False},
], layer=PICKUP_LAYER))
