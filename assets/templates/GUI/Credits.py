"""The credits: one column that rolls up over a night sky."""

from _kit import close_button, holder, label, part, picture
from templates import save_template

# The key of each heading; its names are under the same key with "_names", on this many lines.
SECTIONS = [("credits_game", 1), ("credits_libraries", 5), ("credits_tools", 3), ("credits_font", 1)]
LINE = 42
# The roll ends at 1.35 screen heights. Text that hangs below this rectangle uses the time after 1.
HEIGHT = 760


def column():
    y = HEIGHT / 2 - 60
    yield label("Name", 0, y, 800, 120, "credits_title", size=104, color="#fff1bdff")
    yield picture("Sprig", "ui/sprig", 0, y - 84, 320, 32)
    y -= 170
    for key, lines in SECTIONS:
        yield label(key, 0, y, 800, 36, key, size=24, color="#ffd36aff")
        yield label(f"{key}_names", 0, y - 24 - lines * LINE / 2, 800, lines * LINE, f"{key}_names", size=32,
                    color="#ffffffff")
        y -= lines * LINE + 84
    yield picture("Splash", "shop/sunrise", 0, y - 120, 580, 260)
    yield label("Thanks", 0, y - 300, 800, 60, "credits_thanks", size=44, color="#fff1bdff")


def bank(name, side):
    """Trees that frame the column, at one edge of the screen."""
    return holder(name, 0, 0, [], {"RectTransform": {"anchor": [side, 0], "pivot": [0, 0], "size": [540, 768]},
                                   "Image": {"sprite": "shop/night-trees"}}, scale=[1 - 2 * side, 1])


roll = holder("Roll", 0, 0, list(column()),
              {"RectTransform": {"anchor": [0.5, 0], "stretch": [1, 0], "pivot": [1, 1], "size": [0, HEIGHT]}})
save_template("Credits", {
    "active": False,
    "components": {"RectTransform": {"stretch": [1, 1]}, "CreditsController": {
        "CreditsBase": "Roll", "ScrollSpeed": 0.06, "StartDelay": 0.1, "bgdim": "Dim", "cg": "Content",
        "SplashImage": "Splash"}},
    "children": [
        part("Dim", "Dim", 0, 0, {"Image": {"color": "#08183aff"}}),
        holder("Content", 0, 0, [bank("LeftBank", 0), bank("RightBank", 1), roll,
                                 close_button("Close", "CreditsController.HideGUI", position=[-60, -56])],
               {"RectTransform": {"stretch": [1, 1]}, "CanvasGroup": {"alpha": 0, "interactable": False}}),
    ],
})
