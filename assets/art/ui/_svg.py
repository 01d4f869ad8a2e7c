"""Writes the screen kit's pictures, which are drawn in canvas pixels and baked at twice that size."""

from output import output_file

GOLD, PALE_GOLD, DEEP_GOLD = "#ffd36a", "#fff1bd", "#e89a2e"


def write(name, width, height, body, border=None, density=2):
    """One sprite. `border` is its nine-slice (left, bottom, right, top); `density` its texels a canvas pixel."""
    slices = f' data-border="{" ".join(str(side * density) for side in border)}"' if border else ""
    output_file(f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * density}" height="{height * density}" '
        f'viewBox="0 0 {width} {height}" data-ppu="{100 * density}"{slices}>{body}</svg>\n')


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha[0] if alpha else 1}"/>'
                   for at, color, *alpha in stops)


def vertical(name, *stops):
    """A top-to-bottom gradient of (offset, colour[, opacity]) stops."""
    return f'<linearGradient id="{name}" x2="0" y2="1">{_stops(stops)}</linearGradient>'


def radial(name, *stops):
    return f'<radialGradient id="{name}">{_stops(stops)}</radialGradient>'
