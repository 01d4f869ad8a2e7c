"""Light and rewards: bells, harp and choir."""

from synth import bell, noise, notes, sound, tone


@sound(-20, takes=["A5", "D6", "E6", "F#6", "A6", "F#6", "E6", "B5"])
def cell_pickup(pitch):
    """The takes play in order, so a row of orbs spells out Sylva's call."""
    return (notes("celesta", pitch, ring=0.35) + bell(pitch, 0.45, partials=(2, 3)).level(-3)).room(0.45, wet=-9)


@sound(-18)
def checkpoint():
    blossom = notes("harp", "D4 A4 D5 E5 F#5 A5 D6", step=0.05, ring=1.1)
    glow = notes("vibraphone", "D5 A5", ring=1.3, force=0.5)
    return (blossom + glow.level(-6).at(0.3)).room(1)


@sound(-16)
def new_ability():
    fanfare = notes("glockenspiel", "A5 D6 E6 F#6 A6", step=0.13, ring=1.3, force=0.6)
    harp = notes("harp", "A4 D5 E5 F#5 A5", step=0.13, ring=1.3)
    choir = notes("choir", "D4 A4 D5 F#5", ring=2.2).shape(0.3, 1, 1, 0.8, 0.5)
    return (fanfare.level(-5) + harp + choir.level(-4).at(0.2)).room(1.2)


@sound(-16)
def end_gate_effect():
    sweep = notes("harp", "D3 A3 D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6", step=0.045, ring=1.4)
    chord = notes("strings", "D3 A3 F#4 A4 D5", ring=2).shape(0.5, 1, 0.9, 0.6)
    chime = notes("tubular bells", "D5", ring=1.8, force=0.6)
    rush = noise(1.2).band((500, 6000), 3).shape(0, 1, 0.5, 0)
    return (sweep + chord.level(-3).at(0.25) + chime.level(-7).at(0.55) + rush.level(-19)).room(1.2)


@sound(-18)
def surprise_box():
    lid = tone(("A3", "A4", "A4"), 0.1, overtones=(0.4, 0.2)).struck()
    gift = notes("music box", "D6 A5 F#6 D6 A6", step=0.06, ring=0.7)
    return (lid.level(-1) + gift.at(0.07)).room(0.7)


@sound(-21)
def button_hit():
    return notes("marimba", "A5", ring=0.16) + tone(("A4", "D5", "D5"), 0.08).struck().level(-5)
