"""Colours are "#rrggbb" or "#rrggbbaa" texts."""


def channels(colour):
    """Red, green, blue and alpha, each from 0 to 255."""
    digits = colour[1:].ljust(8, "f")
    return [int(digits[i:i + 2], 16) for i in range(0, 8, 2)]


def _text(values):
    return "#" + "".join(f"{min(255, max(0, round(value))):02x}" for value in values)


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    return _text(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def fade(colour, opacity):
    """The same colour with another opacity."""
    return _text(channels(colour)[:3] + [255 * opacity])


def ramp(colours, share):
    """The colour at `share` (0 to 1) along evenly spaced colours."""
    place = min(max(share, 0), 1) * (len(colours) - 1)
    index = min(int(place), len(colours) - 2)
    return mix(colours[index], colours[index + 1], place - index)
