"""Writes meshes for the engine. A face's corners run clockwise as seen from its front."""

import struct

from colours import channels
from output import output_file


class Mesh:
    """Give every vertex the same attributes."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.colours, self.indices = [], [], [], [], []

    def sheet(self, rows):
        """Adds a surface through rows of vertices, listed from its top left: dicts of position, normal, uv, colour."""
        first, width = len(self.positions), len(rows[0])
        for vertex in (vertex for row in rows for vertex in row):
            self._add(**vertex)
        for row in range(len(rows) - 1):
            for column in range(width - 1):
                corner = first + row * width + column
                self.indices += [corner, corner + 1, corner + width + 1, corner, corner + width + 1, corner + width]

    def save(self, name):
        """Writes NAME.mesh into the folder that the script was given: five lists, each led by its length."""
        lists = [("3f", self.positions), ("3f", self.normals), ("2f", self.uvs), ("4B", self.colours),
                 ("i", [(index,) for index in self.indices])]
        with output_file(f"{name}.mesh").open("wb") as file:
            for form, items in lists:
                file.write(struct.pack("<I", len(items)))
                file.writelines(struct.pack("<" + form, *item) for item in items)

    def _add(self, position, normal=None, uv=None, colour=None):
        self.positions.append(position)
        for values, value in ((self.normals, normal), (self.uvs, uv), (self.colours, colour and channels(colour))):
            if value:
                values.append(value)
