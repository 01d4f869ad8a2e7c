"""The giant trees of the Deep Wood."""

import math

from colours import fade
from shapes import lerp, scatter, spread
from svg import straight


def trunk(picture, rng, x, bottom, top, girth, tones, furrows=0):
    """A column with buttress roots. `tones` are its shade, body and sunlit edge. Returns `place(across, y)`."""
    lean, phase = rng.uniform(-0.025, 0.025), rng.uniform(0, math.tau)

    def place(across, y):
        """A point of the trunk, from -1 at its left edge to 1 at its right."""
        half = girth / 2 * (lerp(1, 0.78, (y - bottom) / (top - bottom)) + 1.5 * math.exp((bottom - y) / (girth * 0.8)))
        return x + lean * (y - bottom) + girth * 0.09 * math.sin(y * 0.7 + phase) + across * half, y

    def band(left, right):
        heights = spread(bottom, top, 48)
        return [place(left, y) for y in heights] + [place(right, y) for y in reversed(heights)]

    picture.polygon(band(-1, 1), tones[0])
    picture.polygon(band(-0.35, 1), tones[1])
    picture.polygon(band(0.55, 1), fade(tones[2], 0.3))
    picture.polygon(band(0.88, 1), tones[2])
    for across in scatter(rng, -0.9, 0.85, furrows) if furrows else ():
        start, length, ripple = rng.uniform(bottom - 1, top - 2), rng.uniform(2, 5), rng.uniform(0, math.tau)
        course = [(across + 0.05 * math.sin(y * 2.2 + ripple), 0.04 * math.sin(math.pi * (y - start) / length), y)
                  for y in spread(start, start + length, 22)]
        sides = [[place(middle + side * half, max(y, bottom)) for middle, half, y in course] for side in (-1, 1)]
        picture.path(straight(sides[0] + sides[1][::-1]), tones[0] if across > -0.35 else tones[1])
    return place
