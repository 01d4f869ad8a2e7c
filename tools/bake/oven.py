"""Runs the steps of the bake side by side, and only those whose inputs have changed."""

import hashlib
import os
import re
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

TOOLS = Path(__file__).resolve().parent
ASSETS = TOOLS.parents[1] / "assets"
LIBRARY = ASSETS / "lib"


class BakeError(Exception):
    """A source is broken. The message names it."""


@dataclass
class Step:
    """`make(*arguments, folder)` fills an empty folder from the files in `inputs`, and from nothing else."""

    name: str
    inputs: list
    make: Callable
    arguments: tuple = ()

    def key(self):
        digest = hashlib.sha256(self.name.encode())
        for path in self.inputs:
            digest.update(Path(path).name.encode() + b"\0" + Path(path).read_bytes())
        return digest.hexdigest()[:24]


def with_imports(*scripts):
    """The scripts and those of our modules that they import, however indirectly."""
    found = [Path(script) for script in scripts]
    for script in found:
        for name in re.findall(r"^(?:from|import) (\w+)", script.read_text(), re.MULTILINE):
            candidates = (folder / f"{name}.py" for folder in (script.parent, LIBRARY, TOOLS))
            module = next((path for path in candidates if path.exists()), None)
            if module and module not in found:
                found.append(module)
    return found


def _run(step, result):
    # Made apart and renamed, so that an interrupted step leaves nothing that looks finished.
    with tempfile.TemporaryDirectory(dir=result.parent) as scratch:
        folder = Path(scratch, "made")
        folder.mkdir()
        try:
            step.make(*step.arguments, folder)
        except Exception as error:
            raise BakeError(f"{step.name}: {error}") from None
        try:
            folder.rename(result)
        except OSError:
            if not result.is_dir():
                raise


class Oven:
    def __init__(self, cache):
        self._cache = Path(cache)
        self._cache.mkdir(parents=True, exist_ok=True)

    def run(self, steps):
        """The files that the steps make, by their path within a step's folder."""
        results = [self._cache / step.key() for step in steps]
        stale = [(step, result) for step, result in zip(steps, results) if not result.is_dir()]
        if stale:
            with ProcessPoolExecutor(min(len(stale), os.cpu_count())) as pool:
                list(pool.map(_run, *zip(*stale)))

        made = {}
        for step, result in zip(steps, results):
            for name, path in files_below(result).items():
                if made.setdefault(name, path) != path:
                    raise BakeError(f"{step.name}: {name} is made twice")
        return made


def files_below(folder, pattern="*"):
    return {path.relative_to(folder).as_posix(): path for path in sorted(folder.rglob(pattern)) if path.is_file()}


def publish(files, folder, record):
    """Copies the files that differ into the folder, and removes those that only the last bake had."""
    for name in record.read_text().splitlines() if record.exists() else []:
        if name not in files:
            (folder / name).unlink(missing_ok=True)
    for name, source in files.items():
        target = folder / name
        if not target.exists() or target.read_bytes() != source.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
    record.write_text("\n".join(sorted(files)))
