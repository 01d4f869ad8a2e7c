"""White shapes for particles and glows to tint, each one unit wide."""

from shapes import leaf, star
from svg import Picture


def mote(ppu):
    return Picture(-0.5, -0.5, 0.5, 0.5, ppu)


glow = mote(96)
glow.glow((0, 0), 0.5, "#ffffff")
glow.save("halo")

ripple = mote(192)
ripple.circle((0, 0), 0.5,
              ripple.radial((0, 0), 0.5, (0.6, "#ffffff00"), (0.86, "#ffffff50"), (0.94, "#ffffff"), (1, "#ffffff00")))
ripple.save("ripple")

twinkle = mote(64)
twinkle.glow((0, 0), 0.36, "#ffffff", 0.8)
twinkle.polygon(star((0, 0), 0.5, 0.09, 4), "#ffffff")
twinkle.save("twinkle")

flake = mote(48)
flake.blob(leaf((-0.48, 0), 10, 0.96, 0.42, -20), "#ffffff")
flake.save("flake")
