#pragma once

#include <span>

/// The program's sound output. Until a device is open, every source plays in silence.
namespace Engine::Audio {

inline constexpr int LoopbackSampleRate = 44100;

/// Returns at once. Sounds are heard from the frame in which the machine's device has opened, if it has one.
void OpenSpeakers();
/// Sends all sound to `Render` instead.
void OpenLoopback();
/// Fills interleaved stereo samples with what the loopback device plays next.
void Render(std::span<float> samples);

// For the frame loop and the application.

void Update();
/// Holds every sound where it is while the program is in the background.
void SetSuspended(bool suspended);
void Shutdown();

} // namespace Engine::Audio

namespace Engine {

void RegisterAudioComponents();

} // namespace Engine
