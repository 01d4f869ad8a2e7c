"""White line icons on a 48-pixel grid, and the coloured tokens for light, lives and stars."""

import math

from _svg import DEEP_GOLD, GOLD, PALE_GOLD, radial, vertical, write


def line(path):
    return f'<path d="{path}"/>'


def solid(path):
    return f'<path d="{path}" fill="#fff"/>'


def dot(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#fff" stroke="none"/>'


def around(radii_at_angles, centre_y=24):
    """A closed path through points given as (radius, degrees clockwise from the top)."""
    polar = ((radius, math.radians(angle)) for radius, angle in radii_at_angles)
    points = (f"{24 + radius * math.sin(turn):.2f} {centre_y - radius * math.cos(turn):.2f}" for radius, turn in polar)
    return f'M{" ".join(points)}z'


GEAR = around((radius, tooth * 45 + offset)
              for tooth in range(8) for radius, offset in ((14, -14), (19, -8), (19, 8), (14, 14)))
STAR = around(((20 if point % 2 == 0 else 10.2, point * 36) for point in range(10)), centre_y=25.6)
HEART = "M24 41C12 32 5.5 26 5.5 17.5 5.5 7 19 4 24 14 29 4 42.5 7 42.5 17.5 42.5 26 36 32 24 41z"
RING = '<circle cx="24" cy="24" r="19"/>'

ICONS = {
    "play": solid("M15 10 39 24 15 38z"),
    "pause": '<path d="M16 11v26M32 11v26" stroke-width="8.5"/>',
    "close": '<path d="M12 12l24 24M36 12 12 36" stroke-width="6"/>',
    "tick": '<path d="M9 25l10 11 20-23" stroke-width="6.5"/>',
    "plus": '<path d="M24 10v28M10 24h28" stroke-width="6.5"/>',
    "left": '<path d="M30 9 15 24l15 15" stroke-width="6"/>',
    "right": '<path d="M18 9l15 15-15 15" stroke-width="6"/>',
    "up": '<path d="M24 41V9M11 21 24 8l13 13" stroke-width="6"/>',
    "down": '<path d="M24 7v32M11 27l13 13 13-13" stroke-width="6"/>',
    "home": solid("M24 8 7 23h5v17h6V27h12v13h6V23h5z"),
    "restart": line("M10.5 17.5A15.5 15.5 0 1 1 9.5 29") + solid("M7 9v11h11z"),
    "options": f'<path d="{GEAR}M24 16a8 8 0 0 0 0 16 8 8 0 0 0 0-16z" '
               'fill="#fff" fill-rule="evenodd" stroke-width="3"/>',
    "music": line("M18 35V11l20-4v24") + solid("M18 11l20-4v5l-20 4z") + dot(13.5, 35.5, 6.7) + dot(33.5, 31.5, 6.7),
    "sound": solid("M6 19h7l10-8v26l-10-8H6z") + '<path d="M31 17q5 7 0 14M37 11q10 13 0 26" stroke-width="4"/>',
    "video": '<rect x="5" y="10" width="38" height="28" rx="7" stroke-width="4"/>'
             '<path d="M20 18.5 30 24l-10 5.5z" fill="#fff" stroke-width="3"/>',
    "bow": '<path d="M13 4v40" stroke-width="1.8"/>'
           '<path d="M13 4q1 4 6 7c9 6 9 20 0 26q-5 3-6 7M5 24h38M36 18l7 6-7 6" stroke-width="3.2"/>',
    "shop": solid("M11 19h26l2 22H9z") + '<path d="M17 19v-5a7 7 0 0 1 14 0v5" stroke-width="4"/>',
    "gift": solid("M10 28h9v12h-9zM29 28h9v12h-9z") + line("M7 19h34")
            + '<path d="M24 18C10 17 14 0 24 14 34 0 38 17 24 18z" stroke-width="3.5"/>',
    "info": RING + line("M24 23v10") + dot(24, 15, 3),
    "language": f'<g stroke-width="3.2">{RING}<ellipse cx="24" cy="24" rx="8" ry="19"/>'
                f'{line("M7 18h34M7 30h34")}</g>',
    "mirror": '<g stroke-width="3.2">' + solid("M17 13v22H4z")
              + line("M31 13v22h13zM24 6v5m0 7v3m0 6v3m0 7v5") + "</g>",
    "lock": '<path d="M15 21v-6a9 9 0 0 1 18 0v6"/>'
            '<path fill="#fff" stroke="none" fill-rule="evenodd" d="M14 20h20q6 0 6 6'
            'v12q0 6-6 6H14q-6 0-6-6V26q0-6 6-6zM22 32v5h4v-5a3.8 3.8 0 1 0-4 0z"/>',
    "flag": line("M11 42V7") + solid("M11 8h27l-7 8 7 8H11z"),
    "tree": line("M24 43V25m0 9-8-9m8 6 7-7") + dot(24, 14, 10) + dot(13.5, 20, 7.5) + dot(34.5, 20, 7.5),
    "trash": line("M8 12h32M19 11V7h10v4") + solid("M13 20h22l-2 21H15z"),
    "power": line("M24 6v17M14.5 12.5a16 16 0 1 0 19 0"),
    "hand": '<path fill="#fff" stroke="none" d="M17 7.5a3.5 3.5 0 0 1 7 0V19a3.2 3.2 0 0 1 6 1.5 3.1 3.1 0 0 1 5.7 2'
            ' 3 3 0 0 1 5.3 2V33q0 12-12 12h-3q-6 0-10-6L8 28c-2-4 3-7 5.5-4l3.5 4z"/>',
    "star": solid(STAR),
    "heart": solid(HEART),
}

for name, body in ICONS.items():
    write(f"icon_{name}", 48, 48, '<g fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" '
                                  f'stroke-linejoin="round">{body}</g>')

TOKENS = {
    "light": radial("halo", (0.35, GOLD, 0.85), (0.65, GOLD, 0.25), (1, GOLD, 0))
             + radial("core", (0.45, "#fffef6"), (0.85, PALE_GOLD), (1, GOLD))
             + '<circle cx="24" cy="24" r="24" fill="url(#halo)"/><circle cx="24" cy="24" r="11.5" fill="url(#core)"/>',
    "life": vertical("face", (0, "#c8f79a"), (1, "#4fc274"))
            + f'<path d="{HEART}" fill="url(#face)" stroke="#e9ffd0" stroke-width="1.5" stroke-linejoin="round"/>'
            '<path d="M24 37V20m0 11 7-6m-7 1-6-5" fill="none" stroke="#2c9463" '
            'stroke-width="1.8" stroke-linecap="round"/>',
    "star": vertical("face", (0, PALE_GOLD), (0.45, GOLD), (1, "#ffb23e"))
            + f'<g stroke-linejoin="round"><path d="{STAR}" stroke="{DEEP_GOLD}" stroke-width="5.5"/>'
            f'<path d="{STAR}" fill="url(#face)" stroke="url(#face)" stroke-width="3"/></g>',
    "star_empty": f'<g stroke-linejoin="round"><path d="{STAR}" stroke="#4f7fae" stroke-width="5.5"/>'
                  f'<path d="{STAR}" fill="#0c1f40" stroke="#0c1f40" stroke-width="3"/></g>',
    "tap": ICONS["hand"].replace('stroke="none"', 'stroke="#0d2143" stroke-width="1.2" stroke-linejoin="round"'),
}

for name, body in TOKENS.items():
    write(name, 48, 48, body)
    write(f"{name}_large", 144, 144, f'<g transform="scale(3)">{body}</g>')

# The disc is smaller than the picture, which is what a finger has to hit.
write("pause_button", 72, 72, '<circle cx="36" cy="36" r="27" fill="#06142e" opacity="0.6"/>'
                              '<path d="M29 26v20M43 26v20" stroke="#fff" stroke-width="6.5" stroke-linecap="round"/>')

# The progress bar's markers.
write("marker_tree", 28, 28,
      vertical("face", (0, PALE_GOLD), (1, GOLD))
      + '<path d="M14 2 22.5 14 14 26 5.5 14z" fill="url(#face)" '
        'stroke="#0d2143" stroke-width="1.5" stroke-linejoin="round"/>')
write("marker_box", 28, 28,
      '<rect x="5" y="6" width="18" height="17" rx="4" fill="#4f93e6" stroke="#0d2143" stroke-width="1.5"/>'
      f'<path d="M14 7v15M6 13.5h16" stroke="{GOLD}" stroke-width="3"/>')
