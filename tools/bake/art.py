"""Turns the pictures and meshes of one folder of assets/art into what the engine loads.

An SVG file becomes a sprite of the folder's atlas. Its root may carry data-ppu, data-pivot and data-border, or
data-texture to become a repeating texture of its own.
"""

import json
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

RENDERERS = 2
# Pictures of more texels get a page each. That costs draw calls, so in a level it is only for backdrops; the shop's
# pictures are seen a few at a time, and on top of a level's.
LARGEST_SHARED = 250_000
LARGEST_SHARED_IN = {"shop": 20_000}


class ArtError(Exception):
    """A broken source. The message names the file."""


def bake_atlas(name, sources, output, packer):
    """Bakes the .svg and .mesh files of an atlas below the output folder, with sylva-pack as the packer."""
    output = Path(output)
    sprites = {}
    for source in sorted(map(Path, sources), key=lambda path: path.name):
        if source.suffix == ".mesh":
            shutil.copyfile(source, _place(output / "Meshes" / name / source.name))
            continue
        root = _root_of(source)
        if "data-texture" in root.attrib:
            _render(source, _place(output / "Textures" / name / f"{source.stem}.png"))
        else:
            sprites[source] = {
                "ppu": _numbers(source, root, "data-ppu", [100])[0],
                "pivot": _numbers(source, root, "data-pivot", [0.5, 0.5]),
                "border": _numbers(source, root, "data-border", [0, 0, 0, 0]),
            }
    if sprites:
        _pack(name, sprites, output / "Atlases", packer)


def _pack(name, sprites, folder, packer):
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(RENDERERS) as pool:
        pictures = [Path(scratch, f"{source.stem}.png") for source in sprites]
        list(pool.map(_render, sprites, pictures))
        largest = str(LARGEST_SHARED_IN.get(name, LARGEST_SHARED))
        layout = json.loads(_run(f"the atlas {name}", packer, _place(folder / name), largest, *pictures))

    entries = {source.stem: placed | settings for (source, settings), placed in zip(sprites.items(), layout["sprites"])}
    (folder / f"{name}.json").write_text(json.dumps({"pages": layout["pages"], "sprites": entries}))


def _root_of(source):
    try:
        return ElementTree.parse(source).getroot()
    except ElementTree.ParseError as error:
        raise ArtError(f"{source}: {error}") from None


def bake_picture(source, picture):
    """Turns one SVG file into a PNG file of its own."""
    _render(source, _place(picture))


def _numbers(source, root, attribute, default):
    text = root.get(attribute)
    try:
        numbers = default if text is None else [float(word) for word in text.split()]
    except ValueError:
        numbers = []
    if len(numbers) != len(default):
        raise ArtError(f'{source}: {attribute}="{text}" needs {len(default)} number(s)')
    return numbers


def _render(source, picture):
    _run(source, "rsvg-convert", "--output", picture, source)


def _run(subject, *command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise ArtError(f"{subject}: {result.stderr.strip()}")
    return result.stdout


def _place(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
