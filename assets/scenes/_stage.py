"""The stage of the intro and the ending: a glade with its ground at y 0 and the great tree at x 0.

A panel is one shot. What matters in it stays within the 4:3 middle of the view; the glade itself has no ends.
"""

from clips import animation, clip, swaying, turning
from palettes import DARKNESS, LIGHT, PALETTES
from poses import FLOOR, HIPS, RUN_SECONDS, SHIN, THIGH, TUCKED, falling, pose, running
from rigs import posed, reach
from sparkle import burst, flash, halo, particles
from templates import additive, node, save_template, sprite

BLACKOUT = "#030a1a"
CROWN = 0, 4
# Her origin when she stands on the ground.
STANDING = -FLOOR
BOSS_SCALE = 2
# What the night does to the colours of each thing that it falls on.
NIGHT_TINTS = {"Far:Parallax": "#4a2f78", "Mid:Parallax": "#382868", "Near:Parallax": "#261c54",
               "Bank:Parallax": "#5a5cb0", "Plants:RendererGroup": "#484494", "Tree:SpriteRenderer": "#6a62ac"}
NIGHT_SKY = ["#07041c", "#1a0c3c", "#5a2478", "#4a2a70", "#1c1848"]
PLANTS = [("Tree2", -8.6), ("Bush1", -6.6), ("Plant1", -5.2), ("Rock2", -3.9), ("Plant4", -2.3), ("Plant2", -1.5),
          ("Plant1", 5.3), ("Plant4", 6.6), ("Bush2", 7.8), ("Tree3", 9.6), ("Plant2", 11.5), ("Rock1", 15.4),
          ("Plant1", 17.6), ("Tree2", 26.5), ("Bush1", 23), ("Plant3", 25), ("Rock1", 27.5)]
SOUNDS = "Assets/Resources/SFX/{}.wav"
FANFARE = "Assets/Audio/SFX/new_ability.wav"
SHATTER = "darkness_explode"


def looping(seconds, tracks):
    return animation(clip("idle", seconds, tracks, loop=True))


def on_canvas(name, components, children=(), position=(0, 0), **rectangle):
    return node(name, {"RectTransform": rectangle, **components}, children, position=list(position))


def label(name, key, height, color, position, align="Center", **rectangle):
    text = {"size": height, "minSize": 16, "color": color, "align": align, "shadow": "#030a1ac0"}
    return on_canvas(name, {"Text": text, "LanguageText": {"key": key}}, position=position, **rectangle)


def sound_player(names, **settings):
    return {"AudioManagerPlayer": {"Play2D": True, "Sounds": [{"Name": name} for name in names], **settings}}


class Panel:
    """Collects the objects of a shot, and the keys of the one clip that moves them."""

    def __init__(self, name, seconds):
        self.name, self.seconds = name, seconds
        self.objects, self.overlay, self.tracks, self.cues, self.events = [], [], {}, [], []
        self._glade()

    def add(self, *objects):
        self.objects += objects

    def key(self, track, *keys):
        """Each key is a time, a value and perhaps an ease."""
        self.tracks.setdefault(track, []).extend(map(list, keys))

    def at(self, time, effect):
        """Adds an object that appears at that time."""
        self.add({**effect, "active": False})
        self.key(f"{effect['name']}:active", (0, False, "Step"), (time, True))

    def sound(self, time, name):
        self.cues.append((time, name if name in (FANFARE, SHATTER) else SOUNDS.format(name)))

    def camera(self, *keys):
        """Each key is a time, the point looked at, half the height of the view and perhaps an ease."""
        for time, (x, y), size, *ease in keys:
            self.key("Dolly:position", (time, [x, y, 0], *ease))
            self.key("Lens:Camera.orthographicSize", (time, size, *ease))

    def shake(self, time):
        self.key("Lens:position.y",
                 *((time + step * 0.06, 0.14 * (-0.72) ** step if 0 < step < 10 else 0) for step in range(11)))

    def daylight(self, *keys):
        """One key, or the two of a change. Each is a time, and whether it is day."""
        for time, is_day in keys:
            self.key("Night:Sky.color.a", (time, 0 if is_day else 1))
            for target, tint in NIGHT_TINTS.items():
                self.key(f"{target}.color", (time, "#ffffff" if is_day else tint))
        # A sky that nobody sees still costs a screen of fill.
        (start, was_day), (end, is_day) = keys[0], keys[-1]
        for sky, by_day in ("Sky", True), ("Night", False):
            changing = [(start, True, "Step"), (end, is_day == by_day)] if was_day != is_day else []
            self.key(f"{sky}:active", (0, was_day == by_day, "Step"), *changing)

    def caption(self, key, start, end):
        self.overlay.append(label(key, key, 36, LIGHT[2] + "00", (0, 72), anchor=[0.5, 0], size=[980, 56]))
        self.key(f"{key}:Text.color.a", (start, 0), (start + 0.7, 1), (end - 0.5, 1), (end, 0))

    def _glade(self):
        bank = {"sprite": "story/bank", "follow": [0, 0], "maxShift": 1000, "below": PALETTES["meadow"].rock[0],
                "order": 45}
        hidden = {"active": False}
        self.add(node("Dolly", children=[node("Lens", {"Camera": {}}, position=[0, 0, -9])]),
                 {"template": "Regions/Meadow/Backdrop", "position": [-1.5, 2.6],
                  "overrides": {"Front1": hidden, "Front2": hidden}},
                 node("Night", {"Sky": {"gradient": NIGHT_SKY, "blend": "Alpha", "order": -99}}),
                 node("Bank", {"Parallax": bank}),
                 node("Plants", {"RendererGroup": {}},
                      [{"template": f"Regions/Meadow/{plant}", "position": [x, 0], "static": False}
                       for plant, x in PLANTS]),
                 sprite("Tree", "story/tree", -10))

    def build(self, **settings):
        end = self.seconds
        self.key("Veil:Image.color.a", (0, 1), (0.5, 0), (end - 0.45, 0), (end, 1))
        self.key("Hint:Text.color.a", (1, 0), (2, 0.5))
        hint = label("Hint", "story_continue", 20, "#e4f4ff00", (-28, 12), "Right", anchor=[1, 0], pivot=[1, 0],
                     size=[300, 32])
        screen = {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1366, 768], "matchWidthOrHeight": 1}}
        veil = on_canvas("Veil", {"Image": {"color": BLACKOUT}}, stretch=[1, 1])
        cues = clip("cues", end, {}, events=[[time, "Play", str(index)] for index, (time, _) in enumerate(self.cues)])
        show = clip("show", end, self.tracks, ease="InOut", events=self.events)
        return node(self.name, animation(show, playAutomatically=False), [
            *self.objects, on_canvas("Screen", screen, [*self.overlay, veil, hint]),
            node("Sounds", sound_player(name for _, name in self.cues) | animation(cues))], **settings)


def save_story(name, controller, panels, **settings):
    """Writes the scene. Its music fades as the last panel ends."""
    panels[-1].events.append([panels[-1].seconds - 1, "Stop", "0"])
    music = sound_player(["Assets/Resources/Music/main_menu.wav"], FadeDuration=1)
    # Not at once: a sound that starts before this scene is the active one ends with the loading cover.
    music |= animation(clip("music", 1, {}, events=[[0.4, "Play", "0"]]))
    camera = node("Camera", {"Camera": {"backgroundColor": BLACKOUT}, "AudioListener": {}}, position=[0, 0, -9])
    story = node(name, {f"{name}Controller": {controller: [panel.name for panel in panels]}} | music,
                 [panel.build(**settings) for panel in panels])
    save_template(name, {"objects": [camera, story]})


# Props


def rays(name, size, color, order):
    return node(name, additive("story/rays", order, color) | looping(70, {"angle": turning(70, -360)}), scale=size)


def crown():
    """All that the great tree wears while it has its light."""
    leaves = particles("Leaves", "flake", order=46, blend="Alpha", rate=7, box=[7, 1], lifetime=[3, 4.5], prewarm=True,
                       speed=[0, 0.2], gravity=[-0.08, -0.3], wander=[0.3, 0.5], spin=[-140, 140], size=[0.12, 0.22],
                       alphaOverLifetime=[0, 1, 1, 0])
    glints = particles("Glints", "twinkle", (0, 0.6), rate=14, box=[7.5, 2.6], speed=[0, 0.2], lifetime=[0.8, 1.6],
                       size=[0.2, 0.5], prewarm=True, alphaOverLifetime=[0, 1, 0])
    foliage = node("Foliage", {"SpriteRenderer": {"sprite": "story/crown", "order": -9}}
                   | looping(5, {"angle": swaying(5, -0.5, 0.5)}))
    return node("Crown", {"RendererGroup": {}}, [rays("Rays", 7, LIGHT[1] + "70", -42),
                                                 halo("Shine", LIGHT[0] + "b0", 9, -41), foliage, leaves, glints],
                position=list(CROWN))


def starburst(name, place, size):
    return node(name, position=list(place), children=[
        flash("Flash", "halo", LIGHT[2], size, 0.8), flash("Ripple", "ripple", LIGHT[1] + "70", size, 0.9),
        burst("Stars", round(12 + 5 * size), "twinkle", speed=[0.2 * size, 0.9 * size], drag=2, lifetime=[0.7, 1.6],
              size=[0.12, 0.2 + 0.03 * size])])


def spark(name):
    """A light that leaves a trail of glitter."""
    return node(name,
                children=[halo("Glow", LIGHT[1], 1.6, 76), sprite("Core", "effects/twinkle", 77, scale=0.5),
                          particles("Glitter", "twinkle", space="World", rate=22, speed=[0, 0.25], lifetime=[0.6, 1.2],
                                    size=[0.06, 0.18], alphaOverLifetime=[1, 0])])


def thorns(name, x, size=1):
    return {"template": "Level/DarknessWide", "name": name, "position": [x, 0.05], "scale": size}


def gloom(name):
    """Smoke that rolls in over the sky from the right."""
    return node(name, {"ParticleSystem": {
        "sprite": "boss/smoke", "box": [8, 9], "rate": 3, "lifetime": [3, 4], "speed": [0.6, 1.6], "direction": 170,
        "spread": 30, "size": [2.5, 4.5], "spin": [-20, 20], "colors": DARKNESS[:2],
        "alphaOverLifetime": [0, 0.6, 0.5, 0], "order": -45}},
        position=[8, 4])


# Actors


def _acting(template, name, seconds, poses, **settings):
    """A rig that plays these poses in the place of its own clips."""
    return {"template": template, "name": name, **settings,
            "components": {"Animator": {"enabled": False}} | animation(posed("act", seconds, poses))}


def sylva(panel, poses, x):
    panel.add(_acting("Heroine/Rig", "Sylva", panel.seconds, poses, position=[x, STANDING]))


def boss(panel, poses, x):
    panel.add(_acting("Boss/Rig", "Boss", panel.seconds, poses, position=[x, -1.4], scale=[-BOSS_SCALE, BOSS_SCALE]))


def looming(lean, head, jaw, right, left, glare=1):
    """A pose of the boss. Each arm is the angles of its upper and lower half."""
    return {"Torso": -lean, "Head": head, "Jaw": -jaw, "Eyes:scale": glare, "RightArm": right[0],
            "RightForearm": right[1], "LeftArm": left[0], "LeftForearm": left[1]}


def standing(near_arm=(-14, 16), far_arm=(16, 22), crouch=0.0, hair=48, **bearing):
    """A pose of Sylva's with both feet on the ground."""
    hips = HIPS + 0.012 - crouch
    legs = (reach((x, FLOOR - hips), THIGH, SHIN) for x in (-0.07, 0.08))
    return pose(*legs, near_arm, far_arm, hair=hair, **bearing) | {"Body:position.y": hips}


def run(start, end):
    """The keys of her run between two times."""
    step = RUN_SECONDS / 12
    return [(start + index * step, running(index / 12)) for index in range(int((end - start) / step) + 1)]


def somersault(panel, start, seconds, height):
    """Throws her into the air, and returns the keys of her turn."""
    end = start + seconds
    panel.key("Sylva:position.y", (start, STANDING, "Out"), (start + seconds / 2, STANDING + height, "In"),
              (end, STANDING))
    panel.key("Sylva:angle", (start + 0.1, 0), (end - 0.1, -360))
    panel.sound(start, "sylva_jump")
    return [(start + seconds * share, shape) for share, shape in ((0.25, TUCKED), (0.6, TUCKED), (0.88, falling(0)))]


def archery(start, release, aim=0):
    """The keys with which she draws her bow and lets go. `aim` is in degrees above the level."""
    def arms(near, drawn):
        return standing((near[0] + aim / 2, near[1]), (90 + aim / 2, 0), 0.03, lean=-aim / 2, head=aim / 4,
                        hair=30) | {"Arrow:position.x": -drawn}

    shown = [(time, {"Arrow:active": is_shown})
             for time, is_shown in ((0, False), (start, True), (release - 0.01, True), (release, False))]
    return [(start, arms((70, 25), -0.1)), (release - 0.25, arms((-75, 160), 0.06)), (release, arms((-80, 163), 0.07)),
            (release + 0.12, arms((-100, 70), 0)), (release + 0.6, arms((-70, 40), 0)), *shown]


def shoot(panel, time, start, end, seconds):
    panel.at(time, spark("Shot"))
    panel.key("Shot:position", (time, list(start), "Linear"), (time + seconds, list(end)))
    panel.key("Shot:scale", (time + seconds, 1), (time + seconds + 0.1, 0))
    panel.key("Shot/Glitter:ParticleSystem.rate", (0, 120, "Step"), (time + seconds, 0))
    panel.sound(time, "sylva_shot")
