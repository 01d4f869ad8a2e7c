"""The bake gives each script a folder to write into, as its one argument."""

import sys
from pathlib import Path


def output_file(name):
    """The path of a file in that folder, whose own folders exist."""
    path = Path(sys.argv[1], name)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
