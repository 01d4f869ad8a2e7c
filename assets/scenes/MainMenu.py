"""The menu: a camera that circles the planet, and all that stands on it."""

import random
from math import degrees

import planet
from palettes import LIGHT
from planet import EYE_DISTANCE, RADIUS, scaled
from templates import node, save_template

# Props that have sunk behind the horizon move themselves to -20.
SKY, STARS, MOON, GROUND, GLOOM, RIM, PROPS, SPARKS, MARKER = -100, -90, -80, -10, -5, -3, 0, 10, 20
# The eye sits south of the chosen gate and looks up past it, so that the horizon is in the picture.
TILT, PITCH, FIELD_OF_VIEW = 17, 6.8, 39

rng = random.Random(9)


def mesh(name, shape, order, material, **settings):
    renderer = {"mesh": f"menu/{shape}", "order": order, "material": f"Menu/{material}"}
    return node(name, {"MeshRenderer": renderer}, **settings)


def card(sprite, **fields):
    return {"PlanetProp": {"sprite": f"menu/{sprite}", "order": PROPS, **fields}}


def prop(sprite, place, scale, height=0, children=(), **fields):
    components = card(sprite, **fields)
    return node(sprite, components, children, position=scaled(place, RADIUS + height), scale=round(scale, 2))


def scenery():
    for sprite, place, scale, _ in planet.props():
        sails = node("Sails", card("heights_sails", offset=[0, 0.7], spin=rng.uniform(-50, -30)))
        yield prop(sprite, place, scale, children=[sails] * (sprite == "heights_mill"), sway=2 * ("tree" in sprite))

    taken = list(planet.GATES)
    for place in (planet.random_place(rng) for _ in range(900)):
        if planet.distance(place, taken) > 1.25 and planet.distance(place, planet.ROAD) > 0.6:
            taken.append(place)
            yield prop(f"thorns_{rng.randrange(3)}", place, rng.uniform(0.7, 1.15), shows="InDarkness", sway=4)
    for place in (planet.random_place(rng) for _ in range(150)):
        if planet.distance(place, planet.ROAD) > 1.9:
            yield prop(f"cloud_{rng.randrange(2)}", place, rng.uniform(0.7, 1.2), height=0.45, color="#ffffffe0")


def gate(level, place):
    longitude, latitude = map(degrees, planet.coordinates(place))
    picture = "first_tree" if level == 0 else "boss_gate" if level in planet.BOSS_GATES else "gate"
    components = {**card(picture, shows="Shining"),
                  "BoxCollider3D": {"center": [0, 0.25, -0.35], "size": [1.3, 1.6, 0.7]}}
    if level > 0:
        components["LevelInfo"] = {"LevelNumber": level}
    sparks = {"sprite": "menu/twinkle", "material": "Menu/Sparks", "order": SPARKS, "space": "Local", "prewarm": True,
              "rate": 7, "lifetime": [1.5, 3], "radius": [0.4, 1.5], "gravity": [0, 0.12], "wander": [0.08, 0.3],
              "size": [0.09, 0.2], "colors": LIGHT[1:], "alphaOverLifetime": [0, 1, 0.8, 0]}
    # Its -z points away from the planet, and its +y north.
    return node(f"Gate{level}", components, [node("Sparks", {"ParticleSystem": sparks}, position=[0, 0.1, -0.3])],
                position=scaled(place, RADIUS), euler=[round(latitude, 2), round(-longitude, 2), 0])


def atmosphere(name, look, **settings):
    parts = [mesh("Sky", f"{look}_sky", SKY, "Sky"), mesh("Rim", f"{look}_rim", RIM, "Air")]
    return node(name, children=parts, **settings)


def camera():
    twinkles = {"sprite": "menu/twinkle", "order": MOON, "blend": "Additive", "space": "Local", "prewarm": True,
                "rate": 7, "lifetime": [2, 4], "box": [52, 22], "size": [0.2, 0.65], "alphaOverLifetime": [0, 0.9, 0],
                "sizeOverLifetime": [0.5, 1, 0.5], "colors": ["#ffffff", "#bfe0ff", LIGHT[2]]}
    eye = node("Eye",
               {"Camera": {"orthographic": False, "fieldOfView": FIELD_OF_VIEW, "nearClip": 2}, "AudioListener": {}}, [
        node("Twinkles", {"ParticleSystem": twinkles}, position=[0, 0, 30]),
        node("Moon", {"SpriteRenderer": {"sprite": "menu/moon", "order": MOON}}, position=[-11.3, 4.6, 29], scale=2.3),
    ], position=[0, 0, -EYE_DISTANCE], euler=[-PITCH, 0, 0])
    # Stops a tap from reaching the gates on the far side.
    horizon = node("Horizon", {"BoxCollider3D": {"size": [20, 20, 0.1]}},
                   position=[0, 0, -RADIUS ** 2 / EYE_DISTANCE + 0.5])
    return node("MainCam", children=[node("Tilt", euler=[-TILT, 0, 0], children=[
        eye, horizon, atmosphere("PlanetGlowBlack", "dark"), atmosphere("PlanetBright", "bright", active=False),
    ])], euler=[round(degrees(planet.coordinates(planet.GATES[0])[1]), 2), 0, 0])


marker = node("PlayButton",
              {"CirclePulsator": {"pulseDuration": 0.6, "StartScale": [1, 1, 1], "TargetScale": [1.1, 1.1, 1.1]},
                             **card("play", order=MARKER, offset=[0, 0.88], shows="Shining"),
                             "BoxCollider3D": {"center": [0, 0.95, -1], "size": [0.9, 0.9, 0.7]}}, active=False)
controller = {"RotationSpeed": 48, "RotationDragRate": 0.9, "playButton": "PlayButton", "MainCam": "MainCam",
              "Gates": [f"Gate{level}" for level in range(planet.GATE_COUNT)], "DarknessMaterial": "Menu/Darkness",
              "Darkness": "Darkness", "darknessMeshFilter": "Darkness", "PlanetGlowBlack": "PlanetGlowBlack",
              "PlanetBright": "PlanetBright"}
save_template("MainMenu", {"objects": [
    camera(),
    mesh("Stars", "stars", STARS, "Stars"),
    node("Planet", {"MainMenuController": controller}, [
        mesh("Ground", "globe", GROUND, "Ground"),
        mesh("Darkness", "darkness", GLOOM, "Darkness", scale=10),
        node("Scenery", children=scenery()),
        node("Gates", children=[gate(level, place) for level, place in enumerate(planet.GATES)]),
        marker,
    ]),
]})
