"""The ground kit of a region. The top of every piece is at y 0, where its collider is.

Ground is a flat dark body, faced with stones and topped with turf. Those pieces have ragged ends and simply overlap, so
any of them may follow any other, mirrored, stretched or tilted. tools/levels/Terrain.cpp lays them out.
"""

import math
from dataclasses import dataclass
from random import Random
from typing import Callable

from colours import fade, mix, ramp
from flora import grass, vine
from palettes import BRASS, Palette
from shapes import between, blade, cells, curl, leaf, lerp, lump, ribbon, rounded, scatter, spread
from svg import Picture, smooth, straight

PPU = 80
FACE_DEPTH = 5
# How far the stones of a face may reach over its neighbour.
FACE_LAP = 0.65
CLIFF_HEIGHT = 5
# Name and width of each piece that comes in several sizes.
FACES = {"face1": 3.6, "face2": 3.6, "face3": 3.6, "face4": 1.6}
TURFS = {"turf1": 4, "turf2": 4, "turf3": 4, "turf4": 1.5}
ISLANDS = {"island1": 2, "island2": 3.5, "island3": 6}
LEDGES = {"ledge1": 2.5, "ledge2": 4.5}


def island_depth(width):
    return 0.8 + width * 0.27


def squeezed(outline, left, right):
    """The stone, made narrower if it must be to fit. Cutting it off instead would draw a seam down the rock."""
    low, high = min(x for x, _ in outline), max(x for x, _ in outline)
    return [(lerp(max(low, left), min(high, right), (x - low) / (high - low)), y) for x, y in outline]


@dataclass
class Terrain:
    palette: Palette
    stone: tuple  # width and height of a typical stone
    wear: float  # radius of its corners
    inlay: Callable  # (picture, rng, left, right, depth) draws what grows or shines among the stones
    fringe: str = "leaves"  # what hangs from the turf: leaves, drips or shards
    blades: float = 0.24  # height of the grass
    seam: str = None  # colour that glows between the stones
    creepers: bool = True

    def save(self):
        self._body()
        pieces = ((FACES, self._face), (TURFS, self._turf_strip), (ISLANDS, self._island), (LEDGES, self._ledge))
        for sizes, draw in pieces:
            for name, width in sizes.items():
                draw(Random(name + self.palette.mist), width / 2).save(name)
        for name, draw in (("cap", self._cap), ("cliff", self._cliff), ("lip", self._lip_piece)):
            draw(Random(name + self.palette.mist)).save(name)
        self._metal()

    def _body(self):
        fill = Picture(0, -1, 1, 0, 32)
        fill.cover(self.palette.rock[0])
        fill.save("fill")
        wedge = Picture(0, 0, 1, 1, 192)
        wedge.polygon([(0, 0), (1, 0), (1, 1)], self.palette.rock[0])
        wedge.save("wedge")

    def _stones(self, picture, rng, bounds, keep, light, jut=None):
        """Fills a convex outline with stones.

        `keep` and `light` (0 to 1) are functions of a stone's place; `jut` moves its corners, to roughen the outline.
        """
        across, up = self.stone
        rock = self.palette.rock
        xs, ys = zip(*bounds)
        # Sites are laid out in a space where stones are as wide as high, then stretched.
        sites = [(column + row % 2 / 2 + rng.uniform(-0.42, 0.42), row + rng.uniform(-0.42, 0.42))
                 for row in range(math.floor(min(ys) / up) - 1, math.ceil(max(ys) / up) + 1)
                 for column in range(math.floor(min(xs) / across) - 1, math.ceil(max(xs) / across) + 2)
                 if rng.random() < 0.8]
        outlines = cells(sites, [(x / across, y / up) for x, y in bounds])
        stones = []
        for outline in filter(None, outlines):
            outline = [(x * across, y * up) for x, y in outline]
            middle = tuple(sum(values) / len(outline) for values in zip(*outline))
            if keep(*middle):
                stones.append((jut(outline) if jut else outline, middle, light(*middle)))
        for outline, middle, lit in stones:
            tone = ramp(rock, lit * 0.2)
            picture.polygon(rounded(outline, self.wear * 0.4), tone, stroke=tone, stroke_width=0.06)
        for outline, middle, lit in stones:
            if self.seam and 0.15 < lit < 0.8 and rng.random() < 0.3:
                for width, opacity in ((0.12, 0.3), (0.03, 0.9)):
                    picture.path(straight(outline[:3], closed=False), stroke=self.seam, stroke_width=width,
                                 opacity=opacity * min(1, lit * 1.6))
        for outline, middle, lit in stones:
            lit *= rng.uniform(0.72, 1.05)
            inset = [between(corner, middle, min(0.5, 0.04 / max(math.dist(corner, middle), 0.01)))
                     for corner in outline]
            foot = min(inset, key=lambda corner: corner[1] + corner[0] * 0.4)
            picture.polygon(rounded(inset, self.wear), ramp(rock, lit))
            picture.polygon(rounded([between(corner, foot, 0.075) for corner in inset], self.wear),
                            picture.shaded(ramp(rock, lit * 0.42), ramp(rock, lit * 0.8)))

    @staticmethod
    def _daylight(_, y):
        return max(0, 1 + y / FACE_DEPTH) ** 1.05

    def _face(self, rng, half):
        reach, beyond = half + FACE_LAP, half + 3 * self.stone[0]
        picture = Picture(-reach - 0.05, -FACE_DEPTH, reach + 0.05, 0, PPU)
        bounds = [(-beyond, -FACE_DEPTH), (beyond, -FACE_DEPTH), (beyond, -0.12), (-beyond, -0.12)]
        picture.rect(FACE_LAP - half, -FACE_DEPTH, half - FACE_LAP, -0.12,
                     picture.shaded(*(ramp(self.palette.rock, lit) for lit in (0, 0.2))))
        last = half + 0.38 * self.stone[0]
        self._stones(picture, rng, bounds, lambda x, y: abs(x) < last and y > 0.6 - FACE_DEPTH, self._daylight,
                     lambda outline: squeezed(outline, -reach, reach))
        self.inlay(picture, rng, -half + 0.2, half - 0.2, FACE_DEPTH - 1.2)
        return picture

    def _edge(self, picture, rng, top, bottom, light):
        """The stones of a cliff that faces left."""

        def jut(outline):
            outer = rng.uniform(-0.08, 0.2)
            return squeezed([(outer + rng.uniform(-0.05, 0.05) if x < 0.01 else x, y) for x, y in outline], -0.2, 1.4)

        bounds = [(0, bottom), (4, bottom), (4, top), (0, top)]
        self._stones(picture, rng, bounds, lambda x, y: x < 0.95, light, jut)

    def _cap(self, rng):
        picture = Picture(-0.2, -FACE_DEPTH, 1.5, 0, PPU)
        self._edge(picture, rng, -0.1, -FACE_DEPTH, lambda x, y: max(self._daylight(x, y) * 1.1, 0.36 - x * 0.36))
        return picture

    def _cliff(self, rng):
        picture = Picture(-0.2, -CLIFF_HEIGHT - 0.2, 1.5, 0.2, PPU)
        self._edge(picture, rng, 0.15, -CLIFF_HEIGHT - 0.15, lambda x, y: 0.36 - x * 0.36)
        return picture

    def _turf(self, picture, rng, left, right, hang=1.0, lap=0):
        """`lap` carries the bright edge on past both ends, over whatever the fringe covers of the next piece."""
        turf = self.palette.turf
        grass(picture, rng, left + 0.03, right - 0.03, 0, self.blades, [mix(turf[0], turf[1], 0.7), turf[1], turf[2]],
              26)
        rows = ((fade(self.palette.rock[0], 0.45), 0.66), (turf[0], 0.54), (turf[1], 0.37), (turf[2], 0.21))
        for tone, reach in rows:
            reach *= hang
            data = f"M{left} -0.02H{right}V{-reach * 0.45:.3f}H{left}Z" if tone in turf else ""
            for x in scatter(rng, left, right, round((right - left) * 8)):
                data += self._tongue(rng, x, reach * rng.uniform(0.62, 1.1))
            picture.path(data, tone)
        picture.line([(left - lap, -0.035), (right + lap, -0.035)], turf[3], 0.07)

    def _tongue(self, rng, x, length):
        """Path data of one piece of the turf's fringe."""
        if self.fringe == "drips":
            half, length = rng.uniform(0.05, 0.1), length * rng.choice((0.7, 0.8, 0.9, 1.35))
            return straight(rounded([(x - half, -0.03), (x + half, -0.03), (x + half, -length), (x - half, -length)],
                                    half))
        if self.fringe == "shards":
            return f"M{x - 0.17:.3f} -0.03h0.34L{x + rng.uniform(-0.1, 0.1):.3f} {-length:.3f}Z"
        return smooth(leaf((x, -0.02), -90 + rng.uniform(-20, 20), length, 0.12 + length * 0.16, rng.uniform(-25, 25)))

    def _creeper(self, picture, rng, top, length):
        if self.creepers:
            tip = vine(picture, rng, top, length, mix(*self.palette.turf[:2], rng.uniform(0.1, 0.8)))
            picture.glow(tip, 0.22, self.palette.petals[1], 0.7)
            picture.blob(leaf(tip, -90, 0.13, 0.07), self.palette.petals[1])

    def _turf_strip(self, rng, half):
        picture = Picture(-half - 0.3, -0.95, half + 0.3, 0.4, PPU)
        self._turf(picture, rng, -half, half, lap=0.1)
        return picture

    def _lip_piece(self, rng):
        picture = Picture(-0.3, -2, 0.9, 0.4, PPU)
        self._creeper(picture, rng, (0.04, -0.1), 1.5)
        self._creeper(picture, rng, (0.34, -0.1), 0.95)
        self._turf(picture, rng, 0.03, 0.6, 1.1)
        picture.line([(0.5, -0.035), (0.8, -0.035)], self.palette.turf[3], 0.07)
        return picture

    def _island(self, rng, half):
        depth = island_depth(2 * half)
        picture = Picture(-half - 0.3, -depth - 1, half + 0.3, 0.4, PPU)
        for x in scatter(rng, -half * 0.85, half * 0.85, round(half * 1.7)):
            self._creeper(picture, rng, (x, -0.3), depth * (1 - abs(x / half) ** 1.5) * 0.8 + rng.uniform(0.3, 0.6))

        def jut(outline):
            """Draws the lowest corner of each deep stone down to a tooth."""
            lowest = min(outline, key=lambda corner: corner[1])
            underside = -depth * (1 - abs(lowest[0] / half) ** 1.7) * 0.85
            tooth = rng.uniform(0.05, 0.3) * (0.5 + half * 0.3) if lowest[1] < underside else 0
            return [(x, y - tooth) if (x, y) == lowest else (x, y) for x, y in outline]

        keel = rng.uniform(-0.15, 0.15) * half
        bounds = [(half, -0.1), (-half, -0.1), (-half * 0.94, -depth * 0.3), (-half * 0.6, -depth * 0.7),
                  (keel, -depth), (half * 0.62, -depth * 0.66), (half * 0.95, -depth * 0.28)]
        picture.polygon([(x * 0.9, y * 0.86) for x, y in bounds], self.palette.rock[0])
        self._stones(picture, rng, bounds, lambda x, y: True, lambda x, y: 1.05 + y / depth * 0.7, jut)
        self.inlay(picture, rng, -half * 0.45, half * 0.45, depth * 0.6)
        self._turf(picture, rng, 0.03 - half, half - 0.03, 0.9)
        return picture

    def _ledge(self, rng, half):
        """A mossy bough, thin enough to read as something to jump through."""
        picture = Picture(-half - 0.3, -1.3, half + 0.3, 0.4, PPU)
        bark = self.palette.bark
        for x in scatter(rng, -half * 0.8, half * 0.8, round(half * 1.5)):
            self._creeper(picture, rng, (x, -0.1), rng.uniform(0.45, 0.85))
            picture.polygon(blade((x, -0.15), rng.choice((-35, -145)), 0.55, 0.1, rng.uniform(-40, 40)), bark[0])
        for phase, tone in ((0, bark[0]), (2.4, bark[1])):
            spine = [(x, -0.1 - (0.11 + 0.05 * math.sin(x * 3.4 + phase)) * (1 - (x / half) ** 4))
                     for x in spread(-half, half, 30)]
            picture.polygon(ribbon(spine, lambda share: lerp(0.05, 0.2 - phase * 0.03,
                                                             math.sin(share * math.pi) ** 0.4)), tone)
        self._turf(picture, rng, 0.03 - half, half - 0.03, 0.36)
        return picture

    def _metal(self):
        tones = [mix(tone, self.palette.rock[1], 0.3 - 0.07 * index) for index, tone in enumerate(BRASS)]

        def rivet(picture, centre, radius=0.035):
            picture.circle((centre[0], centre[1] - 0.012), radius * 1.2, tones[0])
            picture.circle(centre, radius, picture.shaded(tones[2], tones[4]))

        girder = Picture(-1.02, -0.8, 1.02, 0, PPU * 1.25)
        for x in (-1, -0.5, 0, 0.5):
            for start, end, tone in (((x, -0.3), (x + 0.25, -0.7), 1), ((x + 0.25, -0.7), (x + 0.5, -0.3), 2)):
                girder.line([start, end], tones[0], 0.1)
                girder.line([start, end], tones[tone], 0.055)
        girder.rect(-2, -0.77, 2, -0.66, girder.shaded(tones[0], tones[1], tones[2]))
        girder.rect(-2, -0.36, 2, 0, girder.shaded(tones[0], (0.15, tones[1]), (0.55, tones[2]), tones[3]))
        for x in (-1, 0, 1):
            girder.line([(x, -0.08), (x, -0.33)], tones[1], 0.02)
        for x in (-0.87, -0.13, 0.13, 0.87):
            rivet(girder, (x, -0.19))
        girder.rect(-2, -0.06, 2, 0, BRASS[4])
        girder.save("girder")

        end = Picture(-0.1, -0.95, 0.6, 0, PPU * 1.25)
        end.polygon(rounded([(-0.02, 0), (0.5, 0), (0.5, -0.88), (0.18, -0.88), (-0.02, -0.5)], 0.08),
                    end.shaded(tones[1], tones[2], tones[3]), stroke=tones[0], stroke_width=0.025)
        end.circle((0.25, -0.38), 0.15, tones[0])
        rivet(end, (0.25, -0.38), 0.1)
        rivet(end, (0.33, -0.73))
        end.line([(0.02, -0.03), (0.5, -0.03)], BRASS[4], 0.06)
        end.save("girder_end")


def roots(picture, rng, left, right, depth, tones, count, girth=0.13):
    """Roots that wind down over the stones and fork."""

    def grow(start, angle, length, width, forks):
        phase = rng.uniform(0, math.tau)
        spine = [(x + 0.08 * math.sin(phase + y * 4) * min(1, index / 3), y)
                 for index, (x, y) in enumerate(curl(start, angle, length, (-90 - angle) * 0.9, 14))]
        for index in rng.sample(range(3, 9), 2) if forks else ():
            grow(spine[index], angle + rng.choice((-1, 1)) * rng.uniform(30, 55), length * 0.4, width * 0.45, forks - 1)
        picture.polygon(ribbon(spine, (width, 0.012)), picture.vertical(-depth * 1.2, 0, *tones[:2]))
        picture.polygon(ribbon([(x + width * 0.22, y) for x, y in spine], (width * 0.3, 0)),
                        picture.vertical(-depth, 0, tones[0], tones[2]))

    for x in scatter(rng, left, right, count) if count else ():
        grow((x, -0.2), -90 + rng.uniform(-16, 16), depth * rng.uniform(0.5, 0.9), girth * rng.uniform(0.7, 1.2), 2)


def crystals(picture, rng, centre, size, tones):
    """A small shining cluster."""
    picture.glow(centre, size * 2.4, tones[1], 0.3)
    for angle in (128, 55, 92):
        with picture.group(centre, angle + rng.uniform(-12, 12), size * (1 if angle == 92 else rng.uniform(0.5, 0.75))):
            picture.polygon([(0, -0.1), (0.72, -0.19), (1, 0), (0.72, 0.19), (0, 0.1)], tones[0])
            picture.polygon([(0, -0.1), (0.72, -0.19), (1, 0), (0, 0)], tones[1])


def moss(picture, rng, centre, size, tones):
    """A cushion of small leaves in a crack."""
    for index, tone in enumerate(tones):
        for _ in range(7):
            spot = lump(rng, centre, size * 0.5, size * 0.12)[rng.randrange(9)]
            picture.blob(leaf(spot, rng.uniform(-200, 20), size * (0.9 - 0.2 * index), size * 0.3, 30), tone)
