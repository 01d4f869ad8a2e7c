"""Pieces of templates that shine: glows, particles, and the looping clips that keep decoration alive."""

from palettes import LIGHT
from templates import node

EFFECTS_ORDER = 75


def halo(name, color, size, order, **settings):
    return node(name, {"SpriteRenderer": {"sprite": "effects/halo", "blend": "Additive", "color": color, "order": order}},
                scale=size, **settings)


def particles(name, picture="spark", position=(0, 0), **settings):
    """A steady stream; the settings are those of a ParticleSystem."""
    system = {"sprite": f"effects/{picture}", "order": EFFECTS_ORDER, "blend": "Additive", "colors": LIGHT, "size": [0.12, 0.3]}
    return node(name, {"ParticleSystem": system | settings}, position=list(position))


def burst(name, count, picture="spark", **settings):
    """Particles that fly apart once, when the object is activated."""
    once = {"looping": False, "duration": 0.1, "burst": count, "lifetime": [0.4, 0.9], "speed": [1.5, 5], "drag": 3}
    return particles(name, picture, **(once | settings))


def flash(name, picture, color, size, seconds, growth=(0.2, 0.75, 0.95, 1), **settings):
    """One shape that swells and fades."""
    return burst(name, 1, picture, speed=[0, 0], lifetime=[seconds, seconds], size=[size, size], colors=[color],
                 sizeOverLifetime=list(growth), alphaOverLifetime=[1, 0.6, 0], **settings)


def idling(seconds, tracks):
    """The component that loops these tracks while its object is near the camera."""
    return {"Animation": {"sleepsOffScreen": True, "clips": [{"name": "idle", "length": seconds, "loop": True, "tracks": tracks}]}}


def swaying(seconds, low, high, phase=0):
    """The keys of a value that goes to and fro once a loop."""
    return sorted([round((phase + half) % 1 * seconds, 3), value] for half, value in ((0, low), (0.5, high)))
