#pragma once

#include "game/Sylva.h"

/// The measurements of the whole game. Each prints its figures, and throws when it cannot take them.
namespace Sylva::Bench {

/// What this machine charges for an empty frame and for a screen of fill, to read the other figures by.
void MeasureScale();
/// How soon the real program shows its first frame.
void MeasureStart();
/// What each level costs to build, run and draw along its route, what its length adds, and sylva-drive's pace.
void MeasureLevels();
/// The frame rate and the processor time in a window, in the menu and where a level is heaviest.
void MeasureFrames();
/// The resident memory of a long session in a window.
void MeasureMemory();
/// The size of the baked assets, and how long they take to bake from nothing.
void MeasureAssets();

} // namespace Sylva::Bench
