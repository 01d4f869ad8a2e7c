"""What the old builders left behind: portals, moving platforms and windmills."""

from colours import fade
from palettes import BRASS
from shapes import rounded, spread, star, toward
from svg import Picture

DEEP, DARK, MID, BRIGHT, SHINE = BRASS
STONE = ["#1a2236", "#39496a", "#8496b4"]
CLOTH = ["#d8a878", "#fff0d4"]


def portal():
    """The whirl and the runes are white, for each kind of portal to tint."""
    frame = Picture(-1.05, -1.5, 1.05, 1.5, 96)
    runes = Picture(-1.05, -1.5, 1.05, 1.5, 96)

    def on_oval(angle, outwards):
        x, y = toward((0, 0), angle, 1)
        return x * (0.68 + outwards), y * (1.12 + outwards)

    for index, angle in enumerate(spread(0, 330, 12)):
        depth = 0.32 if index % 3 == 0 else 0.22
        corners = [on_oval(angle + turn, out)
                   for turn, out in ((-13.5, 0), (0, 0), (13.5, 0), (13, 0.21), (0, depth), (-13, 0.21))]
        frame.polygon(rounded(corners, 0.03), frame.linear((-1, -1.4), (1, 1.4), *STONE), stroke="#101626",
                      stroke_width=0.025)
        runes.glow(on_oval(angle, 0.12), 0.17, "#ffffff", 0.7)
        runes.polygon(star(on_oval(angle, 0.12), 0.085 if index % 3 == 0 else 0.055, 0.03, 4), "#ffffff")
    runes.ellipse((0, 0), 0.68, 1.12, "none", stroke="#ffffff", stroke_width=0.05)
    frame.save("portal-frame")
    runes.save("portal-runes")

    whirl = Picture(-1, -1, 1, 1)
    whirl.circle((0, 0), 0.99, whirl.radial((0, 0), 1, "#ffffff", "#d0d0d0", "#808080", "#e0e0e0"))
    for start in spread(0, 288, 5):
        arm = [(start + 210 * share, share * 0.98, 20 * share * (1.15 - share) / 0.33) for share in spread(0, 1, 14)]
        sides = [[toward((0, 0), angle + side * width, radius) for angle, radius, width in arm] for side in (-1, 1)]
        whirl.polygon(sides[0] + sides[1][::-1], whirl.radial((0, 0), 1, "#ffffff", "#ffffffc0", "#ffffff40"))
    whirl.save("portal-whirl")

    arrow = Picture(-0.45, -0.45, 0.45, 0.45, 128)
    for colour, width in ("#301008b0", 0.17), ("#ffffff", 0.1):
        arrow.path("M-0.2 -0.2L0.08 -0.2A0.19 0.19 0 0 1 0.08 0.18L-0.24 0.18M-0.1 0.33L-0.27 0.18L-0.1 0.03",
                   stroke=colour, stroke_width=width)
    arrow.save("portal-turn")


def beam(picture, left, right, top, depth):
    """Riveted brass, with a bright edge where she runs."""
    picture.polygon(rounded([(left, top), (right, top), (right, top - depth), (left, top - depth)], 0.07),
                    picture.vertical(top - depth, top, DARK, MID, BRIGHT), stroke=DEEP, stroke_width=0.03)
    picture.line([(left + 0.07, top - 0.02), (right - 0.07, top - 0.02)], SHINE, 0.05)
    for x in spread(left + 0.18, right - 0.18, round((right - left) * 2.2)):
        picture.circle((x, top - depth * 0.56), 0.035, SHINE, stroke=DARK, stroke_width=0.018)


def cog():
    picture = Picture(-0.56, -0.56, 0.56, 0.56, 128)
    teeth = [toward((0, 0), angle + turn, radius) for angle in spread(0, 330, 12)
             for turn, radius in ((-10, 0.42), (-6, 0.52), (6, 0.52), (10, 0.42))]
    picture.polygon(teeth, picture.radial((0, 0), 0.52, DARK, MID, BRIGHT), stroke=DEEP, stroke_width=0.03)
    picture.circle((0, 0), 0.32, DEEP)
    for angle in spread(0, 300, 6):
        picture.line([(0, 0), toward((0, 0), angle, 0.32)], MID, 0.07)
    picture.circle((0, 0), 0.15, picture.radial((0, 0), 0.15, "#ffffff", "#7df0e0", "#1c9c9c"), stroke=BRIGHT,
                   stroke_width=0.045)
    picture.save("cog")


def platform():
    picture = Picture(-2.1, -0.85, 2.1, 0.1)
    for side in -1, 1:
        brace = [(side * 1.8, -0.25), (side * 1.1, -0.42), (side * 0.3, -0.7)]
        for colour, width in (DEEP, 0.13), (MID, 0.07):
            picture.line(brace, colour, width)
            picture.line([(side * 0.6, -0.25), (side * 1.1, -0.42)], colour, width * 0.8)
    beam(picture, -2, 2, 0, 0.28)
    picture.save("deck")

    stud = Picture(-0.1, -0.1, 0.1, 0.1)
    stud.polygon(star((0, 0), 0.08, 0.055, 2), "#7df0e0", stroke=STONE[0], stroke_width=0.022)
    stud.save("stud")


def sail(name, length, width):
    """Lies along +x from the hub. The spar is what she runs on; the cloth hangs below it."""
    picture = Picture(-0.1, -width - 0.2, length + 0.1, 0.2)
    start, end = 0.62, length - 0.06
    hem = [(x, -width * (0.62 + 0.38 * (x - start) / (end - start))) for x in spread(start, end, 6)]
    picture.polygon([(start, 0), *hem, (end, 0)], picture.vertical(-width, 0, CLOTH[1], CLOTH[0]), stroke=DARK,
                    stroke_width=0.04)
    picture.polygon([(hem[-2][0], 0), *hem[-2:], (end, 0)], "#d8483cd8")
    for x, y in hem:
        picture.line([(x, 0), (x, y - 0.05)], DARK, 0.035)
    picture.line([(start, hem[0][1] * 0.58), (end, hem[-1][1] * 0.58)], fade(DARK, 0.7), 0.025)
    beam(picture, 0, length, 0.12, 0.24)
    picture.save(name)


def tower():
    """Stands behind the path, and sinks into the haze."""
    picture = Picture(-1.5, -11, 1.5, 1.3, 56)
    levels = [(y, 0.36 - y * 0.085) for y in spread(-0.6, -11, 9)]
    with picture.dissolved(-11, -7):
        for (top, narrow), (bottom, wide) in zip(levels, levels[1:]):
            picture.line([(-wide, bottom), (wide, bottom)], "#54323a", 0.1)
            for side in -1, 1:
                picture.line([(side * narrow, top), (-side * wide, bottom)], "#54323a", 0.07)
        for side, colour in (-1, "#54323a"), (1, "#7a4a44"):
            picture.line([(side * half, y) for y, half in levels], colour, 0.17)
    picture.polygon(rounded([(-0.62, -0.8), (0.62, -0.8), (0.55, 0.4), (-0.55, 0.4)], 0.08),
                    picture.linear((-0.6, 0), (0.6, 0), "#4a2c36", "#84524a"))
    picture.blob([(-0.78, 0.35), (-0.78, 0.35), (-0.36, 0.72), (0, 1.15), (0, 1.15), (0.36, 0.72), (0.78, 0.35),
                  (0.78, 0.35)],
                 picture.linear((-0.7, 0), (0.7, 0), "#22505c", "#4c9c94"))
    picture.save("mill-tower")


portal()
cog()
platform()
sail("sail", 2.6, 0.7)
sail("sail-long", 3, 0.55)
tower()
