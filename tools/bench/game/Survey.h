#pragma once

#include "engine/base/Math.h"
#include "game/Sylva.h"

namespace Sylva::Bench {

/// The length of a level's heaviest stretch, in frames.
inline constexpr int StretchFrames = 360;

/// What one level costs when it is played along its route, with every frame batched but none drawn.
struct LevelCost {
    int Level = 0;
    bool HasChase = false;
    /// Processor seconds of the frame that builds the level, with no template loaded yet.
    double BuildTime = 0;
    /// Processor seconds of the median frame.
    double FrameTime = 0;

    /// Those in which she runs, with no screen open but the HUD.
    int SteadyFrames = 0;
    /// In the steady frames, all together.
    int Allocations = 0;

    // The worst of the steady frames.
    float Fill = 0;
    int DrawCalls = 0;

    /// The frame count at which the stretch with the most fill begins, and its mean fill.
    int StretchStart = 0;
    float StretchFill = 0;
};

/// Plays a level in a process of its own. With more than one copy, the others lie beyond its gate.
LevelCost SurveyLevel(int level, int copies = 1);
/// Every level, played on the first call.
const std::vector<LevelCost>& SurveyLevels();

} // namespace Sylva::Bench
