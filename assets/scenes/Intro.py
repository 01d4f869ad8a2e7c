"""The story before the first level, in five panels."""

from _stage import (CROWN, FANFARE, SHATTER, STANDING, Panel, archery, boss, crown, gloom, looming, rays, run,
                    save_story, shoot, somersault, spark, standing, starburst, sylva, thorns)
from palettes import DARKNESS, LIGHT
from poses import pose
from shapes import spread
from sparkle import burst, halo
from templates import node, sprite

FLOWER_X = 2.3
# Each petal's side, its order, and its angles when shut and when open.
PETALS = [(side, order, shut, wide) for side in (-1, 1)
          for order, shut, wide in ((46, -12, -64), (47, 2, -36), (67, -4, -88), (68, 10, -104))]


def flower(panel, opening=None):
    """The flower that she sleeps in, shut unless it is given a time to open."""
    petals = []
    for index, (side, order, shut, wide) in enumerate(PETALS):
        name = f"Petal{index}"
        petals.append(node(f"Stalk{index}", scale=[side, 1], children=[sprite(name, "story/petal", order, angle=shut)]))
        if opening is not None:
            start = opening + 0.12 * (index % 4)
            panel.key(f"{name}:angle", (start, shut), (start + 1.2, wide))
            panel.key(f"{name}:scale", (start, 1), (start + 1.2, 0.6 if order > 50 else 0.85))
    panel.add(node("Flower", {"RendererGroup": {}}, petals, position=[FLOWER_X, -0.05]))


def light():
    panel = Panel("Light", 5)
    panel.daylight((0, True))
    panel.camera((0, (0, 2.3), 4.2, "Out"), (5, (0, 2.7), 5))
    panel.add(crown())
    flower(panel)
    panel.caption("story_light", 0.6, 5)
    panel.sound(0.4, "checkpoint")
    return panel


def darkness():
    panel, blow = Panel("Darkness", 6.5), 3.2
    panel.daylight((0.3, True), (blow, False))
    panel.camera((0, (0, 2.7), 5), (3, (1.7, 2.7), 5), (6.5, (2, 2.5), 4.7))
    panel.add(crown(), gloom("Gloom"))
    flower(panel)
    panel.key("Flower:RendererGroup.color", (0.3, "#ffffff"), (blow, "#6660b0"))

    boss(panel,
         [(0, looming(30, -10, 4, (10, 30), (20, 30), 0.6)), (1.6, looming(14, 8, 10, (30, 50), (40, 40))),
          (2.4, looming(-10, 24, 38, (150, 55), (70, 60), 1.6)),
          (blow - 0.2, looming(-13, 24, 40, (170, 60), (80, 60), 1.7)),
          (blow, looming(26, 22, 24, (118, 5), (20, 40), 1.3)), (blow + 0.3, looming(32, 24, 14, (60, 10), (0, 40))),
          (4.9, looming(4, 26, 40, (20, 70), (70, 60), 1.6)), (6.5, looming(8, 16, 24, (15, 60), (55, 55), 1.3))], 6.6)
    panel.key("Boss:position.y", (0.2, -8.5, "Out"), (2.2, -1.1))
    panel.sound(1.7, "boss_roar_throw")

    panel.key("Crown:RendererGroup.color.a", (blow, 1, "Out"), (blow + 0.35, 0))
    panel.key("Crown:scale", (blow, 1, "Out"), (blow + 0.35, 1.2))
    panel.key("Crown:active", (0, True, "Step"), (blow + 0.35, False))
    panel.at(blow, starburst("Blow", CROWN, 14))
    panel.at(blow, node("Scattered", position=list(CROWN), children=[
        burst("Orbs", 70, sprite="elements/orb", blend="Alpha", colors=["#ffffff"], box=[6, 2], speed=[2, 8], drag=0.5,
              gravity=[0.8, 0.4], lifetime=[2, 3.3], size=[0.35, 0.8], alphaOverLifetime=[1, 1, 0]),
        burst("Leaves", 160, "flake", blend="Alpha", box=[7, 2.4], speed=[1, 6], drag=1.6, gravity=[-0.5, -1.4],
              spin=[-240, 240], lifetime=[1.5, 3.2], size=[0.14, 0.3], alphaOverLifetime=[1, 1, 0])]))
    panel.shake(blow)
    panel.sound(blow, SHATTER)
    for index, (x, size) in enumerate(((5.4, 1.5), (9.4, 1.7), (-2.6, 1), (-6, 1.4), (-10, 1.7))):
        name, start = f"Thorns{index}", blow + 0.2 + abs(x - 5) * 0.09
        panel.add(thorns(name, x))
        panel.key(f"{name}:position.y", (start, -3.5, "Out"), (start + 0.6, 0.05))
        panel.key(f"{name}:scale", (0, size))
    panel.caption("story_darkness", 1.2, 6.5)
    return panel


def waking():
    panel, touch = Panel("Waking", 7), 2
    panel.daylight((0, False))
    panel.camera((0, (1.7, 2), 3), (touch + 1, (FLOWER_X - 0.1, 0.8), 2.1), (7, (FLOWER_X, 0.7), 1.9))
    flower(panel, touch + 0.1)
    panel.key("Flower:RendererGroup.color", (touch - 0.8, "#6660b0"), (touch + 0.2, "#ffffff"))
    panel.add(spark("Spark"), halo("Pool", "#7fd8ff", [6, 4.5], 44, position=[FLOWER_X, 0.4]))
    panel.key("Spark:position.x", (0, 0.8), (0.8, 2.9), (1.5, 1.9), (touch, FLOWER_X))
    panel.key("Spark:position.y", (0, 4.2, "Linear"), (touch, 1.05))
    panel.key("Spark:active", (0, True, "Step"), (touch + 0.05, False))
    panel.key("Pool:SpriteRenderer.color.a", (touch, 0), (touch + 1, 0.6))
    panel.at(touch, starburst("Touch", (FLOWER_X, 1), 3.5))
    panel.sound(touch, "sylva_birt")

    def asleep(breath):
        return pose((128, -128), (118, -120), (48, 62), (56, 50), lean=20 + breath, head=-26, hair=62,
                    skirt=20) | {"Body:position.y": -0.36}

    eyes = [(time, {"Eye:scale.y": size}) for time, size in (
        (0, 0.1), (3.8, 0.1), (3.9, 0.1), (4.1, 1), (4.2, 1), (4.3, 0.1), (4.4, 1), (4.5, 1), (7, 1))]
    sylva(panel, [(0, asleep(0) | {"Bow:active": False}), (2.8, asleep(3)), (3.7, asleep(0)),
                  (4.3, asleep(-10) | {"Head": 4}), (4.8, standing((30, 30), (40, 30), 0.15, lean=22)),
                  (5.4, standing((-150, -20), (150, 20), lean=-8, head=18, hair=30)),
                  (5.8, standing((-140, -24), (142, 24), lean=-10, head=20, hair=40)), (6.4, standing(head=14)),
                  (7, standing(head=18, hair=54)), *eyes], FLOWER_X)
    panel.key("Sylva:RendererGroup.color.a", (touch, 0), (touch + 0.3, 1))
    panel.sound(5.2, "sylva_breath01")
    panel.caption("story_waking", 0.8, 7)
    return panel


def bow():
    panel, x, catch, release = Panel("Bow", 6), 1.7, 2.3, 4.1
    hit, hand = release + 0.25, [x + 0.24, STANDING + 0.29]
    panel.daylight((0, False))
    panel.camera((0, (x - 0.2, 1.4), 2.3), (catch, (x + 0.1, 0.75), 1.9), (catch + 0.4, (x + 0.1, 0.75), 1.9),
                 (release, (x + 2, 1), 2.5))
    panel.add(halo("Pool", "#7fd8ff90", [6, 4.5], 44, position=[x, 0.4]), thorns("Thorns", x + 3.4),
              node("Gift", children=[rays("Rays", 1.5, LIGHT[1] + "c0", 48), spark("Spark"),
                                     sprite("Bough", "heroine/bow", 78)]))
    panel.key("Gift:position", (0, [x - 0.7, 3.2], "Out"), (catch, hand))
    panel.key("Gift/Spark:scale", (0, 0.6))
    panel.key("Bough:angle", (0, 400, "Out"), (catch, 40))
    panel.key("Gift:active", (0, True, "Step"), (catch, False))
    panel.at(catch, starburst("Catch", hand, 2.6))
    panel.sound(catch, FANFARE)

    held = [(0, {"Bow:active": False}), (catch - 0.01, {"Bow:active": False}), (catch, {"Bow:active": True})]
    sylva(panel, [(0, standing(head=24, lean=-5)), (1.2, standing((-20, 30), (50, 40), head=26, lean=-6, hair=40)),
                  (catch, standing((-40, 20), (122, 6), head=16, lean=-3)),
                  (catch + 0.5, standing((-30, 30), (104, 10), 0.03, head=4)),
                  *archery(release - 0.8, release), (6, standing(far_arm=(45, 40))), *held], x)
    shoot(panel, release, (x + 0.5, 0.72), (x + 3.2, 0.5), hit - release)
    panel.key("Thorns:scale", (hit, 1, "In"), (hit + 0.25, 0))
    panel.key("Thorns:active", (0, True, "Step"), (hit + 0.25, False))
    panel.at(hit, starburst("Hit", (x + 3.3, 0.5), 5))
    panel.at(hit, burst("Shreds", 40, "flake", position=(x + 3.4, 0.4), blend="Alpha", colors=DARKNESS, box=[2.4, 0.5],
                        spin=[-300, 300]))
    panel.sound(hit, SHATTER)
    panel.caption("story_bow", 0.6, 6)
    return panel


def setting_out():
    panel, start, speed, leap, flight = Panel("Run", 5.5), 1.5, 4, 2.3, 1.1
    panel.daylight((0.2, False), (3.4, True))
    panel.camera((0, (start + 1, 1.1), 2.6, "Linear"), (3.6, (start + 3.6 * speed + 0.6, 1.7), 3.5, "Out"),
                 (5.5, (start + 3.6 * speed + 3.6, 2), 3.9))
    sylva(panel, [*run(0, leap), *somersault(panel, leap, flight, 1.6), *run(leap + flight, 5.5)], start)
    panel.key("Sylva:position.x", (0, start, "Linear"), (5.5, start + 5.5 * speed))
    panel.add(thorns("Thorns", start + (leap + flight / 2) * speed, 0.8))
    for index, time in enumerate([1.1, 1.5, *spread(leap + 0.2, leap + flight - 0.2, 3), 4, 4.4]):
        lift = 1.6 * max(0, 1 - (2 * (time - leap) / flight - 1) ** 2)
        name, place = f"Orb{index}", (start + time * speed + 0.3, STANDING + 0.2 + lift)
        panel.add(sprite(name, "elements/orb", 48, position=list(place)))
        panel.key(f"{name}:active", (0, True, "Step"), (time, False))
        panel.at(time, starburst(f"Taken{index}", place, 1.3))
        panel.sound(time, "cell_pickup")
    panel.caption("story_run", 0.6, 5.5)
    return panel


save_story("Intro", "IntroAnim", [light(), darkness(), waking(), bow(), setting_out()], active=False)
