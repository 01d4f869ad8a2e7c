/*
 * Measures an engine frame while twelve looping sounds play, with a loopback device that is
 * rendered by hand or with none. The benchmark library may call the function several times to
 * settle on an iteration count, so each call starts the application and its sounds afresh, and
 * clears the scenes and audio at its end.
 */
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr int FrameRate = 60;
constexpr int EffectLoops = 10;

void PlayLoop(std::string_view path) {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.Clip = Asset<AudioClip>(path);
    // Looping keeps the number of playing sounds the same however many iterations are run.
    source.Loop = true;
    source.Play();
}

/// A frame with two streams and ten effects. With a device it includes the mixing, which speakers do on their own
/// thread.
void SoundFrame(benchmark::State& state, bool hasDevice) {
    static VirtualClock clock;
    Application::Start(clock, 1);
    if (hasDevice) Audio::OpenLoopback();
    PlayLoop("Music/in_game");
    PlayLoop("Sound/ambience");
    for (int i = 0; i < EffectLoops; ++i) {
        PlayLoop("Sound/moving_darkness");
    }

    // Holds the sound of one frame in two channels: at a rate of 48000, for example, 2 * 48000 /
    // 60 = 1600 values.
    std::vector<float> samples(2 * Audio::LoopbackSampleRate / FrameRate);
    const auto frame = [&] {
        clock.Advance(1.0 / FrameRate);
        RunFrame();
        if (hasDevice) Audio::Render(samples);
    };
    // One frame goes untimed, so that the work of the first does not count.
    frame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring(frame);
    }

    // This is the total over all iterations, not a mean for each frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    Scenes::Clear();
    Audio::Shutdown();
}

BENCHMARK_CAPTURE(SoundFrame, with a device, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SoundFrame, in silence, false)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
