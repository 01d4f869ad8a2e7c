"""The two ways to go on stand side by side, above the two ways to give up."""

from _kit import button, dialog, label, part, picture, sized
from templates import save_template

COLUMN, WIDTH = 174, 332
ON_GOLD = dict(size=34, minSize=0, wraps=False, color="#4a2a08ff")
# The controller places the light and its price from here.
LIFE_X = 32


def call(method):
    return f"OutOfLivesGUIController.{method}"


pay = part("Pressable", "Refill", -COLUMN, -104,
           sized(WIDTH, 76, Image={"sprite": "ui/button_gold"},
                 MultiImageButton={"onClick": "/:" + call("OnRefillAllClick")}),
           children=[label("LightPrice", LIFE_X - 129.4, 2, 88, 44, align="Right", **ON_GOLD),
                     picture("Light", "shop/price-light", LIFE_X - 58.4, 2, 44),
                     label("LifePrice", LIFE_X, 2, 60, 44, text="+ 1", **ON_GOLD),
                     picture("Life", "shop/price-life", LIFE_X + 50, 2, 44)])

# The light is in sight behind the screen; the lives are not.
lives = part("Counter", "Lives", 330, 162, {"RectTransform": {"pivot": [1, 0.5]}}, overrides={
    "Icon": {"components": {"Image": {"sprite": "shop/life"}}}, "Label": {"components": {"LifeTextController": {}}}})

save_template("OutOfLivesGUI", dialog("OutOfLivesGUIController", {
    "bt_Restart": "Restart", "bt_RefillAll": "Refill", "bt_RefillVideo": "Video", "ool_RefillXLives": "VideoCaption",
    "ool_RefillAllLivesPrice": "LightPrice", "ool_RefillAllLivesImage": "Light",
    "ool_RefillAllLivesLifePrice": "LifePrice", "ool_RefillAllLivesLifeImage": "Life",
}, "fallen_title", 760, 640, [
    picture("Scene", "shop/resting", 0, 96, 680, 200),
    lives,
    label("RefillCaption", -COLUMN, -40, WIDTH, 36, "fallen_pay", size=26),
    label("VideoCaption", COLUMN, -40, WIDTH, 36, size=26),
    pay,
    button("Button", "Video", COLUMN, -104, WIDTH, call("OnRefillXClick"), "fallen_video", "video"),
    label("Note", 0, -172, 680, 32, "fallen_note", size=22, color="#9cc0e0ff"),
    button("Button", "Restart", -COLUMN, -242, WIDTH, call("OnRestartClick"), "pause_restart", "restart"),
    button("Button", "Menu", COLUMN, -242, WIDTH, call("OnHideClick"), "pause_menu", "home"),
]))
