"""Animation clips, their keys, and the component that plays them. A key is a time, a value and perhaps an ease."""


def clip(name, seconds, tracks, **settings):
    """Tracks map a name such as "Arm:angle" to its keys. Settings are the clip's other fields: loop, ease, events."""
    return {"name": name, "length": seconds, **settings, "tracks": tracks}


def animation(*clips, **settings):
    """The component that holds these clips. Unless told otherwise, it plays the first whenever it is enabled."""
    return {"Animation": {**settings, "clips": list(clips)}}


def idling(seconds, tracks, **settings):
    """The component that loops these tracks while its object is near the camera."""
    return animation(clip("idle", seconds, tracks, loop=True, **settings), sleepsOffScreen=True)


def swaying(seconds, low, high, phase=0):
    """The keys of a value that goes to and fro once a loop."""
    return sorted([round((phase + half) % 1 * seconds, 3), value] for half, value in ((0, low), (0.5, high)))


def turning(seconds, degrees):
    """The keys of a steady turn."""
    return [[0, 0, "Linear"], [seconds, degrees]]


def timed(seconds, *values):
    """Keys for these values, evenly spaced over a time."""
    return [[round(seconds * index / (len(values) - 1), 3), value] for index, value in enumerate(values)]
