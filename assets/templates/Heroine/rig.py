"""Sylva's figure, its clips and the states that choose among them. Her feet are 0.5 below the origin."""

from poses import FLOOR, HIPS, RUN_SECONDS, THIGH, TUCKED, falling, pose, running
from rigs import cycle, posed, swing
from templates import additive, node, save_template, sprite

ENLARGEMENT = 1.12
FAR_SIDE = "#c4e4f2"
# The bones that aim the bow point down their local x axis, seen from behind. The same turn again undoes it.
BONE_TURN = [0, 180, -90]


def part(name, picture, order, position=(0, 0), children=(), color=None, **settings):
    return sprite(name, f"heroine/{picture}", order, color, children, position=list(position), **settings)


def leg(side, order, color=None):
    return part(f"{side}Thigh", "thigh", order, color=color,
                children=[part(f"{side}Shin", "shin", order, (0, -THIGH), color=color)])


def arm(side, order, held, color=None):
    forearm = part(f"{side}Forearm", "forearm", order + 1, (0, -0.13), held, color)
    return part(f"{side}Arm", "arm", order, (0, 0.08), [forearm], color)


def aiming_bone(name, children, position):
    return node(name, euler=BONE_TURN, position=position,
                children=[node(f"{name}Upright", euler=BONE_TURN, children=children)])


def hair_trail(number, height, width, seconds, colors, wave):
    trail = {"lifetime": seconds, "widths": [width * 0.8, width, width * 0.6, 0], "colors": colors, "wind": [-0.7, 0.1],
             "wave": wave, "order": 51}
    return node(f"Hair{number}", {"TrailRenderer": trail}, position=[-0.12, height])


def figure():
    head = part("Head", "head", 61, (0, 0.135), [
        part("Eye", "eye", 62, (0.1, 0.145)),
        part("LowLock", "lock", 52, (-0.08, 0.12), scale=0.8),
        part("HighLock", "lock", 53, (-0.06, 0.24)),
        hair_trail(1, 0.24, 0.13, 0.36, ["#ffffffff", "#aef6ffe0", "#5fe0f500"], [0.06, 2.2]),
        hair_trail(2, 0.17, 0.1, 0.46, ["#c8faffff", "#62e4f5c0", "#3cc0f000"], [0.1, 1.7]),
        hair_trail(3, 0.1, 0.05, 0.3, ["#ffffffff", "#ffffffd0", "#fff4cf00"], [0.07, 2.9]),
    ])
    bow = node("Bow", {"RendererGroup": {}}, [part("Wood", "bow", 55), part("Arrow", "arrow", 63, active=False)],
               position=[0, -0.135], angle=-90)
    glider = part("Glider", "glider", 54, (0, -0.135), scale=0)
    spine = aiming_bone("Spine", [head, arm("Far", 55, [bow], FAR_SIDE), arm("Near", 64, [glider])], [0, 0.14])
    torso = part("Torso", "tunic", 59, children=[spine])
    return node("Body", position=[0, HIPS], children=[
        leg("Far", 56, FAR_SIDE), leg("Near", 58), part("Skirt", "skirt", 60, (0, 0.05)),
        aiming_bone("Pelvis", [torso], [0, 0])])


def gliding(phase):
    angles = pose((swing(phase, -4, 10), swing(phase, -34, 12, 0.2)),
                  (swing(phase, -22, 10, 0.35), swing(phase, -44, 12, 0.55)), (205, -12), (swing(phase, 62, 5), 34),
                  lean=6, head=12, hair=swing(2 * phase, -4, 6), skirt=swing(2 * phase, -18, 6))
    return angles | {"Body:angle": swing(phase, -12, 4, 0.1), "Glider:scale": 1, "Glider": swing(phase, -172, 4, 0.6)}


def floating(phase):
    angles = pose((swing(phase, 78, 8), -104), (swing(phase, 52, 8, 0.3), -98), (swing(phase, 22, 12), 50), (66, 40),
                  lean=4, head=swing(phase, 6, 5), hair=swing(phase, 22, 9, 0.2))
    return angles | {"Body:position.y": swing(phase, HIPS - 0.08, 0.03), "Body:angle": swing(phase, 8, 6, 0.25)}


def somersault(name, seconds, loop):
    start = TUCKED if loop else pose((40, -60), (-10, -50), (-70, 30), (110, 20), lean=8, hair=20)
    end = TUCKED if loop else falling(0)
    tumble = posed(name, seconds, [(0, start), (seconds * 0.2, TUCKED), (seconds * 0.68, TUCKED), (seconds, end)], loop)
    tumble["tracks"]["Body:angle"] = [[0, 0, "Linear" if loop else "Out"], [seconds, -360]]
    tumble["tracks"]["Body:position.y"] = [[0, -0.04]]
    return tumble


def jump():
    push = pose((62, -84), (-34, -14), (-72, 34), (104, 24), lean=8, head=16, hair=34, skirt=-4)
    top = pose((74, -96), (-26, -66), (-84, 18), (92, 26), lean=10, head=8, hair=2, skirt=-18)
    stretch = [(0, {"Body:scale": [0.88, 1.14]}), (0.22, {"Body:scale": [1, 1]})]
    return posed("jump", 0.8, [(0, push), (0.4, top), (0.8, falling(0)), *stretch])


def bow_shot():
    """The arrow leaves after 0.4 seconds."""
    def arms(near, far, drawn):
        return {"NearArm": near[0], "NearForearm": near[1], "FarArm": far, "FarForearm": 0, "Torso": 2, "Head": 0,
                "Arrow:position.x": -drawn}
    shown = [(0, {"Arrow:active": True}), (0.39, {"Arrow:active": True}), (0.4, {"Arrow:active": False})]
    return posed("bow_shot", 0.56, [(0, arms((70, 25), 88, -0.1)), (0.3, arms((-75, 160), 88, 0.06)),
                                   (0.39, arms((-80, 163), 88, 0.07)), (0.46, arms((-100, 70), 98, 0)), *shown])


def animator():
    steps = [[0.01, "PlayStepSound"], [RUN_SECONDS / 2 + 0.01, "PlayStepSound"]]
    blink = [(time, {"Eye:scale.y": size}) for time, size in ((2.9, 1), (2.97, 0.1), (3.06, 1))]
    # Keeping the aiming bones keyed puts them back when the aim lets go.
    level = [(0, {"Pelvis:euler": BONE_TURN, "Spine:euler": BONE_TURN})]
    clips = [cycle("run", RUN_SECONDS, running, events=steps), jump(), somersault("somersault", 0.55, False),
             somersault("tumble", 0.6, True), cycle("fall", 0.6, falling, 8), cycle("glide", 1.3, gliding, 8),
             cycle("float", 2, floating, 8), posed("at_ease", 3.2, blink + level, True), bow_shot()]
    states = [("Waiting", "float", 0), ("Running", "run", 0.08), ("Restarted", "run", 0), ("Jumping", "jump", 0.07),
              ("DoubleJumping", "somersault", 0.04), ("Falling", "fall", 0.2), ("Gliding", "glide", 0.16),
              ("BubbleIdle", "float", 0.25), ("DoubleJumpingContinous", "tumble", 0.15)]
    return {"clips": clips, "layers": [
        {"initial": "run", "transitions": [{"when": when, "to": to, "fade": fade} for when, to, fade in states]},
        {"initial": "at_ease", "transitions": [{"when": "Attack", "to": "bow_shot", "fade": 0.08},
                                               {"from": ["bow_shot"], "to": "at_ease", "atEnd": True, "fade": 0.15}]}]}


halo = node("Halo", additive("heroine/halo", 50, "#ffffff38"),
            position=[0, 0.1], scale=1.1)
# She is drawn a little larger than her body, with her feet where they were.
enlarged = node("Figure", children=[figure()], scale=ENLARGEMENT, position=[0, FLOOR * (1 - ENLARGEMENT)])
save_template("Rig", node("Rig", {"RendererGroup": {}, "Animator": animator()}, [halo, enlarged]))
