"""The Waking Wood: a slow waltz in D major. Its rising call, A D E F#, is Sylva's own and returns all over the game."""

from score import Score

score = Score(tempo=100, eighths=6, loudness=-23)

flute = score.part("flute", level=-5, pan=0.1, reverb=0.7)
oboe = score.part("oboe", level=-5, pan=-0.1, reverb=0.7)
celesta = score.part("celesta", level=0, pan=0.4, reverb=0.9)
harp = score.part("harp", level=-2, pan=-0.35, reverb=0.7)
strings = score.part("slow strings", level=-9, pan=0.15, reverb=0.9)
cello = score.part("cello", level=-8, pan=0.3, reverb=0.7)
choir = score.part("choir", level=-9, pan=-0.2, reverb=1)
bass = score.part("double bass", level=-1, reverb=0.3)

dawn = score.section("D Gmaj7 D Asus")
dawn.arpeggio(harp, "012343", "F#2", force=0.55, ring=4)
dawn.pad(strings, "A3", force=0.42)
dawn.melody(celesta, "r:2 A5:2 D6:2 | F#6:6 | r:2 A5:2 F#6:2 | E6:6", force=0.5, breathe=False)

theme = score.section("D D/F# G D Em7 Bm Gmaj7 A   D F#m G D/F# Em7 D/A A D")
theme.melody(flute, """
    A4:2 D5:2 E5:2 | F#5:4 A5:2 | B5:3 A5 G5:2 | A5:4 F#5:2 |
    G5:3 F#5 E5:2 | F#5:2 D5:2 B4:2 | D5:3 E5 F#5:2 | E5:5 r |
    A4:2 D5:2 E5:2 | F#5:4 A5:2 | B5:3 C#6 D6:2 | A5:4 F#5:2 |
    G5:3 A5 B5:2 | F#5:3 E5 D5:2 | E5:3 D5 C#5:2 | D5:5 r""")
theme.arpeggio(harp, "012343", "F#2", ring=3)
theme.pad(strings, "A3")
theme.arpeggio(bass, "0-----", "A1")
theme.bars(9, 16).melody(cello, "F#3:6 | A3:4 C#4:2 | D4:4 B3:2 | D4:4 A3:2 | B3:4 G3:2 | A3:6 | A3:4 G3:2 | F#3:5 r")

# The shadow of the darkness: B minor, and two chords borrowed from D minor before the light returns.
shadow = score.section("Bm F#m G D Em Bm C A")
shadow.melody(oboe, """
    B4:3 C#5 D5:2 | C#5:4 A4:2 | B4:2 D5:2 G5:2 | F#5:5 r | E5:3 F#5 G5:2 | F#5:4 D5:2 | E5:2 G5:2 E5:2 | C#5:5 r""")
shadow.arpeggio(harp, "0-2132", "F#2", force=0.56, ring=2)
shadow.pad(choir, "F#3")
shadow.arpeggio(bass, "0-----", "A1")
shadow.bars(4, 4).figure(celesta, "..0123", "A5", force=0.5, ring=3)
shadow.bars(8, 8).figure(celesta, "..0123", "A5", force=0.5, ring=3)

HOPE = """
    D5:3 E5 F#5:2 | A5:4 F#5:2 | G5:2 B5:2 D6:2 | D6:3 C#6 A5:2 |
    B5:3 A5 G5:2 | Bb5:3 A5 G5:2 | F#5:4 D5:2 | E5:5 r"""
hope = score.section("Bm F#m G D/F# Em7 Gm D/A A")
hope.melody(flute, HOPE, force=0.76)
hope.melody(cello, HOPE, octave=-2, force=0.72)
hope.arpeggio(harp, "012345654321", "F#2", force=0.55, ring=4)
hope.pad(strings, "D4", force=0.58)
hope.pad(choir, "F#3")
hope.arpeggio(bass, "0---1-", "A1")

lullaby = score.section("D D/F# G D Em7 Bm Gmaj7 Asus")
lullaby.melody(celesta, """
    A5:2 D6:2 E6:2 | F#6:4 A6:2 | B6:3 A6 G6:2 | A6:4 F#6:2 | G6:3 F#6 E6:2 | F#6:2 D6:2 B5:2 | D6:4 B5:2 | A5:6""",
               force=0.62, breathe=False)
lullaby.arpeggio(harp, "0-2-3-", "F#2", force=0.55, ring=2)
lullaby.pad(strings, "A3", force=0.45)
