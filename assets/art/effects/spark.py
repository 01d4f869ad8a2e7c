"""A soft white point of light, for particles to tint."""

from svg import Picture

picture = Picture(-0.25, -0.25, 0.25, 0.25)
picture.glow((0, 0), 0.25, "#ffffff")
picture.circle((0, 0), 0.06, "#ffffff")
picture.save("spark")
