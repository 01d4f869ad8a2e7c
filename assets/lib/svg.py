"""Draws sprites as SVG in world units, with y up and the sprite's pivot at the origin.

    picture = Picture(-1, 0, 1, 2)                  # left, bottom, right, top
    picture.glow((0, 1), 1, "#ffd36a", 0.5)
    picture.blob(leaf((0, 0), 90, 1.5, 0.5), picture.vertical(0, 1.5, "#1d6b4f", "#a4e86f"))
    picture.save("sprout")                          # into the folder that the bake passed to the script

Keyword arguments of a shape become SVG attributes: stroke_width=0.02, opacity=0.5.
"""

import re
from contextlib import contextmanager

from colours import channels, fade
from output import output_file


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".")


def point(place):
    return f"{number(place[0])} {number(place[1])}"


def straight(points, closed=True):
    """Path data of straight lines through the points."""
    return "M" + "L".join(map(point, points)) + ("Z" if closed else "")


def smooth(points, closed=True):
    """Path data of a smooth curve through the points. A point given twice running makes a corner."""
    count = len(points)

    def at(index):
        return points[index % count] if closed else points[min(max(index, 0), count - 1)]

    def handle(before, here, after):
        return here if before == here else (here[0] + (after[0] - before[0]) / 6, here[1] + (after[1] - before[1]) / 6)

    data = "M" + point(points[0])
    for index in range(count if closed else count - 1):
        a, b, c, d = (at(index + step) for step in (-1, 0, 1, 2))
        if b != c:
            data += f"C{point(handle(a, b, c))} {point(handle(d, c, b))} {point(c)}"
    return data + ("Z" if closed else "")


def _paint(name, paint, opacity_name=None):
    if not paint.startswith("#"):
        return f'{name}="{paint}"'
    alpha = channels(paint)[3]
    return f'{name}="{paint[:7]}"' + (f' {opacity_name or name}-opacity="{number(alpha / 255)}"' if alpha < 255 else "")


def _attributes(values):
    def written(name, value):
        if name in ("fill", "stroke"):
            return _paint(name, value)
        return f'{name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'

    return " ".join(written(name, value) for name, value in values.items())


def _stops(stops):
    """Stops are colours, spaced evenly, or pairs of offset and colour."""
    pairs = [(index / (len(stops) - 1), stop) if isinstance(stop, str) else stop for index, stop in enumerate(stops)]
    return "".join(f'<stop offset="{number(at)}" {_paint("stop-color", colour, "stop")}/>' for at, colour in pairs)


class Picture:
    """One sprite. `ppu` is texels a world unit; `border` (left, bottom, right, top, in texels) makes it nine-sliced.

    A `texture` stays out of the atlas, and repeats on a mesh.
    """

    def __init__(self, left, bottom, right, top, ppu=100, border=None, texture=False):
        self.left, self.bottom, self.right, self.top = left, bottom, right, top
        self.ppu = ppu
        self.border = border
        self.texture = texture
        self._definitions = {}
        self._body = []

    # Paints

    def linear(self, start, end, *stops):
        ends = _attributes(dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1]))
        return self._define("linearGradient", f'gradientUnits="userSpaceOnUse" {ends}', _stops(stops))

    def vertical(self, start, end, *stops):
        """A gradient from the height `start` to the height `end`."""
        return self.linear((0, start), (0, end), *stops)

    def radial(self, centre, radius, *stops):
        circle = _attributes(dict(cx=centre[0], cy=centre[1], r=radius))
        return self._define("radialGradient", f'gradientUnits="userSpaceOnUse" {circle}', _stops(stops))

    def shaded(self, *stops):
        """A gradient from the bottom to the top of whichever shape it fills."""
        return self._define("linearGradient", 'x2="0" y2="1"', _stops(stops))

    # Shapes

    def path(self, data, fill="none", **attributes):
        self._element("path", d=data, fill=fill, **attributes)

    def polygon(self, points, fill, **attributes):
        self.path(straight(points), fill, **attributes)

    def blob(self, points, fill, **attributes):
        """A smooth closed shape through the points."""
        self.path(smooth(points), fill, **attributes)

    def line(self, points, stroke, width, **attributes):
        """A smooth open line through the points."""
        self.path(smooth(points, closed=False), stroke=stroke, stroke_width=width, **attributes)

    def rect(self, left, bottom, right, top, fill, **attributes):
        self._element("rect", x=left, y=bottom, width=right - left, height=top - bottom, fill=fill, **attributes)

    def cover(self, fill, **attributes):
        """Fills the whole picture."""
        self.rect(self.left - 1, self.bottom - 1, self.right + 1, self.top + 1, fill, **attributes)

    def circle(self, centre, radius, fill, **attributes):
        self._element("circle", cx=centre[0], cy=centre[1], r=radius, fill=fill, **attributes)

    def ellipse(self, centre, radius_x, radius_y, fill, **attributes):
        self._element("ellipse", cx=centre[0], cy=centre[1], rx=radius_x, ry=radius_y, fill=fill, **attributes)

    def glow(self, centre, radius, colour, strength=1, squash=1):
        """A soft light that dies away to nothing at its radius. Far quicker to render than a blur."""
        stops = [(step / 8, fade(colour, (1 - step / 8) ** 2.2)) for step in range(9)]
        paint = self._define("radialGradient", "", _stops(stops))
        self.ellipse(centre, radius, radius * squash, paint, fill_opacity=strength)

    def stamp(self, other):
        """Draws all of another picture, with its pivot at the origin."""
        renamed = {}

        def rename(text):
            return re.sub(r"#d\d+(?=[)\"])", lambda found: renamed.get(found[0], found[0]), text)

        for (tag, attributes, inside), name in other._definitions.items():
            renamed[f"#{name}"] = self._define(tag, attributes, rename(inside))[4:-1]
        self._body += map(rename, other._body)

    # Groups

    @contextmanager
    def group(self, at=(0, 0), angle=0, scale=1, clip=None, blur=0, **attributes):
        """Places what is drawn inside. `scale` is a number or a pair, `clip` is path data, `blur` is in units."""
        scale = scale if isinstance(scale, tuple) else (scale, scale)
        attributes["transform"] = f"translate({point(at)}) rotate({number(angle)}) scale({point(scale)})"
        if clip:
            attributes["clip_path"] = self._define("clipPath", "", f'<path d="{clip}"/>')
        if blur:
            attributes["filter"] = self._define(
                "filter", 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"',
                f'<feGaussianBlur stdDeviation="{number(blur)}"/>')
        self._body.append(f"<g {_attributes(attributes)}>")
        yield
        self._body.append("</g>")

    @contextmanager
    def hazed(self, paint):
        """Lays a paint (usually a gradient with some transparency) over only what is drawn inside."""
        with self._captured() as drawn:
            yield
        shapes = self._define("g", "", "".join(drawn))[4:-1]
        # The paint goes over a solid copy and the outline is cut afterwards, or edges would keep a dark fringe.
        whiten = self._recolour("0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0")
        with self.group(mask=self._mask(f'<use href="{shapes}" filter="{whiten}"/>')):
            self._element("use", href=shapes, filter=self._recolour("1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 255 0"))
            self.cover(paint)

    @contextmanager
    def dissolved(self, gone, whole):
        """Fades what is drawn inside from nothing at the height `gone` to all of it at the height `whole`."""
        with self._captured() as drawn:
            self.cover(self.vertical(gone, whole, "#000000", "#282828", "#808080", "#d7d7d7", "#ffffff"))
        with self.group(mask=self._mask("".join(drawn))):
            yield

    @contextmanager
    def wrapped(self):
        """Repeats what is drawn inside a picture's width to either side, so that the picture tiles."""
        with self._captured() as drawn:
            yield
        shapes = self._define("g", "", "".join(drawn))[4:-1]
        for side in (-1, 0, 1):
            self._element("use", href=shapes, x=side * (self.right - self.left))

    # Output

    def text(self):
        width, height = self.right - self.left, self.top - self.bottom
        border = f' data-border="{" ".join(map(str, self.border))}"' if self.border else ""
        texture = ' data-texture=""' if self.texture else ""
        definitions = "\n".join(f'<{tag} id="{name}" {attributes}>{inside}</{tag}>'
                                for (tag, attributes, inside), name in self._definitions.items())
        texels = round(width * self.ppu), round(height * self.ppu)
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{texels[0]}" height="{texels[1]}" data-ppu="{self.ppu}" '
            f'data-pivot="{-self.left / width:.6f} {-self.bottom / height:.6f}"{border}{texture}>',
            f"<defs>{definitions}</defs>",
            f'<g transform="scale({texels[0] / width} {-texels[1] / height}) translate({-self.left} {-self.top})" '
            'stroke-linecap="round" stroke-linejoin="round">', *self._body, "</g></svg>\n"])

    def save(self, name):
        """Writes NAME.svg into the folder that the script was given."""
        output_file(f"{name}.svg").write_text(self.text())

    def _element(self, tag, **attributes):
        self._body.append(f"<{tag} {_attributes(attributes)}/>")

    def _define(self, tag, attributes, inside):
        name = self._definitions.setdefault((tag, attributes, inside), f"d{len(self._definitions)}")
        return f"url(#{name})"

    def _recolour(self, matrix):
        return self._define("filter", 'color-interpolation-filters="sRGB"', f'<feColorMatrix values="{matrix}"/>')

    def _mask(self, inside):
        return self._define("mask", 'maskUnits="userSpaceOnUse" x="-99" y="-99" width="198" height="198"', inside)

    @contextmanager
    def _captured(self):
        outer, self._body = self._body, []
        yield self._body
        self._body = outer
