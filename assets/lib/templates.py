"""Writes object templates from scripts."""

import json

from output import output_file


def node(name, components=None, children=(), **settings):
    """One object of a template. Settings are its other keys: position, angle, scale, layer, active, static."""
    described = {"name": name, **settings}
    if components:
        described["components"] = components
    if children:
        described["children"] = list(children)
    return described


def sprite(name, picture, order, color=None, children=(), **settings):
    """An object that only shows a sprite."""
    renderer = {"sprite": picture, "order": order, **({"color": color} if color else {})}
    return node(name, {"SpriteRenderer": renderer}, children, **settings)


def additive(picture, order, color):
    """The component that shows a sprite as added light."""
    return {"SpriteRenderer": {"sprite": picture, "blend": "Additive", "color": color, "order": order}}


def save_template(path, root):
    """Writes PATH.json into the folder that the script was given."""
    output_file(f"{path}.json").write_text(json.dumps(root, separators=(",", ":")) + "\n")
