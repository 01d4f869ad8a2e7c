"""What the templates of the level elements share."""

from clips import animation, clip
from templates import sprite

TELEPORT_LAYER, PLATFORM_LAYER, DARKNESS_LAYER = 10, 11, 12
BEHIND_GROUND, ORDER = -10, 12


def part(name, picture, children=(), order=ORDER, **settings):
    return sprite(name, f"elements/{picture}", order, children=children, **settings)


def box_trigger(width, bottom, top):
    return {"BoxCollider2D": {"isTrigger": True, "size": [width, top - bottom], "offset": [0, (top + bottom) / 2]}}


def round_trigger(radius, height=0):
    return {"CircleCollider2D": {"isTrigger": True, "radius": radius, "offset": [0, height]}}


def one_way_top(width, material):
    """A platform at the object's height that she can jump up through."""
    return {"BoxCollider2D": {"size": [width, 0.2], "offset": [0, -0.1]}, "PlatformEffector2D": {},
            "Platform": {"MatType": material}}


def answering(seconds, tracks):
    """The component that plays these tracks once, whenever it is told to."""
    return animation(clip("answer", seconds, tracks), playAutomatically=False)
