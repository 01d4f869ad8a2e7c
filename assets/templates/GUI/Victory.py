"""The victory screen: three stars over a banner and a sunrise, in a shower of leaves."""

import random

from _kit import button, holder, label, part, picture, playing, sized
from shapes import scatter, toward
from templates import save_template

STAR_DELAY, STAR_FLIGHT = 0.3, 0.32
# The place, the size and the tilt of each star.
SOCKETS = [((-152, 280), 126, 14), ((0, 300), 166, 0), ((152, 280), 126, -14)]
LEAF_COLOURS = ["#ffd36aff", "#9be38aff", "#fff1bdff", "#5fcf9aff", "#8fdcf0ff"]
rng = random.Random(7)


def scale(size):
    return [size, size, 1]


def landing(index, size):
    """The ring and the sparks of a star's arrival. The clip starts when the star is activated, before its delay."""
    start = index * STAR_DELAY + STAR_FLIGHT
    end = start + 0.6
    pieces = [picture("Ring", "ui/ring", 0, 0, size, color="#fff1bd00")]
    tracks = {"Ring:scale": [[start, scale(0.6)], [end, scale(1.9)]],
              "Face:scale": [[start, scale(1)], [start + 0.08, scale(1.16)], [start + 0.3, scale(1)]]}
    for number, angle in enumerate(scatter(rng, 0, 360, 10)):
        pieces.append(picture(f"Spark{number}", "shop/glint", 0, 0, rng.uniform(24, 46), color="#fff1bd00"))
        tracks[f"Spark{number}:position"] = [[start, [0, 0, 0]],
                                             [end, [*toward((0, 0), angle, size * rng.uniform(0.8, 1.3)), 0]]]
    for piece in pieces:
        tracks[f"{piece['name']}:Image.color.a"] = [[0, 0, "Step"], [start, 1, "In"], [end, 0]]
    return pieces, playing(end, tracks, ease="Out")


def socket(index, place, size, tilt):
    pieces, clip = landing(index, size)
    shape = [picture("Halo", "ui/glow", 0, 0, size * 1.9, color="#ffd36a90"), *pieces,
             picture("Face", "shop/star", 0, 0, size)]
    star = holder(f"Star{index + 1}", 0, 0, shape, {"VictoryScreenGUIStars": {"cachedRect": "."}, **clip})
    return holder(f"Socket{index + 1}", *place, [picture("Hollow", "shop/star-hollow", 0, 0, size), star], angle=tilt)


def leaf(index, x):
    """Falls past the screen for ever, swinging and tumbling."""
    seconds, swing, turns = rng.uniform(5, 11), rng.uniform(30, 70), rng.choice([-2, -1, 1, 2])
    top = 420 + rng.uniform(0, 1) ** 2 * 900
    tracks = {"position.y": [[0, top, "Linear"], [seconds, -420]],
              "position.x": [[seconds * step / 6, x + swing * (-1) ** step] for step in range(7)],
              "angle": [[0, 0, "Linear"], [seconds, 360 * turns]]}
    return picture(f"Leaf{index}", "shop/leaf", x, top, rng.uniform(22, 40), color=rng.choice(LEAF_COLOURS),
                   components=playing(seconds, tracks, loop=True))


def amount(name, sprite):
    number = label(f"{name}Amount", 0, 0, 0, 60, size=50, minSize=0, wraps=False, color="#ffffffff")
    return holder(name, 0, 0, [picture("Icon", sprite, 0, 0, 76), number], {"HorizontalLayoutGroup": {"spacing": 6}})


reward = holder("Reward", 0, -72, [amount("Light", "shop/light"), amount("Life", "shop/life")], sized(
    230, 84, Image={"sprite": "shop/plaque"}, HorizontalLayoutGroup={"padding": [0, 0, 12, 0], "spacing": 12},
    HerpElement={"Direction": "Scale", "Duration": 0.25}))

card = holder("Card", 0, -80, [
    picture("Dawn", "ui/glow", 0, 230, 900, color="#ffb04a90", additive=True),
    picture("WideRays", "ui/rays", 0, 220, 1100, color="#ffc04a70", additive=True),
    picture("NearRays", "ui/rays", 0, 220, 760, color="#ffe9a070", additive=True, angle=15),
    part("Panel", "Panel", 0, -8, sized(620, 440), overrides={"Title": {"active": False}, "Sprig": {"active": False}}),
    picture("Scene", "shop/sunrise", 0, 60, 580, 260),
    picture("Laurel", "shop/laurel", 0, 262, 700, 200),
    picture("Banner", "shop/banner", 0, 176, 760, 120),
    label("Heading", 0, 186, 520, 60, "victory_title", size=46, color="#ffffffff", shadow="#0b3a2ecc"),
    *(socket(index, *settings) for index, settings in enumerate(SOCKETS)),
    reward,
    button("MainButton", "Continue", 0, -166, 320, "VictoryScreenGUIController.HideGUI", "victory_continue"),
], playing(0.4, {"scale": [[0, scale(0.6)], [0.4, scale(1)]]}, ease="Back"))

double = button("Button", "Double", 0, -308, 400, "VictoryScreenGUIController.OnX2Click", "victory_double", "video")
double["children"] = [label("Doubled", 0, 0, 0, 44, size=36, minSize=0, wraps=False, color="#ffe596ff"),
                      picture("DoubledLight", "shop/light", 0, 0, 52)]

# It hides the menu's level strip, which lies just behind the offer.
shade = holder("Shade", 0, 0, [],
               {"RectTransform": {"anchor": [0.5, 0], "pivot": [0.5, 0], "stretch": [1, 0], "size": [0, 260]},
                "Image": {"sprite": "shop/shade"}})

save_template("VictoryScreenGUI", {
    "active": False,
    "components": {"RectTransform": {"stretch": [1, 1]}, "VictoryScreenGUIController": {
        "BackgroundDim": "Dim", "PanelTween": "Content", "BackgroundPanel": "Card", "rays": ["WideRays", "NearRays"],
        "Stars": ["Star1", "Star2", "Star3"], "StarStartPosMultiplier": 700,
        "StarFloatInDelay": STAR_DELAY, "StarFloatInDuration": STAR_FLIGHT,
        "StarFloatInStartScale": scale(3), "StarFloatInEndScale": scale(1),
        "RewardValuesBase": "Reward", "LightContainer": "Light", "LifeContainer": "Life",
        "LightText": "LightAmount", "LifeText": "LifeAmount", "X2Node": "Double", "X2Text": "Doubled"}},
    "children": [
        part("Dim", "Dim"),
        holder("Content", 0, 0,
               [shade, holder("Leaves", 0, 0, [leaf(*each) for each in enumerate(scatter(rng, -880, 880, 48))]),
                card, double],
               {"RectTransform": {"stretch": [1, 1]}, "HerpElement": {"Direction": "Fade", "Duration": 0.3}}),
    ],
})
