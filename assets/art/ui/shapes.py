"""Panels, buttons and the white shapes that screens tint."""

import math

from _svg import GOLD, PALE_GOLD, radial, vertical, write


def rounded(inset, width, height, radius, paint):
    return (f'<rect x="{inset}" y="{inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" '
            f'rx="{radius - inset}" {paint}/>')


def button(name, top, bottom, lip, shine):
    """A pill with a lip below it. Only its middle column stretches, so a square one is round."""
    write(name, 82, 80,
          vertical("face", (0, top), (1, bottom)) + vertical("shine", (0, shine, 0.9), (0.55, shine, 0))
          + f'<rect y="2" width="82" height="78" rx="39" fill="{lip}"/>'
          + rounded(0, 82, 76, 38, 'fill="url(#face)"')
          + rounded(1, 82, 76, 38, 'fill="none" stroke="url(#shine)" stroke-width="2"'),
          border=(40, 40, 40, 39))


write("panel", 96, 160,
      vertical("face", (0.22, "#1b4573"), (0.78, "#0d2143")) + vertical("rim", (0, "#8fdcf0", 0.7), (1, "#4f8fc4", 0.3))
      + rounded(0, 96, 160, 34, 'fill="url(#face)"')
      + rounded(1, 96, 160, 34, 'fill="none" stroke="url(#rim)" stroke-width="2"'),
      border=(36, 36, 36, 36))
write("card", 56, 56,
      rounded(0, 56, 56, 20, 'fill="#06142e" fill-opacity="0.45"')
      + rounded(0.75, 56, 56, 20, 'fill="none" stroke="#8fdcf0" stroke-opacity="0.16" stroke-width="1.5"'),
      border=(22, 22, 22, 22))
write("shadow", 192, 192,
      '<filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="14"/></filter>'
      + rounded(40, 192, 192, 74, 'fill="#020814" filter="url(#blur)"'),
      border=(90, 90, 90, 90), density=1)

button("button_gold", "#ffe596", "#ffbd45", "#c27a1c", "#fffbe6")
button("button_blue", "#3a7cb4", "#25578e", "#0a1c3a", "#a5e4f7")

WHITE = 'fill="#fff"'
write("rounded", 48, 48, rounded(0, 48, 48, 18, WHITE), border=(20, 20, 20, 20))
write("outline", 48, 48, rounded(1.5, 48, 48, 18, 'fill="none" stroke="#fff" stroke-width="3"'),
      border=(20, 20, 20, 20))
write("pill", 50, 48, rounded(0, 50, 48, 24, WHITE), border=(24, 24, 24, 23))
write("pill_large", 82, 80, rounded(0, 82, 80, 40, WHITE), border=(40, 40, 40, 39))
write("bar", 18, 16, rounded(0, 18, 16, 8, WHITE), border=(8, 8, 8, 7))
write("circle", 72, 72, f'<circle cx="36" cy="36" r="35.5" {WHITE}/>')
write("dot", 24, 24, f'<circle cx="12" cy="12" r="11.5" {WHITE}/>')
write("ring", 112, 112, '<circle cx="56" cy="56" r="53.5" fill="none" stroke="#fff" stroke-width="3.5"/>')
write("diamond", 24, 24, '<path d="M12 1.5 19 12 12 22.5 5 12z" fill="#fff" stroke="#fff" stroke-linejoin="round"/>')
write("glow", 128, 128,
      radial("glow", *((step / 8, "#fff", round((1 - step / 8) ** 2, 3)) for step in range(9)))
      + '<circle cx="64" cy="64" r="64" fill="url(#glow)"/>', density=1)
write("knob", 40, 40,
      vertical("face", (0, "#fff"), (1, PALE_GOLD))
      + '<circle cx="20" cy="21.5" r="17.5" fill="#06142e" opacity="0.5"/>'
      + f'<circle cx="20" cy="19.5" r="15.5" fill="url(#face)" stroke="{GOLD}" stroke-width="3"/>')


def ray(turn):
    corners = (f"{128 + 128 * math.cos(turn + side):.1f} {128 + 128 * math.sin(turn + side):.1f}"
               for side in (-0.12, 0.12))
    return f'M128 128 {" ".join(corners)}z'


write("rays", 256, 256,
      '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="126">'
      '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
      f'<path d="{"".join(ray(index * math.tau / 12) for index in range(12))}" fill="url(#fade)"/>')

# The sprig under a title: a drop of light between two leafy stems that thin out.
STEM = ('<path d="M172 14.8 318 16 172 17.2z"/><path d="M176 15q6-13 22-11-5 12-22 11z"/>'
        '<path d="M192 17q7 11 20 8-6-10-20-8z" opacity="0.8"/><path d="M210 15q5-8 15-6-5 7-15 6z" opacity="0.6"/>')
write("sprig", 320, 32,
      f'<g fill="#9be38a">{STEM}<g transform="matrix(-1 0 0 1 320 0)">{STEM}</g></g>'
      f'<path d="M160 7l6.5 9-6.5 9-6.5-9z" fill="{GOLD}"/>')
