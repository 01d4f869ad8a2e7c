"""Signs that act out a touch. They keep real time, since one of them is read in slow motion."""

from _parts import part
from clips import animation, clip, swaying
from palettes import LIGHT
from templates import node, save_template, sprite

# The hand is in front of the elements, but a badge must not hide an orb.
ORDER, BADGE_ORDER = 26, 6
PRESS = 0.4


def sign(name, seconds, lift, fingertip, backdrop, tracks):
    """A hand that comes down at `PRESS` and leaves at `lift`, in front of some parts with tracks of their own."""
    pressing = [[0, 1], [PRESS - 0.15, 1], [PRESS, 0], [lift, 0], [lift + 0.2, 1]]
    touch = {"Hand:position.x": [[time, 0.22 * up] for time, up in pressing],
             "Hand:position.y": [[time, -0.26 * up] for time, up in pressing],
             "Hand:scale": [[time, 0.85 + 0.2 * up] for time, up in pressing],
             "Spot:SpriteRenderer.color.a": [[time, 1 - up] for time, up in pressing],
             "Ripple:scale": [[PRESS, 0.3, "Out"], [PRESS + 0.5, 2.2]],
             "Ripple:SpriteRenderer.color.a": [[0, 0, "Step"], [PRESS, 1], [PRESS + 0.5, 0]]}
    acting = clip("idle", seconds, touch | tracks, loop=True, ease="InOut")
    motion = animation(acting, sleepsOffScreen=True, unscaledTime=True)
    finger = node("Finger", position=fingertip, children=[
        sprite("Spot", "effects/halo", ORDER + 2, LIGHT[1], scale=1.3),
        sprite("Ripple", "effects/ripple", ORDER + 2, LIGHT[1]),
        part("Hand", "hint-hand", order=ORDER + 3, angle=20)])
    save_template(name, node(name, motion, [*backdrop, finger]))


def on_badge(*parts):
    return [part("Badge", "hint-badge", order=BADGE_ORDER, scale=1.15), *parts]


def figure(name, pose):
    return part(name, f"hint-{pose}", order=BADGE_ORDER + 1, scale=0.85)


sign("HintTeleport", 1.1, PRESS + 0.1, [0, 0], [part("Target", "hint-target", order=ORDER)],
     {"Target:scale": swaying(1.1, 1.15, 0.9)})
sign("HintBurst", 1.4, PRESS + 0.1, [0.6, -0.2],
     on_badge(figure("Sylva", "falling"), part("Bubble", "bubble", order=BADGE_ORDER + 2, position=[0, 0.2])),
     {"Bubble:scale": [[0, 0.55], [PRESS, 0.55], [PRESS + 0.15, 0.75], [1, 0.55]],
      "Bubble:SpriteRenderer.color.a": [[0, 1], [PRESS, 1], [PRESS + 0.15, 0], [1, 0], [1.15, 1]],
      "Sylva:position.y": [[0, 0.1], [PRESS, 0.1, "In"], [0.85, -0.55], [1, -0.55], [1.15, 0.1]]})
sign("HintGlide", 2, 1.7, [0.6, -0.3],
     on_badge(node("Sylva", children=[figure("Falling", "falling"), figure("Gliding", "gliding")])),
     {"Gliding:active": [[0, False], [PRESS, True], [1.7, False]],
      "Falling:active": [[0, True], [PRESS, False], [1.7, True]],
      "Sylva:position.x": [[0, -0.3], [PRESS, -0.3, "Linear"], [1.7, 0.15]],
      "Sylva:position.y": [[0, 0.1, "In"], [PRESS, -0.15, "Linear"], [1.7, -0.4]]})
