"""Sylva's parts, as sprites for her rig."""

from heroine import PARTS

for name, picture in PARTS.items():
    picture.save(name)
