"""What the desktop shows in the place of an advert: a seed of light falls on an islet and grows into a tree."""

import random

from clips import animation, clip
from templates import node, save_template

LENGTH = 5
LANDING = 0.8
GROUND = -186
GOLD = "#ffd36a"

FORKS = 5
LIMB_SECONDS = 0.3
SHRINK = 0.75

rng = random.Random(11)
tracks = {}


def group(name, children, **settings):
    return node(name, {"RectTransform": {}}, children, **settings)


def image(name, picture, size, color="#ffffffff", pivot=(0.5, 0.5), **settings):
    return node(name, {"RectTransform": {"size": size, "pivot": pivot}, "Image": {"sprite": picture, "color": color}},
                **settings)


def animate(name, keys_by_property):
    for key, keys in keys_by_property.items():
        tracks[f"{name}:{key}"] = [[round(time, 3), *rest] for time, *rest in keys]


def flash(start, peak, end, strength=1):
    return {"Image.color.a": [[start, 0, "Out"], [peak, strength, "InOut"], [end, 0]]}


def leaves(name, picture, start, heading, scale):
    """A mass of leaves that lies level and has the same size wherever on the tree it is."""
    animate(name, {"scale": [[start, 0, "Back"], [start + 0.55, round(rng.uniform(0.75, 1.05) / scale, 2)]]})
    return image(name, f"interlude/{picture}", [160, 120], position=[0, 100], angle=round(-heading * 0.85), scale=0)


def limb(name, forks, start, turn, heading, scale, own_scale):
    """Grows from its foot, and then puts out two smaller limbs or its leaves."""
    grown = start + LIMB_SECONDS
    sway = rng.uniform(0.8, 1.6)
    animate(name, {"scale": [[start, 0, "Out"], [grown + 0.3, own_scale]],
                   "angle": [[start, turn * 0.3], [grown + 0.4, turn + sway], [grown + 1.6, turn - sway],
                             [LENGTH + 1, turn + sway]]})

    picture = "interlude/trunk" if forks == FORKS else "interlude/limb"
    children = [image(f"{name}Wood", picture, [60, 120], pivot=(0.5, 1 / 12))]
    if forks in (1, 2):
        children.insert(0, leaves(f"{name}Leaves", "leaves_deep", grown + 0.5, heading, scale))
    if forks == 0:
        children.append(leaves(f"{name}Leaves", "leaves", grown + rng.uniform(0, 0.35), heading, scale))
    for side, letter in ((1, "L"), (-1, "R")) if forks else ():
        bend = round(side * rng.uniform(21, 36) - heading * 0.1)
        shrink = round(SHRINK * rng.uniform(0.92, 1.1), 2)
        sprouts = grown - rng.uniform(0, 0.08)
        child = limb(name + letter, forks - 1, sprouts, bend, heading + bend, scale * shrink, shrink)
        children.append({**child, "position": [0, 100]})
    return group(name, children, scale=0)


def seed():
    animate("Seed", {"position": [[0, [-150, 330]], [LANDING * 0.55, [-20, 130]], [LANDING, [0, GROUND]]],
                     "scale": [[LANDING - 0.05, 1, "Out"], [LANDING + 0.1, 2.6, "In"], [LANDING + 0.6, 0]],
                     "angle": [[0, 0, "Linear"], [LANDING + 0.6, 135]]})
    return image("Seed", "interlude/spark", [110, 110])


def ripple(index):
    name, start = f"Ripple{index}", LANDING + index * 0.4
    animate(name, {"scale": [[start, [1, 0.1], "Out"], [start + 2.2, [3, 0.26]]],
                   **flash(start, start + 0.3, start + 2.2, 0.4)})
    return image(name, "ui/ring", [380, 380], GOLD + "00", position=[0, GROUND - 34])


def firefly(index):
    name, start = f"Firefly{index}", rng.uniform(1.6, 3.6)
    x, y, drift = rng.uniform(-470, 470), rng.uniform(-220, 120), rng.uniform(-45, 45)
    path = [[start + step * 1.1, [round(x + drift * (step % 2)), round(y + step * 50)]] for step in range(3)]
    animate(name, {"position": path, **flash(start, start + 0.7, start + 2.4)})
    return image(name, "interlude/spark", [round(rng.uniform(24, 52))] * 2, "#ffffff00")


def petal(index):
    name, start = f"Petal{index}", rng.uniform(2.9, 4.2)
    x, y = rng.uniform(-230, 230), rng.uniform(20, 130)
    animate(name, {"position": [[start, [round(x), round(y)], "Linear"], [start + 2, [round(x + 90), round(y - 190)]]],
                   "angle": [[start, 0, "Linear"], [start + 2, round(rng.uniform(-400, 400))]],
                   **flash(start, start + 0.2, start + 2)})
    return image(name, "interlude/petal", [22, 22], "#ffffff00")


def light():
    animate("Halo", {"scale": [[LANDING, 0, "InOut"], [3.4, 1]]})
    animate("Gleam", {"Image.color.a": [[LANDING, 0, "InOut"], [3.2, 1]],
                      "scale.x": [[LANDING, 0.4], [3.2, 1.1], [4.2, 0.95], [LENGTH + 1, 1.1]]})
    halo = image("Halo", "ui/glow", [940, 800], "#ffb84f90", position=[0, 110], scale=0)
    halo["components"]["Image"]["additive"] = True
    return [halo, image("Gleam", "interlude/gleam", [320, 80], "#ffffff00", position=[0, GROUND - 84])]


def footer():
    animate("Bar", {"Image.fill.x": [[0, 0, "Linear"], [LENGTH, 1]]})
    caption = {"RectTransform": {"size": [700, 40]},
               "Text": {"text": "Even a small light can grow", "size": 28, "color": "#fff1bdff"}}
    return [node("Caption", caption, position=[0, -322]),
            image("Track", "ui/bar", [320, 6], "#8fdcf030", position=[0, -356]),
            image("Bar", "ui/bar", [320, 6], GOLD + "ff", position=[0, -356])]


TRUNK_SCALE = 1.3
children = [
    node("Cover", {"RectTransform": {"stretch": [1, 1]}, "Image": {"color": "#00000000"}, "UIRaycastReceiver": {}}),
    image("Lake", "interlude/lake", [1840, 768]),
    *light(),
    *map(ripple, range(3)),
    {**limb("Tree", FORKS, LANDING, 0, 0, TRUNK_SCALE, TRUNK_SCALE), "position": [0, GROUND]},
    image("Sward", "interlude/sward", [140, 40], position=[0, GROUND]),
    *map(petal, range(12)),
    *map(firefly, range(30)),
    seed(),
    *footer(),
]

# The clip runs on for as long as the interlude takes to fade.
grow = clip("grow", LENGTH + 1, tracks, events=[[LENGTH, "Finish"]])
save_template("Interlude", {
    "template": "Services/Sheet",
    "components": {"Canvas": {"order": 30001}, "Interlude": {"group": ".", "fadeSeconds": 0.3},
                   **animation(grow, unscaledTime=True)},
    "children": children,
})
