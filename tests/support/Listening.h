#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"

namespace Engine {

/// What came out of the loopback device.
struct Heard {
    std::vector<float> Left;
    std::vector<float> Right;
};

/// Runs the frames of that many seconds, and renders the sound of each.
Heard Listen(VirtualClock& clock, double seconds);

/// A mono sine at half of full scale.
Asset<AudioClip> MakeTone(float hertz, float seconds);

/// The root of the mean square.
float LevelOf(std::span<const float> samples);
/// The amplitude of one frequency among the others.
float StrengthOf(float hertz, std::span<const float> samples);
/// The most that any sample departs from the line through its neighbours: a click stands out in it.
float SharpestBend(std::span<const float> samples);

} // namespace Engine
