"""The game's colours. Lists run from the shade to the light."""

from dataclasses import dataclass

# Gold and round is light; violet-black with a magenta rim is darkness, and nothing else is.
LIGHT = ["#f2a93b", "#ffd36a", "#fff4cf"]
DARKNESS = ["#12031f", "#3a0d5c", "#e055ff"]
BRASS = ["#3d2418", "#7d4c24", "#c48a3a", "#f3c86a", "#fff0bd"]
# Each thing that moves her, and the poison, has a colour of its own in every region.
SPRING = ["#d8345f", "#ff7a7a", "#ffd2b0"]
BUBBLE = ["#2461d8", "#4fb4ff", "#d4f6ff"]
TELEPORT = ["#0c9c94", "#45f0d0", "#e2fff6"]
POISON = ["#3f9c1c", "#a6ff4d", "#eeffb0"]


@dataclass(frozen=True)
class Palette:
    sky: list  # from the horizon to the zenith
    mist: str
    rock: list  # the first is the colour of the ground's depths
    turf: list  # the last is the edge that she runs on
    leaves: list
    bark: list
    spark: str  # motes and whatever else shines
    petals: list


PALETTES = {
    "meadow": Palette(
        sky=["#f6e7b0", "#a5d6b6", "#4fa5a6", "#276f8c", "#17386a"], mist="#8cc7b4",
        rock=["#0d2231", "#183d4e", "#2b606e", "#5c9c9c"], turf=["#17594f", "#2f9460", "#7bd36b", "#dcfa96"],
        leaves=["#17565a", "#22766a", "#449d74", "#93cf80"], bark=["#173c48", "#275a60", "#a9cf9a"],
        spark="#ffeeb0", petals=["#6f9ff0", "#b9dcff"]),
    "wood": Palette(
        sky=["#d9eb9a", "#7cc47f", "#2f8f69", "#145c4e", "#0a3636"], mist="#4fa87c",
        rock=["#0c1712", "#22291c", "#42452b", "#7d7c45"], turf=["#154a2c", "#2f8a34", "#86cc3f", "#e6fb7c"],
        leaves=["#0c3f31", "#14613a", "#2f8d43", "#86c653"], bark=["#16261e", "#35422a", "#b4c46a"],
        spark="#eaffa8", petals=["#e0703c", "#ffc48a"]),
    "marsh": Palette(
        sky=["#3f9fc0", "#23649f", "#173a7c", "#0f2055", "#080f30"], mist="#2a6ba0",
        rock=["#050a1c", "#0e1b3c", "#1c3563", "#3a6c9e"], turf=["#0d3a5c", "#11708c", "#2cc0c4", "#a6fff0"],
        leaves=["#0a2448", "#0f3c64", "#17648a", "#38a5b8"], bark=["#0a1533", "#182c58", "#58c4e0"],
        spark="#7df6ff", petals=["#2a8fe0", "#8ff4ff"]),
    "heights": Palette(
        sky=["#ffd98a", "#f9a65f", "#d8706a", "#84507c", "#35386c"], mist="#e89a78",
        rock=["#26141f", "#4a2632", "#84453f", "#d0855a"], turf=["#6e3a26", "#b8702c", "#efb243", "#fff0a6"],
        leaves=["#6b2a33", "#a53e30", "#dc6f33", "#fbb254"], bark=["#361c2a", "#5c3038", "#f7b070"],
        spark="#ffe0b0", petals=["#d8382e", "#ff8a60"]),
    "blight": Palette(
        sky=["#f58a45", "#b8503a", "#6f4644", "#463c42", "#26262e"], mist="#8a5648",
        rock=["#141114", "#292427", "#463e3f", "#7c6a62"], turf=["#4a4242", "#7d726c", "#bdb0a2", "#ffe2bd"],
        leaves=["#2c2628", "#453a39", "#66534b", "#96735c"], bark=["#211b1d", "#3b3132", "#e07a42"],
        spark="#ff9440", petals=["#e04a1c", "#ffb060"]),
}
