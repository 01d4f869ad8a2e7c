"""The darkness and its beast: low, rough and breathy, around B."""

from synth import bell, mix, noise, notes, sound, tone, voice


def throat(pitch, seconds, vowel, roughness):
    """A growl through two resonances that glide as the jaw moves."""
    source = voice(pitch, seconds, roughness).level(0) + noise(seconds).level(-9)
    upper = tuple(2.3 * resonance for resonance in vowel)
    chest = tone(pitch, seconds, overtones=(0.6, 0.3))
    return (source.band(vowel, 4).level(0) + source.band(upper, 5).level(-5) + chest.level(-9)).below(3200)


@sound(-27, loop=3)
def moving_darkness():
    mutter = voice("B1", 3.75, roughness=0.12).band((220, 420, 260, 480, 300, 220), 3).flutter(7, 0.5)
    hiss = noise(3.75).band((1100, 1900, 900, 1700, 1100), 5).flutter(11, 0.7)
    return (mutter.level(0) + hiss.level(-13)).fade(0.75, 0.75)


@sound(-19)
def darkness_explode():
    """It bursts, and the light that it held escapes."""
    boom = tone(("B3", "B2", "F#2", "B1", "B1"), 0.55, overtones=(0.4, 0.15)).struck()
    debris = noise(0.7).band((2400, 500, 200), 0.9).flutter((45, 18), 0.5).struck()
    sparks = mix(bell(pitch, 0.4).at(0.12 + 0.06 * index) for index, pitch in enumerate(("B5", "F#6", "D6", "B6")))
    return (boom.level(0) + debris.level(-1) + sparks.level(-14)).room(0.7)


@sound(-27, loop=2.6)
def boss_breathing():
    inhale = noise(1.1).band((450, 950), 3).flutter(31, 0.4).below(2500).shape(0, 0.8, 1, 0)
    exhale = throat(("D2", "B1", "A1"), 1.4, (480, 380, 260), roughness=0.25).shape(0, 1, 0.8, 0.5, 0)
    return (inhale.level(-6) + exhale.level(0).at(1.1)).room(0.5, wet=-10)


@sound(-24, loop=1.74)
def boss_footstep():
    """Four strides to a bar of the level music."""
    def stride(pitch):
        weight = tone(("B2", pitch, pitch, pitch), 0.4, overtones=(0.5, 0.3)).struck(attack=0.005)
        rubble = noise(0.3).band((700, 250), 1).below(2000).struck(attack=0.008)
        return weight.level(0) + notes("taiko", "B2", ring=0.35).level(-3) + rubble.level(-7)

    return mix(stride(pitch).at(0.02 + 0.435 * step) for step, pitch in enumerate(("B1", "A1") * 2)).room(0.4, wet=-12)


@sound(-19)
def boss_roar_homing():
    """A long, rising howl."""
    howl = throat(("B1", "F#2", "B2", "B2", "F#2"), 1.3, (300, 620, 780, 700, 380), roughness=0.1).flutter(27, 0.45)
    return howl.shape(0, 0.9, 1, 1, 0.7, 0).room(0.9)


@sound(-19)
def boss_roar_throw():
    """A short heave, and the rush of what it hurls."""
    heave = throat(("F#2", "D2", "F#1"), 0.65, (720, 520, 280), roughness=0.22).shape(0.8, 1, 0.8, 0.5, 0).fade(0.03, 0)
    hurl = noise(0.5).band((300, 1600, 600), 2).shape(0, 1, 0)
    return (heave.level(0) + hurl.level(-7).at(0.3)).room(0.7)
