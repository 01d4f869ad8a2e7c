"""Turns the pictures, sounds, templates and scenes in assets/ into the files that the game loads."""

import argparse
import os
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from oven import ASSETS, LIBRARY, TOOLS, BakeError, Oven, Step, files_below, merged, publish, with_imports

sys.path.append(str(LIBRARY))

import art
import sound

FONTS = Path("/usr/share/fonts/truetype/quicksand")
# The folders of JSON, and what each is called among the resources.
JSON_FOLDERS = {"templates": "Templates/", "scenes": "Scenes/", "materials": "Materials/", "resources": ""}


def run_script(script, place, folder):
    (folder / place).mkdir(parents=True, exist_ok=True)
    environment = {**os.environ, "PYTHONPATH": str(LIBRARY), "PYTHONHASHSEED": "0"}
    done = subprocess.run([sys.executable, "-B", script, folder / place], env=environment, capture_output=True,
                          text=True)
    if done.returncode:
        raise BakeError(done.stderr)


def gather_sources(oven):
    """Every SVG and JSON file by its path below assets/, whether it is written by hand or by a script beside it."""
    scripts = {name: path for folder in ("art", *JSON_FOLDERS)
               for name, path in files_below(ASSETS, f"{folder}/**/*.py").items()}
    steps = [Step(name, with_imports(path), run_script, (path, Path(name).parent))
             for name, path in scripts.items() if not path.name.startswith("_")]
    return merged(oven.run(steps), files_below(ASSETS, "*.svg"), files_below(ASSETS, "*.json"))


def bake_atlas(name, pictures, packer, folder):
    art.bake_atlas(name, pictures, folder, packer)


def art_steps(sources, packer):
    atlases = {}
    for name, path in sorted(sources.items()):
        if name.startswith("art/"):
            atlases.setdefault(name.split("/")[1], []).append(path)
    tools = [*with_imports(TOOLS / "art.py"), *files_below(TOOLS.parent / "pack").values()]
    return [Step(f"art/{name}", tools + pictures, bake_atlas, (name, pictures, packer))
            for name, pictures in atlases.items()]


def sound_steps():
    makers = {"music": sound.bake_score, "sound": sound.bake_recipes}
    return [Step(f"{folder}/{name}", with_imports(path, TOOLS / "sound.py"), make, (path,))
            for folder, make in makers.items() for name, path in files_below(ASSETS / folder, "*.py").items()]


def bake_bundled_picture(name, source, folder):
    art.bake_picture(source, folder / f"StreamingAssets/Pictures/{name}.png")


def bundle_steps(sources):
    """Each picture that a data file refers to, on its own. sylva-bake packs them into the bundle."""
    steps = {}
    for file, path in files_below(ASSETS, "data/*.json").items():
        for name in re.findall(r'"m_GUID": "(.+?)"', path.read_text()):
            source = sources.get(f"art/{name}.svg")
            if not source:
                raise BakeError(f'{file}: unknown picture "{name}"')
            steps[name] = Step(f"bundle/{name}", [TOOLS / "art.py", source], bake_bundled_picture, (name, source))
    return list(steps.values())


def bake(options):
    oven = Oven(options.cache)
    sources = gather_sources(oven)

    files = {f"Fonts/{name}": path for name, path in files_below(FONTS, "*.ttf").items()}
    if not files:
        raise BakeError(f"there are no fonts in {FONTS}")
    files |= oven.run(sound_steps() + art_steps(sources, options.packer))
    files |= oven.run(bundle_steps(sources))
    for name, path in sources.items():
        folder, _, rest = name.partition("/")
        if folder in JSON_FOLDERS:
            files[JSON_FOLDERS[folder] + rest] = path
    publish(files, options.output, options.record)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the folder of resources")
    parser.add_argument("--cache", type=Path, required=True, help="where the results of steps are kept")
    parser.add_argument("--record", type=Path, required=True, help="a file that remembers what was written")
    parser.add_argument("--packer", type=Path, required=True, help="the program sylva-pack")
    try:
        bake(parser.parse_args())
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
