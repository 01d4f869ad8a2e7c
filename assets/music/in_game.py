"""Lightrunner: B minor over a three-three-two pulse, breaking into Sylva's call in D major for the chorus."""

from score import Score

score = Score(tempo=138, eighths=8, loudness=-24)

flute = score.part("flute", level=-7, pan=0.1, reverb=0.55)
violins = score.part("strings", level=-6, pan=-0.2, reverb=0.6)
horn = score.part("horn", level=-9, pan=0.25, reverb=0.7)
glockenspiel = score.part("glockenspiel", level=-5, pan=0.4, reverb=0.7)
marimba = score.part("marimba", level=-7, pan=-0.4, reverb=0.35)
pizzicato = score.part("pizzicato", level=-3, pan=0.45, reverb=0.45)
harp = score.part("harp", level=-7, pan=-0.3, reverb=0.6)
strings = score.part("slow strings", level=-13, pan=0.1, reverb=0.8)
bass = score.part("finger bass", level=-4, reverb=0.05)
kit = score.part("drums", level=0, reverb=0.3)

SHAKER = "x.oox.oox.oox.oo"


def run(section):
    """The running groove."""
    section.figure(marimba, "20120121", "A3", force=0.68)
    section.arpeggio(bass, "0-.0-.1-", "A1", force=0.72)
    section.drums(kit, kick="X..x..x.", shaker=SHAKER, conga="..x..o.x", low_conga="....x...")


def fill(section):
    """A roll down the toms in the last bar."""
    last = len(section.chords)
    section.bars(last, last).drums(kit, high_tom="..........ox....", tom="............xo..", low_tom="..............Xx")


start = score.section("Bm Bm G A")
run(start)
start.bars(1, 1).drums(kit, force=0.5, crash="x")
start.bars(3, 4).figure(pizzicato, ".1.2.1.2", "D4")

CHASE = """B4:3 F#5:3 E5 D5  | E5:3 D5 B4:3 r      | A4 D5 E5 F#5:3 A5:2 | E5:6 r:2 |
           B4:3 F#5:3 E5 F#5 | B5:3 A5 G5:2 F#5:2 |"""
chase = score.section("Bm G D A Bm G Em F#m")
chase.melody(flute, CHASE + "E5:3 F#5 G5:2 E5:2 | F#5:6 r:2")
chase.figure(pizzicato, ".1.2.1.2", "D4")
run(chase)

again = score.section("Bm G D A Bm G Em A")
again.melody(flute, CHASE + "G5:3 F#5 E5:2 D5:2 | E5:4 r A4 D5 E5", force=0.74)
again.melody(horn, """
    D4:8 | B3:4 D4:4 | F#4:6 D4:2 | C#4:3 D4:3 E4:2 | D4:8 | D4:4 G4:4 | G4:4 B3:4 | C#4:6 r:2""", force=0.6)
again.figure(pizzicato, ".1.2.1.2", "D4")
again.pad(strings, "F#3")
again.drums(kit, stick="..x...x.")
run(again)
fill(again)

CALL = "F#5:6 A5:2 | B5:3 A5:3 G5:2 | A5:6 F#5:2 | E5:4 r A4 D5 E5 | F#5:6 A5:2 | B5:3 C#6:3 D6:2 |"
CHORUS = CALL + "B5:3 A5:3 G5:2 | A5:4 r A4 D5 E5 |" + CALL + "A5:3 G5 E5:2 C#5:2 | D5:6 r:2"
chorus = score.section("D G D/F# A Bm G Em7 A   D G D/F# A Bm G A7 D")
chorus.melody(flute, CHORUS, force=0.76)
chorus.melody(violins, CHORUS, octave=-1, force=0.76)
chorus.figure(marimba, "0.120.120.120123", "A3", force=0.64)
chorus.arpeggio(bass, "0-00-010", "A1", force=0.72, ring=0.8)
chorus.pad(strings, "F#3", force=0.55)
chorus.drums(kit, kick="X..xX...", shaker=SHAKER, tambourine="..x...x.", snare="..o...o.", conga=".o...o.x")
for first in (1, 9):
    chorus.bars(first, first).drums(kit, force=0.6, crash="x")
summit = chorus.bars(9, 16)
summit.melody(glockenspiel, CALL + "A5:3 G5 E5:2 C#5:2 | D5:8", octave=1, force=0.6, breathe=False)
summit.melody(horn, "A3:4 D4:4 | D4:4 B3:4 | D4:3 E4:3 F#4:2 | C#4:8 | B3:4 D4:4 | G4:6 D4:2 | E4:4 G4:4 | F#4:6 r:2")
fill(chorus)

# A clearing: the drums fall back and the horn has the tune, until the run gathers again.
clearing = score.section("G A F#m Bm G A Em7 F#m")
clearing.melody(horn, """
    B3:4 D4:4 | C#4:4 E4:4 | F#4:3 E4:3 C#4:2 | D4:6 r:2 | B3:3 D4:3 G4:2 | A4:6 E4:2 | G4:3 F#4:3 E4:2 | F#4:7 r""",
                force=0.8)
clearing.arpeggio(harp, "01234543", "G2", force=0.68, ring=3)
clearing.pad(strings, "A4", force=0.52)
clearing.arpeggio(bass, "0-----0-", "A1", force=0.62)
clearing.drums(kit, shaker="x.o.x.o.x.o.x.oo", low_conga="x..o....")
clearing.bars(5, 8).drums(kit, kick="x..o..o.")
clearing.bars(5, 8).figure(pizzicato, "01201201", "D4", force=0.55)
fill(clearing)
