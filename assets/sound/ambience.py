"""The forest itself, under everything else."""

from synth import mix, noise, sound, tone

SECONDS = 24
OVERLAP = 2


def warbler():
    return mix(tone(("A6", "E7", "D7"), 0.09).shape(0, 1, 0).at(0.13 * chirp) for chirp in range(4))


def thrush():
    call = tone(("D7", "F#7", "E7", "E7"), 0.3).shape(0, 1, 0.8, 0)
    return call + tone(("B6", "A6"), 0.4, vibrato=0.03, rate=32).shape(0, 1, 0.6, 0).at(0.38)


def dove():
    return mix(tone(pitch, 0.4, overtones=(0.1,)).shape(0, 1, 0.7, 0).at(0.45 * index)
               for index, pitch in enumerate((("A4", "B4", "B4"), ("A4", "F#4"), ("F#4", "F#4"))))


def ear(gusts, birds):
    wind = noise(SECONDS + OVERLAP).below(520).above(110).shape(*gusts)
    leaves = noise(SECONDS + OVERLAP).above(1800).below(4200).shape(*(gust * gust for gust in gusts))
    song = mix(bird().room(1, wet=0).level(level).at(time) for time, bird, level in birds)
    return (wind.level(0) + leaves.level(-15)).fade(OVERLAP, OVERLAP) + song


@sound(-35, loop=SECONDS)
def ambience():
    left = ear((0.7, 0.9, 0.65, 0.6, 1, 0.75, 0.6, 0.85, 0.7),
               [(2, warbler, -9), (11.5, dove, -11), (17, thrush, -22)])
    right = ear((0.7, 0.7, 0.9, 0.6, 0.75, 1, 0.65, 0.7, 0.7),
                [(6.5, thrush, -10), (11.5, dove, -21), (20, warbler, -19)])
    return left, right
