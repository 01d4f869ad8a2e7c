"""The boss's figure, its clips and the states that choose among them. Its feet are at the origin."""

from rigs import cycle, posed, reach, stride, swing
from templates import node, save_template, sprite

HIPS = 1.1
THIGH, SHIN = 0.66, 0.64
RUN_SECONDS = 0.87  # two steps of its footstep loop
FAR_SIDE = "#9a8ab0"


def part(name, picture, order, position=(0, 0), children=(), color=None):
    return sprite(name, f"boss/{picture}", order, color, children, position=list(position))


def leg(side, order, color=None):
    return part(f"{side}Thigh", "thigh", order, color=color,
                children=[part(f"{side}Shin", "shin", order + 1, (0, -THIGH), color=color)])


def arm(side, order, shoulder, color=None):
    claw = part(f"{side}Claw", "claw", order + 2, (0, -0.85), [node(f"{side}Hand", position=[0.05, -0.5])], color)
    return part(f"{side}Arm", "arm", order, shoulder,
                [part(f"{side}Forearm", "forearm", order + 1, (0, -0.95), [claw], color)], color)


def figure():
    smoke = {"sprite": "boss/smoke", "space": "World", "rate": 14, "lifetime": [0.7, 1.3], "speed": [0.2, 0.8],
             "direction": 120, "spread": 70, "radius": [0.2, 0.8], "size": [0.8, 1.4], "spin": [-50, 50],
             "colors": ["#1e0634", "#3a0d5c"],
             "alphaOverLifetime": [0, 0.8, 0.4, 0], "sizeOverLifetime": [0.7, 1.3], "order": 30}
    head = part("Head", "head", 41, (0.85, 1.45),
                [part("Jaw", "jaw", 40, (0.08, -0.1)), part("Eyes", "eyes", 42, (0.5, 0.17))])
    torso = part("Torso", "torso", 36, children=[
        node("Smoke", {"ParticleSystem": smoke}, position=[-0.3, 1.3]), head, arm("Left", 31, (0.55, 1.35), FAR_SIDE),
        arm("Right", 43, (0.1, 1.35))])
    return node("Body", position=[0, HIPS], children=[leg("Left", 34, FAR_SIDE), leg("Right", 37), torso])


def arm_pose(side, upper, fore, claw):
    return {f"{side}Arm": upper, f"{side}Forearm": fore, f"{side}Claw": claw}


def leg_pose(side, thigh, shin):
    return {f"{side}Thigh": thigh, f"{side}Shin": shin}


def bearing(lean, head, jaw, glare=1):
    return {"Torso": -lean, "Head": head, "Jaw": -jaw, "Eyes:scale": glare}


def running(phase):
    hips = swing(2 * phase, HIPS, 0.08, 0.8)
    pose = bearing(swing(2 * phase, 17, 3, 0.4), swing(2 * phase, 10, 4, 0.6), swing(2 * phase, 10, 6, 0.5),
                   swing(2 * phase, 1, 0.06))
    for side, offset in ("Right", 0), ("Left", 0.5):
        x, y = stride(phase + offset, 1.05, 0.42, 0.34)
        pose |= leg_pose(side, *reach((x, y - hips), THIGH, SHIN))
        pose |= arm_pose(side, swing(phase + offset, 12, 34, 0.5), swing(phase + offset, 42, 20, 0.6),
                         swing(phase + offset, 10, 16, 0.7))
    return pose | {"Body:position.y": hips}


def airborne(name, rising):
    def pose(phase):
        raised = swing(phase, 105 if rising else 130, 6)
        return (bearing(8 if rising else 20, 14, 26) | leg_pose("Right", 70 if rising else 42, -90 if rising else -40) |
                leg_pose("Left", -25 if rising else 10, -45) | arm_pose("Right", raised - 165, 50, 10)
                | arm_pose("Left", raised, 30, 10))
    return cycle(name, 0.7, pose, 4)


def throw():
    """It rears back with the orb and lets go after 0.7 seconds, its hand still so that every throw starts alike."""
    reared = bearing(-9, 14, 36, 1.7) | arm_pose("Right", -140, -10, 10)
    return posed("throw", 1.25, [
        (0, bearing(15, 10, 10) | arm_pose("Right", -20, 30, 0)),
        (0.38, bearing(-6, 16, 32, 1.5) | arm_pose("Right", -130, -20, -10)),
        (0.54, reared), (0.62, reared), (0.7, reared),
        (0.82, bearing(16, 14, 30, 1.4) | arm_pose("Right", -205, 0, -10)),
        (0.97, bearing(32, 22, 16) | arm_pose("Right", -280, 10, -20)),
        (1.25, bearing(19, 12, 10) | arm_pose("Right", -335, 35, 0))])


def swipe(side):
    return posed(f"{side.lower()}_arm", 1.2, [
        (0, bearing(15, 10, 10) | arm_pose(side, 30, 45, 10)),
        (0.42, bearing(-10, 24, 36, 1.6) | arm_pose(side, 160, 55, 30)),
        (0.58, bearing(-13, 24, 38, 1.7) | arm_pose(side, 172, 60, 40)),
        (0.74, bearing(36, 26, 22, 1.3) | arm_pose(side, 100, 5, -10)),
        (0.88, bearing(38, 28, 14) | arm_pose(side, 55, 10, -20)),
        (1.2, bearing(19, 12, 10) | arm_pose(side, 20, 40, 5))])


def animator():
    attacks = {"ThrowDarkness": "throw", "ThrowHomingDarkness": "throw", "ThrowSpears": "throw", "LeftArm": "left_arm",
               "RightArm": "right_arm"}
    clips = [cycle("run", RUN_SECONDS, running), airborne("jump", True), airborne("fall", False),
             posed("prowl", 1, [], True), throw(), swipe("Left"), swipe("Right")]
    # "Running" stays set under the other parameters, so it comes last.
    gaits = [{"when": when, "to": to, "fade": 0.2}
             for when, to in (("Jumping", "jump"), ("Falling", "fall"), ("Running", "run"))]
    blows = [{"when": when, "to": to, "fade": 0.15} for when, to in attacks.items()]
    return {"clips": clips,
            "layers": [{"initial": "run", "transitions": gaits},
                       {"initial": "prowl", "transitions": [*blows, {"to": "prowl", "atEnd": True, "fade": 0.25}]}]}


save_template("Rig", node("Rig", {"RendererGroup": {}, "Animator": animator()}, [figure()]))
