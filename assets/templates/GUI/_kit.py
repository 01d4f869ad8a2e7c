"""Shorthand for building screens from the kit's templates."""

from clips import animation, clip


def part(kind, name, x=0, y=0, components=None, **rest):
    return {"template": f"GUI/Kit/{kind}", "name": name, "position": [x, y], "components": components or {}, **rest}


def sized(width, height, **others):
    return {"RectTransform": {"size": [width, height]}, **others}


def holder(name, x, y, children, components=None, **rest):
    """An object that shows nothing itself."""
    return {"name": name, "position": [x, y], "components": {"RectTransform": {}, **(components or {})},
            "children": children, **rest}


def picture(name, sprite, x, y, width, height=None, color="#ffffffff", additive=False, components=None, **rest):
    image = {"sprite": sprite, "color": color, "additive": additive}
    return part("Icon", name, x, y, sized(width, height or width, Image=image, **(components or {})), **rest)


def label(name, x, y, width, height, key=None, **text):
    """The keyword arguments are fields of its Text."""
    return part("Label", name, x, y, sized(width, height, Text=text, **({"LanguageText": {"key": key}} if key else {})))


def button(kind, name, x, y, width, call, key, icon=None):
    """`call` is "Type.Method" of a component on the root."""
    overrides = {"Label": {"components": {"LanguageText": {"key": key}}}}
    if icon:
        overrides["Icon"] = {"active": True, "components": {"Image": {"sprite": f"ui/icon_{icon}"}}}
    return part(kind, name, x, y, sized(width, 76, MultiImageButton={"onClick": f"/:{call}"}), overrides=overrides)


def close_button(name, call, **rest):
    return {"template": "GUI/Kit/CloseButton", "name": name,
            "components": {"MultiImageButton": {"onClick": f"/:{call}"}}, **rest}


def dialog(controller, fields, title, width, height, children):
    """A screen on the screen base."""
    return {"template": "GUI/Kit/Dialog",
            "components": {controller: {"BackgroundDim": "Dim", "PanelTween": "Panel", **fields}},
            "overrides": {"Title": {"components": {"LanguageText": {"key": title}}},
                          "Panel": {"components": sized(width, height), "children": children}}}


def playing(seconds, tracks, **settings):
    """The component that plays these tracks each time its object is activated, even while the game is held."""
    return animation(clip("play", seconds, tracks, **settings), unscaledTime=True)
