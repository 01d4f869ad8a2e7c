"""The ending, in one long panel: she brings the light home, the tree blooms and the darkness burns away."""

from _stage import (CROWN, FANFARE, SHATTER, Panel, archery, boss, crown, looming, on_canvas, run, save_story, shoot,
                    somersault, standing, starburst, sylva, thorns)
from palettes import DARKNESS
from shapes import toward
from sparkle import burst, halo, particles
from templates import node, sprite

ARRIVAL, RELEASE, BLOOM, CHEER, TITLE, END = 1.9, 3.9, 6.2, 9.4, 12, 20
SYLVA_X, BOSS_X = -2.8, 6.8
ORBS = 26  # one for each level

panel = Panel("Ending", END)


def arrive_and_rejoice():
    def cheering(sway):
        return standing((-150 + sway, -15), (125 + sway, 10), lean=-6, head=16, hair=34 + sway)

    resting = [(time, standing(far_arm=(34, 30), crouch=0.008 * (time % 2), head=12, hair=40 + 12 * (time % 2)))
               for time in range(TITLE, END + 1)]
    sylva(panel, [*run(0, ARRIVAL - 0.15), (ARRIVAL + 0.1, standing((-50, 30), (70, 30), 0.08, lean=-8, hair=0)),
                  (ARRIVAL + 0.7, standing(far_arm=(40, 30), head=16)), *archery(RELEASE - 0.9, RELEASE, 48),
                  (BLOOM - 0.4, standing(far_arm=(34, 30), head=22)),
                  (BLOOM + 0.3, standing((-40, 30), (70, 60), 0.05, lean=-12, head=18, hair=-5)),
                  (CHEER - 0.6, standing(far_arm=(34, 30), head=20)),
                  (CHEER - 0.1, standing((-60, 20), (20, 30), 0.13, lean=18)),
                  *somersault(panel, CHEER, 1, 1.4), (CHEER + 1.1, standing(crouch=0.12, lean=14, hair=10)),
                  (CHEER + 1.5, cheering(0)), (CHEER + 1.9, cheering(12)), *resting], SYLVA_X)
    panel.key("Sylva:position.x", (0, SYLVA_X - 6.2, "Linear"), (ARRIVAL - 0.2, SYLVA_X - 0.4, "Out"),
              (ARRIVAL + 0.1, SYLVA_X))
    shoot(panel, RELEASE, (SYLVA_X + 0.3, 0.9), CROWN, 0.45)


def bring_the_light_home():
    hit = RELEASE + 0.45
    panel.at(hit, starburst("Hit", CROWN, 5))
    panel.sound(hit, "checkpoint")
    panel.add(halo("Heart", "#ffd36a", 0, 74, position=list(CROWN)), crown())
    panel.key("Heart:scale", (hit, 0, "In"), (BLOOM, 9), (BLOOM + 0.6, 0))
    for index in range(ORBS):
        name, end = f"Orb{index}", BLOOM - 0.9 * (1 - index / ORBS)
        x, y = toward(CROWN, index * 137.5, 14)
        panel.add(sprite(name, "elements/orb", 73))
        panel.key(f"{name}:position.x", (end - 1.5, x, "Out"), (end, CROWN[0]))
        panel.key(f"{name}:position.y", (end - 1.5, abs(y) * 0.85, "In"), (end, CROWN[1]))
        panel.key(f"{name}:active", (0, False, "Step"), (end - 1.5, True, "Step"), (end, False))
        if index % 5 == 0:
            panel.sound(end - 0.3, "cell_pickup")

    panel.key("Crown:active", (0, False, "Step"), (BLOOM, True))
    panel.key("Crown:scale", (BLOOM, 0.2, "Back"), (BLOOM + 1, 1))
    panel.at(BLOOM, starburst("Bloom", CROWN, 15))
    panel.shake(BLOOM)
    panel.sound(BLOOM, "end_gate_effect")
    panel.daylight((BLOOM, False), (BLOOM + 2.6, True))


def burn_the_darkness():
    def burn(name, time, place, box, count):
        panel.key(f"{name}:active", (0, True, "Step"), (time, False))
        panel.at(time - 0.3, burst(f"{name}Ash", count, "flake", position=place, blend="Alpha", colors=DARKNESS,
                                   box=box, speed=[0.5, 3], drag=1, gravity=[1.5, 1.5], spin=[-300, 300],
                                   lifetime=[0.8, 2], sizeOverLifetime=[1.3, 0]))

    boss(panel, [(0, looming(14, 6, 8, (20, 50), (40, 40))), (ARRIVAL, looming(20, 6, 12, (30, 50), (50, 40))),
                 (RELEASE - 0.8, looming(-6, 24, 38, (70, 70), (110, 50), 1.6)),
                 (RELEASE + 0.4, looming(14, 14, 20, (40, 60), (60, 50), 1.3)),
                 (BLOOM - 0.3, looming(-8, 6, 10, (90, 90), (80, 80), 0.8)),
                 (BLOOM + 0.4, looming(-28, 30, 42, (130, 80), (150, 50), 1.8)),
                 (BLOOM + 1.3, looming(-36, 34, 42, (140, 70), (165, 40), 0.4))], BOSS_X)
    panel.sound(RELEASE - 1.3, "boss_roar_homing")
    panel.key("Boss:RendererGroup.color.a", (BLOOM + 0.6, 1), (BLOOM + 1.3, 0))
    burn("Boss", BLOOM + 1.3, (BOSS_X + 0.5, 2.8), [4, 5.5], 320)
    panel.sound(BLOOM + 1, SHATTER)
    for index, (x, size) in enumerate(((2.2, 1), (5.6, 1.5), (9.6, 1.7))):
        name, time = f"Thorns{index}", BLOOM + 0.3 + x * 0.1
        panel.add(thorns(name, x))
        panel.key(f"{name}:scale", (time - 0.3, size, "In"), (time, 0))
        burn(name, time, (x, 0.5), [3 * size, 0.8], 40)


def raise_saplings():
    """Young trees of light spring up to either side as the camera draws back."""
    for index, (x, size) in enumerate(((6.4, 0.9), (-6.5, 0.8), (11.4, 1.1), (-11.6, 1.05), (15.6, 0.85),
                                       (-15.4, 0.9))):
        name, time = f"Sapling{index}", TITLE + 0.5 + 0.3 * index
        panel.at(time, node(name, position=[x, 0], children=[
            sprite("Stem", "elements/light-tree", -19), sprite("Leaves", "elements/light-crown", -18, position=[0, 2]),
            starburst("Spring", (0, 2), 4)]))
        panel.key(f"{name}:scale", (time, 0.2, "Back"), (time + 0.7, size))
    panel.sound(TITLE + 0.5, "checkpoint")
    panel.at(CHEER, particles("Rising", "twinkle", box=[34, 0.5], rate=26, speed=[0.6, 1.6], spread=24, lifetime=[3, 6],
                              size=[0.2, 0.5], wander=[0.3, 0.3], alphaOverLifetime=[0, 1, 1, 0]))


def sign_off():
    panel.overlay.append(on_canvas("Title",
                                   {"Image": {"sprite": "title/logo", "color": "#ffffff00", "preserveAspect": True}},
                                   position=(0, -122), anchor=[0.5, 1], size=[460, 236]))
    panel.key("Title:Image.color.a", (TITLE + 1.2, 0), (TITLE + 2.6, 1))
    panel.key("Title:scale", (TITLE + 1.2, 0.92, "Out"), (TITLE + 4, 1))
    panel.sound(TITLE + 1.4, FANFARE)
    panel.caption("story_thanks", TITLE + 2, END)


panel.camera((0, (SYLVA_X - 3.6, 1.1), 2.6), (ARRIVAL + 0.3, (SYLVA_X + 0.8, 1.3), 2.9),
             (RELEASE + 0.3, (1.9, 2.4), 4.6), (BLOOM + 1.6, (1.6, 2.7), 5), (CHEER, (-1.8, 1.7), 3.4),
             (TITLE - 0.6, (-1.8, 1.7), 3.3), (TITLE + 3, (0, 4.6), 7.3), (END, (0, 4.7), 7.4))
arrive_and_rejoice()
bring_the_light_home()
burn_the_darkness()
raise_saplings()
panel.caption("story_return", 0.8, BLOOM - 0.2)
panel.caption("story_dawn", BLOOM + 1.4, TITLE)
sign_off()
save_story("Outro", "OutroAnim", [panel])
