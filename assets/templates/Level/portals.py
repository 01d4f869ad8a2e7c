"""Portals, coloured by what they do. Their origin is the middle of the oval."""

from _parts import ORDER, box_trigger, part
from clips import idling, swaying, turning
from colours import fade
from sparkle import halo, particles
from templates import node, save_template


def portal(name, colour, inwards, sign=()):
    life = idling(3, {"Whirl:angle": turning(3, 360 if inwards else -360),
                      "Runes:SpriteRenderer.color.a": swaying(3, 0.65, 1)})
    oval = node("Oval", children=[part("Whirl", "portal-whirl", color=colour if inwards else fade(colour, 0.6))],
                scale=[0.7, 1.14])
    flow = {"radius": [1.3, 1.6], "speed": [-1.3, -1]} if inwards else {"radius": [0.1, 0.4], "speed": [0.7, 1.1]}
    motes = particles("Motes", colors=[colour, "#ffffff"], rate=16, lifetime=[0.9, 1.1], orbit=70, size=[0.2, 0.36],
                      sizeOverLifetime=[1, 0], alphaOverLifetime=[0, 1, 1, 0], prewarm=True, **flow)
    save_template(name, node(name, {**box_trigger(0.5, -1.2, 1.3), "ReversalPortalController": {}, **life}, [
        halo("Halo", fade(colour, 0.6), [3.2, 4.2], ORDER - 1), oval, halo("Heart", "#ffffffc0", [1.3, 2], ORDER + 1),
        part("Frame", "portal-frame", order=ORDER + 2), part("Runes", "portal-runes", order=ORDER + 3, color=colour),
        motes, *sign]))


portal("Portal", "#48c0ff", inwards=True)
portal("PortalReversing", "#ff9440", inwards=True, sign=[part("Turn", "portal-turn", order=ORDER + 3)])
portal("PortalExit", "#c8f0ff", inwards=False)
