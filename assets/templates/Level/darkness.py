"""The darkness that lies in wait. Its triggers keep well inside what is drawn."""

import random

from clips import idling, swaying
from palettes import DARKNESS
from shapes import spread
from sparkle import particles
from templates import node, save_template, sprite

DARKNESS_LAYER = 12
WRITHE_SECONDS = 1.8
HEART_HEIGHT = 0.25
rng = random.Random(5)


def lethal(name, width, height, children):
    trigger = {"isTrigger": True, "size": [width - 0.4, height - 0.3], "offset": [0, (height - 0.3) / 2]}
    return node(name, {"BoxCollider2D": trigger, "Darkness": {}}, children, layer=DARKNESS_LAYER)


def thicket(width, height, eyes=(), bulbs=()):
    """A mound of writhing thorns, with eyes at some x and bulbs at some heights."""
    parts, tracks = [], {}
    for index, across in enumerate(spread(-1, 1, round(width * 3.6))):
        name, lean = f"Thorn{index}", -16 * across
        tall = height * (1 - 0.35 * across ** 2) * rng.uniform(0.82, 1)
        picture = f"elements/thorn-{rng.choice(['left', 'right'])}"
        parts.append(sprite(name, picture, 19, position=[across * (width / 2 - 0.28), 0.08]))
        tracks[f"{name}:angle"] = swaying(WRITHE_SECONDS, lean - 9, lean + 9, index * 0.37)
        tracks[f"{name}:scale.y"] = swaying(WRITHE_SECONDS, tall * 0.88, tall * 1.04, index * 0.61)
    for index, x in enumerate(eyes):
        parts.append(sprite(f"Eyes{index}", "elements/glare", 22, position=[x, 0.2]))
        blink = (0, 1), (0.08, 0.1), (0.2, 1)
        tracks[f"Eyes{index}:scale.y"] = [[0.3 + index * 0.7 + time, size] for time, size in blink]
    for index, y in enumerate(bulbs):
        x, size = 0.14 * (-1) ** index * (len(bulbs) > 1), 1 - 0.1 * len(bulbs)
        parts.append(sprite(f"Bulb{index}", "elements/dark-bulb", 21, position=[x, y]))
        tracks[f"Bulb{index}:scale"] = swaying(WRITHE_SECONDS, size * 0.94, size * 1.06, index * 0.3)

    embers = particles("Embers", position=(0, 0.4), order=18, blend="Alpha", colors=[DARKNESS[2]], rate=4 * width,
                       box=[width - 0.3, 0.3], lifetime=[0.8, 1.5], speed=[0.3, 0.8], spread=30, size=[0.08, 0.18],
                       alphaOverLifetime=[0, 1, 0])
    return node("Thicket", idling(WRITHE_SECONDS, tracks), [
        sprite("Aura", "effects/halo", 18, "#5a10a0d0", position=[0, height * 0.4], scale=[width + 1.6, height + 1.8]),
        embers, sprite("Mound", "elements/dark-mound-wide" if width > 2 else "elements/dark-mound", 20), *parts])


for name, width, eyes in ("Darkness", 1.4, [0]), ("DarknessWide", 3, [-0.7, 0.65]):
    save_template(name, lethal(name, width, 0.9, [thicket(width, 0.9, eyes)]))

for hits in (1, 2, 3):
    name = f"DestroyableDarkness{hits}"
    height = 1.1 + 0.3 * hits
    # One bulb for each hit that it takes.
    bulbs = [height - 0.5 - 0.55 * index for index in range(hits)]
    life = {**lethal("Life", 1.4, height, [thicket(1.4, height * 0.85, bulbs=bulbs)]), "position": [0, -HEART_HEIGHT]}
    # Shots fly at the heart's origin, and it shrinks towards it: low, so that it stays on the ground.
    heart = node("Heart", {"RendererGroup": {}, "DestroyableDarkness": {"LifeTimeNode": "Life"}}, [life],
                 position=[0, HEART_HEIGHT])
    save_template(name, node(name, {"DestroyableDarknessCost": {"Cost": hits}}, [heart]))
