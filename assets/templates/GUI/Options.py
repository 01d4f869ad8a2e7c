"""The options: five rows, each with an icon and a name on the left and its control on the right."""

from _kit import button, part, sized
from templates import save_template

CONTROL_X = 170
ROW_PITCH = 82


def call(method):
    return f"/:OptionsController.{method}"


def icon(name, sprite, size, color, x=0):
    return part("Icon", name, x, 0, sized(size, size, Image={"sprite": f"ui/icon_{sprite}", "color": color}))


def flat_button(name, method, x, children):
    """As high as its row, with nothing to show but its children."""
    return part("Pressable", name, x, 0, {"Image": {"sprite": "", "color": "#00000000"},
                                          "MultiImageButton": {"onClick": call(method)}}, children=children)


def volume(name, method):
    return [part("Slider", name, CONTROL_X - 40, 0, sized(310, 72, Slider={"onValueChanged": call(method)})),
            part("Label", f"{name}Value", CONTROL_X + 148, 0, sized(64, 44, Text={"size": 24}))]


def choice(name, on_left, on_right):
    return [flat_button(f"{name}Left", on_left, CONTROL_X - 160, [icon("Arrow", "left", 32, "#ffd36aff")]),
            part("Label", name, CONTROL_X, 0, sized(250, 44, Text={"color": "#ffffffff"})),
            flat_button(f"{name}Right", on_right, CONTROL_X + 160, [icon("Arrow", "right", 32, "#ffd36aff")])]


def check_box(name, method):
    box = part("Icon", "Box", 0, 0, sized(46, 46, Image={"sprite": "ui/outline", "color": "#8fc4e8ff"}))
    return [flat_button(name, method, CONTROL_X, [box, icon("Tick", "tick", 30, "#ffd36aff")])]


ROWS = [
    ("sound", "options_sounds", volume("Sounds", "OnSoundSliderValueChanged")),
    ("music", "options_music", volume("Music", "OnMusicSliderValueChanged")),
    ("hand", "options_controls", choice("Hand", "ChangeButtonPosition", "ChangeButtonPosition")),
    ("mirror", "options_mirror", check_box("Mirror", "OnInvCamButtonClick")),
    ("language", "options_language", choice("Language", "OnLanguageLeftClick", "OnLanguageRightClick")),
]


def row(index, sprite, key, control):
    label = part("Label", "Name", -170, 0, sized(260, 44, Text={"align": "Left"}, LanguageText={"key": key}))
    return part("Card", f"Row{index + 1}", 0, 174 - index * ROW_PITCH, sized(750, 72),
                children=[icon("Icon", sprite, 36, "#8fdcf0ff", x=-336), label, *control])


save_template("Options", {
    "template": "GUI/Kit/Dialog",
    "components": {"OptionsController": {
        "BackgroundDim": "Dim", "PanelTween": "Panel", "UID": "UID", "InvCamCheckmark": "Tick",
        "SoundsSlider": "Sounds", "SoundsValueText": "SoundsValue",
        "MusicSlider": "Music", "MusicValueText": "MusicValue",
        "CurrentButtonPosition": "Hand", "ButtonPositionLeftArrow": "HandLeft", "ButtonPositionRightArrow": "HandRight",
        "CurrentSelectedLanguage": "Language",
        "LanguageLeftArrow": "LanguageLeft", "LanguageRightArrow": "LanguageRight",
    }},
    "overrides": {
        "Title": {"components": {"LanguageText": {"key": "options"}}},
        "Panel": {"components": sized(830, 676), "children": [
            *(row(index, *setting) for index, setting in enumerate(ROWS)),
            button("Button", "Credits", -152, -252, 280, "OptionsController.OnCreditsButtonClick", "options_credits",
                   "info"),
            button("MainButton", "Close", 152, -252, 280, "OptionsController.OnHideClick", "options_done", "tick"),
            part("Label", "UID", 0, -314, sized(700, 24, Text={"size": 16, "minSize": 12, "color": "#7fa3c8ff"})),
        ]},
    },
})
