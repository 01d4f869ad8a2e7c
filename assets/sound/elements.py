"""What grows and turns in the levels: flowers, bubbles, portals and windmills."""

from synth import bell, mix, noise, notes, sound, tone


@sound(-19)
def jump_flower_on():
    spring = tone(("D3", "D4", "A4", "D5", "D5"), 0.5, overtones=(0.45, 0.2, 0.08), vibrato=0.07, rate=(24, 13))
    petals = noise(0.25).band((1500, 3500), 1.2).struck(attack=0.02)
    stem = notes("pizzicato", "D4", ring=0.3)
    return (spring.shape(1, 0.85, 0.6, 0.3, 0) + stem + petals.level(-14)).room(0.35, wet=-11)


@sound(-22)
def bubble_birt():
    rises = [("A3", "D4"), ("D4", "A4"), ("F#4", "D5"), ("A4", "A5")]
    blubs = mix(tone(rise, 0.11).shape(0, 1, 0.8, 0.5, 0).at(0.075 * index) for index, rise in enumerate(rises))
    return blubs.room(0.4, wet=-9)


@sound(-22)
def bubble_death():
    pop = tone(("D5", "D6", "A6"), 0.1).struck(attack=0.002)
    spray = noise(0.14).band(4500, 1.5).struck(attack=0.001)
    drops = tone(("A6", "D7"), 0.04).struck().at(0.07) + tone(("F#6", "B6"), 0.04).struck().at(0.13)
    return (pop.level(0) + spray.level(-15) + drops.level(-15)).room(0.3, wet=-10)


@sound(-20)
def mushroom_hit():
    squelch = noise(0.18).band((1400, 300), 5).struck(attack=0.006)
    spores = noise(0.7).band((2600, 1200), 1).shape(0, 1, 0.6, 0.3, 0)
    dizzy = tone(("B4", "F#4", "D4", "B3"), 0.9, overtones=(0.1, 0.25), vibrato=0.045, rate=(8, 4))
    return (squelch.level(0) + spores.level(-17) + dizzy.shape(0, 1, 0.8, 0.6, 0.3, 0).level(-5)).room(0.5)


@sound(-22)
def teleport_radius():
    """Time slows down: a held chord whose tremble winds down with it."""
    chord = notes("vibraphone", "E5 A5 B5", step=0.03, ring=1.1).flutter((18, 4), 0.7)
    return (chord + noise(0.7).band((3000, 500), 4).shape(0, 1, 0.6, 0.3, 0).level(-12)).room(0.7)


@sound(-20)
def teleport():
    away = tone(("D5", "A5", "D7"), 0.16, vibrato=0.06, rate=55).shape(0.3, 1, 0.8, 0)
    rush = noise(0.2).band((1000, 6000), 3).shape(0, 1, 0)
    arrival = bell("A6", 0.4, partials=(2,)) + bell("D6", 0.5, partials=(2,))
    return (away.level(-2) + rush.level(-9) + arrival.level(-2).at(0.14)).room(0.6)


@sound(-27, loop=4)
def reversal_gate_idle():
    drone = mix(tone(pitch, 5, vibrato=0.004, rate=0.5).flutter(rate, 0.6)
                for pitch, rate in ((147, 0.5), (220, 0.75), (330, 1.25), (494, 1)))
    swirl = noise(5).band((700, 1800, 700, 1800, 700, 1800), 7)
    return (drone.level(0) + swirl.level(-9)).fade(1, 1)


@sound(-19)
def reversal_gate():
    """A chord played backwards, then its mirror image."""
    inward = notes("vibraphone", "B4 F#5 B5", ring=0.25).reversed().fade(0, 0.01)
    outward = notes("kalimba", "B5 F#5 E5 B4", step=0.06, ring=0.6)
    turn = noise(0.6).band((400, 3500, 400), 3).shape(0, 1, 0)
    return (inward.level(-3) + outward.at(0.23) + turn.level(-8)).room(0.7)


@sound(-22)
def windmill_hit():
    blade = notes("marimba", "D3 A3", ring=0.3, force=0.95)
    brass = bell("D4", 0.45, partials=(2.4, 3.9, 5.8))
    return (blade + brass.level(-6) + noise(0.05).band(900, 2).struck().level(-6)).room(0.3, wet=-12)


@sound(-30, loop=3.2)
def windmill_idle():
    sails = mix(noise(1.1).band((250, 650, 280), 1.6).shape(0, 1, 0).at(0.8 * turn) for turn in range(4)).below(2000)
    cogs = mix(bell(("A4", "F#4")[tooth % 2], 0.06).at(0.1 + 0.4 * tooth) for tooth in range(8))
    creak = tone(("D4", "E4", "E4"), 0.45, overtones=(0.6, 0.5, 0.3)).flutter((28, 42), 1).shape(0, 1, 0.7, 0)
    return sails.level(0) + cogs.level(-11) + creak.level(-16).at(1.3)
