"""Helps to animate cut-out figures. They face +x; at the angle 0 a limb hangs straight down, and it swings forwards."""

import math

from clips import clip


def reach(target, upper, lower, knee_forward=True):
    """The angles of a limb's two bones that bring its end to a point, given from the limb's root."""
    distance = min(math.hypot(*target), (upper + lower) * 0.999)
    aim = math.degrees(math.atan2(target[0], -target[1]))
    lift = math.degrees(math.acos((upper ** 2 + distance ** 2 - lower ** 2) / (2 * upper * distance)))
    bend = 180 - math.degrees(math.acos((upper ** 2 + lower ** 2 - distance ** 2) / (2 * upper * lower)))
    return (aim + lift, -bend) if knee_forward else (aim - lift, bend)


def stride(phase, length, lift, stance):
    """Where a running foot is: on the ground for the first `stance` of the cycle, then kicked up and ahead."""
    phase %= 1
    if phase < stance:
        return length * (0.5 - phase / stance), 0
    swing = (phase - stance) / (1 - stance)
    overshoot = 0.62 * length * math.sin(math.tau * swing)
    return -length / 2 * math.cos(math.pi * swing) - overshoot, lift * math.sin(math.pi * swing ** 0.75)


def swing(phase, middle, size, lag=0):
    """A value that goes to and fro once a cycle, and is highest at the phase `lag`."""
    return middle + size * math.cos(math.tau * (phase - lag))


def posed(name, length, poses, loop=False, events=()):
    """A clip from pairs of a time and a pose. A pose maps a bone to its angle, or a track's name to its value."""
    tracks = {}
    for time, pose in poses:
        for key, value in pose.items():
            rounded = round(value, 3) if isinstance(value, float) else value
            tracks.setdefault(key if ":" in key else f"{key}:angle", []).append([round(time, 4), rounded])
    return clip(name, length, tracks, loop=loop, events=list(events))


def cycle(name, length, pose_at, steps=16, events=()):
    """A looping clip from a function that gives the pose at each phase from 0 to 1."""
    return posed(name, length, [(length * step / steps, pose_at(step / steps)) for step in range(steps)], True, events)
