"""What backdrops are made of. A backdrop is drawn for a view of 17.8 x 10 units with the origin in its middle."""

import math
from contextlib import contextmanager
from random import Random

from colours import fade, mix, ramp
from shapes import curl, heading, lerp, lump, moved, scatter, spread, toward, wave
from svg import Picture

# The width after which each layer repeats. Each is as sharp as one row of an atlas page allows.
PERIODS = {"far": 40, "mid": 34, "near": 30}
LAYER_TEXELS = 2040


@contextmanager
def sky(name, colours, mist, horizon, shade=None):
    """An opaque sky: `colours` rise from the horizon, and below it lies mist.

    `shade` dims its left side, where Sylva runs and must stand out.
    """
    picture = Picture(-9, -5.125, 9, 5.125, 56)
    picture.cover(picture.vertical(horizon, 5.4, *colours))
    picture.cover(picture.vertical(horizon, -5.2, fade(mist[0], 0), (0.3, mist[0]), mist[1]))
    if shade:
        picture.cover(picture.linear((-9, 0), (3, 0), fade(shade, 0.6), fade(shade, 0.3), fade(shade, 0.08),
                                     fade(shade, 0)))
    yield picture
    picture.save(name)


@contextmanager
def layer(name, bottom, top, haze=None, melt=1.6, suffix="", light=None):
    """A layer that tiles sideways and melts into the mist at its foot.

    `haze` is two heights and gradient stops; `light(picture)` draws what the haze does not dim.
    """
    period = PERIODS[name]
    picture = Picture(0, bottom, period, top, LAYER_TEXELS // period)
    with picture.dissolved(bottom, bottom + melt):
        if haze:
            with picture.hazed(picture.vertical(*haze)), picture.wrapped():
                yield picture
        else:
            with picture.wrapped():
                yield picture
        if light:
            with picture.wrapped():
                light(picture)
    picture.save(name + suffix)


def stars(picture, rng, count, lowest, colour="#ffffff"):
    for _ in range(count):
        share = rng.random() ** 0.6
        place, size = (rng.uniform(-9, 9), lowest + (5.1 - lowest) * share), rng.random() ** 4
        picture.circle(place, 0.011 + 0.016 * size, colour, opacity=share * rng.uniform(0.35, 0.9))
        if size > 0.6:
            picture.glow(place, 0.16, colour, 0.35 * share)


def sun(picture, centre, radius, core, halo, reach=9):
    picture.glow(centre, reach, halo, 0.6, 0.62)
    picture.glow(centre, radius * 4, core, 0.75)
    picture.circle(centre, radius, picture.radial(centre, radius, core, (0.93, core), fade(core, 0)))


def rays(picture, rng, source, angles, length, colour, strength):
    """Soft shafts of light that spread from a point."""
    paint = picture.radial(source, length, colour, (0.45, fade(colour, 0.5)), fade(colour, 0))
    for angle in angles:
        half = rng.uniform(1.2, 3.6)
        for widening in (0.5, 0.75, 1, 1.25):
            corners = [toward(source, angle + side * half * widening, length) for side in (-1, 1)]
            picture.polygon([source, *corners], paint, fill_opacity=strength / 4)


def wisp(picture, rng, centre, width, lit, shade):
    """A long thin cloud, lit from below."""
    for _ in range(6):
        half = width * rng.uniform(0.18, 0.42)
        x, y = centre[0] + rng.uniform(-0.3, 0.3) * width, centre[1] + rng.uniform(-0.05, 0.05) * width
        rise = half * rng.uniform(0.07, 0.14)
        picture.blob([(x - half, y), (x - half, y), (x - half * 0.4, y + rise * 0.7), (x + half * 0.1, y + rise),
                      (x + half, y), (x + half, y), (x, y - rise * 0.35)], picture.shaded(lit, shade))


def cumulus(picture, rng, foot, width, height, tones):
    """A heaped cloud in rows of billows. `tones` are its base, its body and its sunlit rim."""
    for row in (1, 0.66, 0.33):
        span = width / 2 * (1.12 - row * 0.8)
        billows = []
        for x in scatter(rng, -span, span, round(span * 7 / height ** 0.6) + 2):
            radius = height * rng.uniform(0.1, 0.3) * (1 - 0.55 * abs(x) / (width / 2))
            billows.append(((foot[0] + x, foot[1] + height * row * (1 - (x / span) ** 2 * 0.75) - radius), radius))
        top = foot[1] + height * row
        for shade in spread(0, 1, 6):
            body = picture.vertical(foot[1] - height * 0.05, top, tones[0],
                                    mix(tones[2], tones[1], lerp(0.6 * (1 - row), 1, shade)))
            for (x, y), radius in billows:
                picture.ellipse((x - shade * radius * 0.18, y - shade * radius * 0.3),
                                radius * 1.25 * (1 - shade * 0.12), radius * (1 - shade * 0.12), body)
        picture.polygon([(foot[0] - span, foot[1] - height * 0.2), *(centre for centre, _ in billows),
                         (foot[0] + span, foot[1] - height * 0.2)], body)


def hills(picture, rng, level, harmonics, paint, rim=None):
    """A rolling ridge across a layer. Returns its height as a function of x."""
    noise = wave(rng, picture.right, *harmonics)
    crest = [(x, level + noise(x)) for x in spread(-0.2, picture.right + 0.2, 240)]
    for fill, drop in ((rim, 0), (paint, 0.05)):
        if fill:
            picture.polygon([*moved(crest, 0, -drop), (crest[-1][0], picture.bottom), (-0.2, picture.bottom)], fill)
    return lambda x: level + noise(x) - 0.05


def mountain(picture, rng, peak, foot, half, shade, lit):
    """A jagged peak whose right flank catches the light."""

    def flank(reach, roughness):
        return [(peak[0] + reach * share ** 1.25 + rng.uniform(-1, 1) * roughness * min(1, share * 4),
                 peak[1] + (foot - peak[1]) * share + rng.uniform(-0.05, 0.05)) for share in spread(0.07, 1, 11)]

    right = flank(half, half * 0.035)
    picture.polygon([*reversed(flank(-half, half * 0.035)), peak, *right], shade)
    picture.polygon([*reversed(flank(half * 0.12, half * 0.075)), peak, *right], lit)


def sky_isle(picture, rng, centre, half, rock, top):
    """A far floating island."""
    x, y = centre
    spikes = [(x + half * side, y - half * (1.05 - abs(side)) * (rng.uniform(0.9, 1.3) if index % 2 else 0.65))
              for index, side in enumerate(spread(0.9, -0.9, 11))]
    picture.polygon([(x - half, y), (x + half, y), *spikes], rock)
    picture.blob(lump(rng, centre, half * 1.03, half * 0.09, 0.04), top)


def sprigs(picture, rng, foot, height, tones):
    """Stalks of round leaves."""
    for index, side in enumerate((0.1, -0.5, 0.6, -1, 1)):
        stalk = curl((foot[0] + side * 0.5, foot[1]), 90 - side * 22, height * (0.9 - abs(side) * 0.17),
                     -side * 50 - 12, 7)
        tone = ramp(tones, index / 4)
        picture.line(stalk, tone, 0.05)
        for step, place in enumerate(stalk[1:]):
            turn = 0 if place == stalk[-1] else rng.uniform(45, 65) * (-1) ** step
            with picture.group(place, heading(stalk[step], place) + turn, 1 - step * 0.06):
                picture.ellipse((0.33, 0), 0.33, 0.19, tone)


def foreground(colour, accent, *plants):
    """Saves front1, front2...: plants, out of focus, that sweep along the bottom of the view.

    Each is drawn by `plant(picture, rng, foot, height, tones)`. None is black, lest it be taken for darkness.
    """
    for index, plant in enumerate(plants, 1):
        picture = Picture(-3.4, 0, 3.4, 3.6, 40)
        with picture.group(blur=0.02):
            plant(picture, Random(index), (0, -0.15), 2.9, [mix(colour, accent, 0.2), mix(colour, accent, 0.1), colour])
        picture.save(f"front{index}")


def mote():
    """Saves the speck that drifts through a region's air."""
    picture = Picture(-0.5, -0.5, 0.5, 0.5, 48)
    picture.glow((0, 0), 0.5, "#ffffff", 0.7)
    picture.circle((0, 0), 0.08, "#ffffff")
    picture.save("mote")


def birds(picture, rng, centre, count, colour):
    for index in range(count):
        place = centre[0] + index * 0.28 + rng.uniform(-0.1, 0.1), centre[1] + 0.3 * math.sin(index * 1.9)
        with picture.group(place, rng.uniform(-20, 20), rng.uniform(0.07, 0.12)):
            picture.path("M-1 .35Q-.4 .6 0 0Q.4 .6 1 .35Q.4 .3 0 -.25Q-.4 .3 -1 .35Z", colour)
