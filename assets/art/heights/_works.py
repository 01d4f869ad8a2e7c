"""What the millers of the Heights built, and the rock that they built on."""

from shapes import curl, spread, toward
from svg import straight


def cog(picture, centre, radius, tones):
    teeth = [toward(centre, tooth * 36 + turn, radius * reach)
             for tooth in range(10) for turn, reach in ((0, 0.8), (5, 1), (17, 1), (22, 0.8))]
    picture.polygon(teeth, picture.shaded(*tones[1:4]), stroke=tones[0], stroke_width=radius * 0.05)
    for angle in spread(20, 308, 5):
        picture.circle(toward(centre, angle, radius * 0.46), radius * 0.16, tones[0])
    picture.circle(centre, radius * 0.15, tones[3])


def mill(picture, rng, foot, height, shade, lit, sail, window=None):
    with picture.group(foot, scale=height):
        picture.polygon([(-0.2, -0.1), (0.2, -0.1), (0.115, 0.8), (-0.115, 0.8)], shade)
        picture.polygon([(0.11, -0.1), (0.2, -0.1), (0.115, 0.8), (0.065, 0.8)], lit)
        picture.path("M-.15 .79Q-.13 .95 0 1.02Q.13 .95 .15 .79Z", shade)
        picture.rect(-0.24, 0.27, 0.24, 0.295, shade)
        for y in (0.08, 0.42) if window else ():
            picture.path(f"M-.03 {y}v.07a.03 .03 0 0 0 .06 0v-.07Z", window)
        start = rng.uniform(15, 75)
        for quarter in range(4):
            with picture.group((0, 0.82), start + 90 * quarter):
                picture.rect(0.14, 0, 0.62, 0.13, sail)
                bars = "".join(f"M{x:.2f} 0v.13" for x in spread(0.14, 0.62, 7))
                picture.path("M0 0H.64M.14 .13H.62" + bars, stroke=shade, stroke_width=0.012)


def butte(picture, rng, x, top, bottom, half, shade, lit):
    """A weathered pillar of rock with a worn crown, so that it is not taken for a platform."""
    levels = spread(top, bottom, 19)
    sides = [[], [], []]
    for upper, lower in zip(levels, levels[1:]):
        drop = top - upper
        width = half * min(0.45 + drop * 1.1, 0.85 + 0.2 * abs(drop - 1.4))
        for side, across in zip(sides, (-1, 0.45, 1)):
            edge = x + across * width + rng.uniform(-0.09, 0.09) * half
            side += [(edge, upper), (edge + across * 0.06, lower + 0.1)]
    outline = sides[0] + sides[2][::-1]
    picture.polygon(outline, shade)
    picture.polygon(sides[1] + sides[2][::-1], lit)
    with picture.group(clip=straight(outline)):
        for y in levels[1:]:
            picture.line(curl((x - half * rng.uniform(0, 1.5), y), 0, half * 2.5, rng.uniform(-5, 5)), "#40183a18",
                         0.04)


def balloon(picture, centre, radius, tones):
    with picture.group(centre, scale=radius):
        picture.path("M-.25 -1.3L-.14 -1.7M.25 -1.3L.14 -1.7", stroke=tones[0], stroke_width=0.04)
        picture.rect(-0.17, -1.9, 0.17, -1.66, tones[0])
        for index, width in enumerate((1, 0.68, 0.26)):
            with picture.group(scale=(width, 1)):
                picture.path("M-.25 -1.3C-.5 -.8-1 -.6-1 0A1 1 0 0 0 1 0C1 -.6 .5 -.8 .25 -1.3Z", tones[index % 2])
