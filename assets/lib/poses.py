"""The poses of Sylva's figure that the game and the story share."""

from rigs import reach, stride, swing

HIPS, FLOOR = -0.1, -0.5
THIGH, SHIN = 0.2, 0.22
RUN_SECONDS = 0.46


def pose(near_leg, far_leg, near_arm, far_arm, lean=0, head=0, hair=0, skirt=0):
    """Each limb is the pair of its bones' angles."""
    angles = {"Torso": -lean, "Head": head, "Skirt": skirt, "HighLock": hair, "LowLock": hair * 1.2 + 14}
    for side, (thigh, shin), (upper, fore) in ("Near", near_leg, near_arm), ("Far", far_leg, far_arm):
        angles |= {f"{side}Thigh": thigh, f"{side}Shin": shin, f"{side}Arm": upper, f"{side}Forearm": fore}
    return angles


def running(phase):
    hips = swing(2 * phase, HIPS - 0.005, 0.028, 0.75)
    feet = (stride(phase + offset, 0.34, 0.22, 0.26) for offset in (0, 0.5))
    legs = [reach((x - 0.02, FLOOR + y - hips), THIGH, SHIN) for x, y in feet]
    angles = pose(*legs, (swing(phase, -18, 52, 0.45), swing(phase, 72, 22, 0.5)), (swing(phase, 58, 16, 0.95), 48),
                  lean=swing(2 * phase, 15, 2.5, 0.3), head=swing(2 * phase, 11, 3, 0.45),
                  hair=swing(2 * phase, 6, 7, 0.95), skirt=swing(2 * phase, -16, 7, 0.1))
    return angles | {"Body:position.y": hips}


def falling(phase):
    return pose((swing(phase, 34, 9), swing(phase, -38, 8, 0.2)), (swing(phase, -12, 9, 0.5), -42),
                (swing(phase, -105, 9), -25), (swing(phase, 98, 7, 0.4), 22), lean=4, head=-6,
                hair=swing(2 * phase, -34, 7), skirt=swing(2 * phase, -22, 8))


TUCKED = pose((112, -132), (96, -128), (38, 70), (52, 52), lean=30, head=-14, hair=38, skirt=16)
