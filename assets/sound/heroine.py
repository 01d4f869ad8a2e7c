"""Sylva: light, airy and woody. Every pitched effect keeps to D E F# A B, which suits any bar of either piece."""

from synth import bell, mix, noise, notes, sound, tone


@sound(-21, takes=[("D5", "A5"), ("E5", "B5"), ("B4", "F#5")])
def sylva_jump(leap):
    low, high = leap
    hop = tone((low, high, high, high), 0.22, overtones=(0.18, 0.05)).struck(attack=0.012)
    air = noise(0.2).band((900, 3200), 1.5).shape(0.4, 1, 0.5, 0)
    return (hop.level(0) + air.level(-13)).room(0.25, wet=-12)


@sound(-27)
def sylva_jump_or_land01():
    thud = tone(("D4", "D3", "A2", "A2"), 0.16, overtones=(0.3,)).struck()
    grass = noise(0.18).band((2200, 900), 0.9).struck(attack=0.008)
    return thud.level(0) + grass.level(-7)


@sound(-33, takes=[1300, 1650, 1450, 1900])
def footstep_01(brightness):
    grass = noise(0.1).band((brightness, brightness * 0.6), 1.1).below(5000).struck(attack=0.006)
    return grass.level(0) + tone(("A3", "D3"), 0.06).struck().level(-4)


@sound(-32, takes=["A4", "B4", "F#4"])
def footstep_metal_01(pitch):
    plate = bell(pitch, 0.24, partials=(2.32, 4.25, 6.63))
    return plate.level(0) + noise(0.03).band(3000, 1.5).struck(attack=0.001).level(-7)


@sound(-36)
def sylva_breath01():
    inhale = noise(0.5).band((1300, 1900), 3).shape(0, 0.8, 1, 0)
    exhale = noise(0.75).band((1500, 850), 3).shape(0, 1, 0.7, 0.4, 0)
    return (inhale.level(-4) + exhale.level(0).at(0.55)).below(4000)


@sound(-29, loop=2)
def sylva_parachute():
    wind = noise(2.5).band((700, 1000, 800, 700), 1.4).below(3500)
    leaf = noise(2.5).band(2400, 2).below(5000).flutter(14, 0.9)
    whistle = noise(2.5).band("A5", 70)
    return (wind.level(0) + leaf.level(-9) + whistle.level(-9)).fade(0.5, 0.5)


@sound(-19)
def sylva_shot():
    string = notes("harp", "D4 A4", step=0.008, ring=0.35, force=0.95)
    arrow = noise(0.3).band((1200, 5000, 3500), 3).shape(0.3, 1, 0.4, 0)
    spark = tone(("A5", "D7", "D7"), 0.25).struck(attack=0.02)
    return (string + arrow.level(-7) + spark.level(-14)).room(0.4, wet=-10)


@sound(-27, loop=1)
def sylva_arrow_fly_loop():
    shimmer = mix(noise(1.25).band(pitch, 60) for pitch in ("D6", "A6", "E7")).flutter(16, 0.5)
    return (shimmer.level(0) + noise(1.25).band(2600, 2).below(6000).level(-9)).fade(0.25, 0.25)


@sound(-19)
def sylva_birt():
    """Her call, as the light gathers into her again."""
    gathering = noise(0.45).band((600, 4500), 4).shape(0, 0.7, 1, 0)
    return (notes("celesta", "A4 D5 E5 F#5 A5", step=0.075, ring=0.7) + gathering.level(-15)).room(0.8)


@sound(-18)
def sylva_death():
    """Her call backwards, sinking into B minor."""
    blow = tone(("B3", "B2", "B1"), 0.4, overtones=(0.4, 0.2)).struck()
    scatter = noise(0.8).band((3600, 400), 2.5).struck(attack=0.01)
    falling = notes("music box", "F#5 E5 D5 B4 F#4", step=0.1, ring=0.7)
    return (blow.level(-2) + scatter.level(-8) + falling.at(0.04)).room(0.9)
