"""Pieces of templates that shine: glows and particles."""

from palettes import LIGHT
from templates import additive, node

EFFECTS_ORDER = 75


def halo(name, color, size, order, **settings):
    return node(name, additive("effects/halo", order, color), scale=size, **settings)


def particles(name, picture="spark", position=(0, 0), **settings):
    """A steady stream; the settings are those of a ParticleSystem."""
    system = {"sprite": f"effects/{picture}", "order": EFFECTS_ORDER, "blend": "Additive", "colors": LIGHT,
              "size": [0.12, 0.3]}
    return node(name, {"ParticleSystem": system | settings}, position=list(position))


def burst(name, count, picture="spark", **settings):
    """Particles that fly apart once, when the object is activated."""
    once = {"looping": False, "duration": 0.1, "burst": count, "lifetime": [0.4, 0.9], "speed": [1.5, 5], "drag": 3}
    return particles(name, picture, **(once | settings))


def flash(name, picture, color, size, seconds, growth=(0.2, 0.75, 0.95, 1), **settings):
    """One shape that swells and fades."""
    return burst(name, 1, picture, speed=[0, 0], lifetime=[seconds, seconds], size=[size, size], colors=[color],
                 sizeOverLifetime=list(growth), alphaOverLifetime=[1, 0.6, 0], **settings)
