"""Runs the steps of the bake side by side, and only those whose inputs have changed."""

import ast
import hashlib
import os
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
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


@cache
def _imports_of(script):
    try:
        tree = ast.parse(script.read_text(), script)
    except SyntaxError as error:
        raise BakeError(f"{script}:{error.lineno}: {error.msg}") from None
    nodes = list(ast.walk(tree))
    return ([module.name for node in nodes if isinstance(node, ast.Import) for module in node.names]
            + [node.module for node in nodes if isinstance(node, ast.ImportFrom)])


def with_imports(*scripts):
    """The scripts and those of our modules that they import, however indirectly."""
    found = [Path(script) for script in scripts]
    for script in found:
        for name in _imports_of(script):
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
    """Keeps the result of each step in a folder, under a digest of its inputs."""

    def __init__(self, folder):
        self._cache = Path(folder)
        self._cache.mkdir(parents=True, exist_ok=True)

    def run(self, steps):
        """The files that the steps make, by their path within a step's folder."""
        results = [self._cache / step.key() for step in steps]
        stale = [(step, result) for step, result in zip(steps, results) if not result.is_dir()]
        if stale:
            with ProcessPoolExecutor(min(len(stale), os.cpu_count())) as pool:
                list(pool.map(_run, *zip(*stale)))

        return merged(*map(files_below, results))


def merged(*groups):
    """The files of all groups by their names, of which no two may be the same."""
    files = {}
    for group in groups:
        for name, path in group.items():
            if files.setdefault(name, path) != path:
                raise BakeError(f"{name} is made twice")
    return files


def files_below(folder, pattern="*"):
    return {path.relative_to(folder).as_posix(): path for path in sorted(folder.rglob(pattern)) if path.is_file()}


def publish(files, folder, record):
    """Puts the files that differ into the folder whole, and removes those that only the last bake had."""
    for name in record.read_text().splitlines() if record.exists() else []:
        if name not in files:
            (folder / name).unlink(missing_ok=True)
    # Before the copying, so that what an interrupted bake has written is not forgotten.
    record.write_text("\n".join(sorted(files)))
    for name, source in files.items():
        target = folder / name
        if not target.exists() or target.read_bytes() != source.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            # Copied beside it and renamed over it, so that a game running from the folder never reads half a file.
            copy = target.with_name(f"{target.name}.{os.getpid()}.tmp")
            try:
                shutil.copyfile(source, copy)
                os.replace(copy, target)
            finally:
                copy.unlink(missing_ok=True)
