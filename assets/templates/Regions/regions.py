"""Each region's backdrop, ground pieces and scenery."""

from clips import animation, clip
from palettes import PALETTES
from templates import node, save_template, sprite
from terrain import CLIFF_HEIGHT, FACE_DEPTH, FACES, ISLANDS, LEDGES, TURFS

# Deeper than the camera can look down while she falls.
GROUND_DEPTH = 45

GROUND_ORDERS = {"wedge": 0, **dict.fromkeys(FACES, 1), **dict.fromkeys([*TURFS, *ISLANDS, *LEDGES, "girder"], 3),
                 "lip": 4, "girder_end": 4}
SCENERY_ORDERS = {"tree1": -40, "tree2": -38, "tree3": -36, "landmark1": -34, "landmark2": -34, "bush1": -30,
                  "bush2": -29, "rock1": -27, "rock2": -26, "plant1": -24, "plant2": -21, "plant3": -22, "plant4": -23}
# Scenery is a little dimmer than whatever she can touch.
SCENERY_SHADE = "#d8dce0ff"
# How many degrees a plant leans each way in the wind, and the seconds that it takes.
SWAYS = {"tree1": (0.7, 6.1), "tree2": (0.9, 5.3), "tree3": (1.2, 4.3), "plant1": (3.5, 2.9), "plant2": (3, 2.3),
         "plant3": (4.5, 2.6), "plant4": (2.5, 3.4)}

# Picture, how closely it follows the camera across and up, the most that it slides up or down, and its order.
LAYERS = [("far", [0.94, 0.96], 0.5, -90), ("mid", [0.82, 0.91], 1, -85), ("near", [0.62, 0.84], 1.5, -80)]
# High in a jump she has the ground at the foot of the view, so the plants in front stay low and let edges show through.
FRONT_HEIGHT, FRONT_TINT = -6.7, "#ffffff80"

# How the motes of each region move: pollen, spores, fireflies, wind-blown seeds and embers.
MOTES = {
    "meadow": {"rate": 9, "speed": [0.1, 0.35], "direction": 140, "spread": 120},
    "wood": {"rate": 11, "speed": [0.1, 0.3], "direction": 250, "spread": 70},
    "marsh": {"rate": 14, "speed": [0.05, 0.3], "wander": [0.5, 0.25], "alphaOverLifetime": [0, 1, 0.2, 1, 0.3, 1, 0]},
    "heights": {"rate": 9, "speed": [1.2, 2.4], "direction": 176, "spread": 16},
    "blight": {"rate": 15, "speed": [0.5, 1.3], "direction": 112, "spread": 40},
}
# The canopy must never slide far enough to show its top.
SLIDE = {"wood": 0.6}
# Clouds sail by themselves, in units a second.
DRIFT = {("heights", "far"): -0.05}


def distance(region, suffix="", lift=0):
    """The sky and the layers before it. With a `lift` they are drawn over another backdrop, and can fade in."""
    blend = "Alpha" if lift else "Opaque"
    yield node("Sky", {"Sky": {"sprite": f"{region}/sky{suffix}", "order": -100 + lift, "blend": blend}})
    for name, follow, shift, order in LAYERS:
        yield node(name.capitalize(), {"Parallax": {
            "sprite": f"{region}/{name}{suffix}", "follow": follow, "offset": [-9, 0],
            "maxShift": shift * SLIDE.get(region, 1), "drift": DRIFT.get((region, name), 0), "order": order + lift}})


def air(region):
    """The motes, and the plants that sweep past in front of everything."""
    palette = PALETTES[region]
    yield node("Motes", {"ParticleSystem": {
        "sprite": f"{region}/mote", "space": "Endless", "box": [30, 18], "prewarm": True, "lifetime": [5, 9],
        "size": [0.12, 0.36], "wander": [0.25, 0.15], "alphaOverLifetime": [0, 0.8, 0.8, 0],
        "colors": [palette.spark, palette.petals[1]], "order": -20, **MOTES[region]}})
    for index, (x, period) in enumerate(((-6, 47), (14, 31)), 1):
        yield node(f"Front{index}", {"Parallax": {
            "sprite": f"{region}/front{index}", "follow": [-0.35, 0.9], "offset": [x, FRONT_HEIGHT], "maxShift": 0.2,
            "color": FRONT_TINT, "period": period, "order": 90}})


def scenery(region, picture, order):
    name, shown = picture.title(), (f"{region}/{picture}", order, SCENERY_SHADE)
    if picture not in SWAYS:
        return sprite(name, *shown, static=True)
    degrees, seconds = SWAYS[picture]
    keys = [[0, -degrees], [seconds / 2, degrees], [seconds, -degrees]]
    sway = clip("sway", seconds, {"Stem:angle": keys}, loop=True, ease="InOut")
    return node(name, animation(sway, sleepsOffScreen=True), [sprite("Stem", *shown)])


def save(region, name, root):
    save_template(f"{region.capitalize()}/{name}", root)


for region in PALETTES:
    save(region, "Backdrop", node("Backdrop", children=[*distance(region), *air(region)]))

    for picture, order in GROUND_ORDERS.items():
        name = picture.title().replace("_", "")
        save(region, name, sprite(name, f"{region}/{picture}", order, static=True))
    for picture, order in SCENERY_ORDERS.items():
        save(region, picture.title(), scenery(region, picture, order))

    fill = sprite("Fill", f"{region}/fill", 0, scale=[1, GROUND_DEPTH], static=True)
    save(region, "Body", node("Body", children=[fill], static=True))
    wall = [sprite(f"Wall{index}", f"{region}/cliff", 2, position=[0, -depth], static=True)
            for index, depth in enumerate(range(FACE_DEPTH, GROUND_DEPTH - CLIFF_HEIGHT, CLIFF_HEIGHT))]
    save(region, "Cliff", sprite("Cliff", f"{region}/cap", 2, children=wall, static=True))

save("blight", "Daybreak", node("Daybreak", {"Daybreak": {"Night": "Night", "Day": "Day"}}, [
    node("Night", children=distance("blight")),
    node("Day", children=[{**layer, "active": False} for layer in distance("blight", "_dawn", 1)]),
    *air("blight")]))
