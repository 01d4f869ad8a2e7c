"""The darkness that lies in wait. Its triggers keep well inside what is drawn."""

from templates import node, save_template, sprite

DARKNESS_LAYER = 12


def lethal(name, width, height, children):
    trigger = {"isTrigger": True, "size": [width - 0.4, height - 0.3], "offset": [0, (height - 0.3) / 2]}
    return node(name, {"BoxCollider2D": trigger, "Darkness": {}}, children, layer=DARKNESS_LAYER)


def thorns(width, height):
    return [sprite("Thorns", "elements/darkness", 20, scale=[width / 1.4, height / 0.9])]


for name, width in (("Darkness", 1.4), ("DarknessWide", 3)):
    save_template(name, lethal(name, width, 0.9, thorns(width, 0.9)))

for hits in (1, 2, 3):
    name = f"DestroyableDarkness{hits}"
    height = 1.1 + 0.3 * hits
    life = {**lethal("Life", 1.4, height, thorns(1.4, height)), "position": [0, -height / 2]}
    # Shots fly at the heart's origin, and it shrinks towards it.
    heart = node("Heart", {"RendererGroup": {}, "DestroyableDarkness": {"LifeTimeNode": "Life"}}, [life],
                 position=[0, height / 2])
    save_template(name, node(name, {"DestroyableDarknessCost": {"Cost": hits}}, [heart]))
