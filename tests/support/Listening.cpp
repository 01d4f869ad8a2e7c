/*
 * Renders the engine's sound frame by frame into samples, and measures samples by level, by the
 * strength of one frequency and by sharpness. The tone maker and the frequency measure share one
 * phase formula, so they agree on pitch.
 */
#include "support/Listening.h"

#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"

#include <array>
#include <complex>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr int FrameRate = 60;

double PhaseAt(float hertz, std::size_t sample) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / Audio::LoopbackSampleRate;
}

} // namespace

Heard Listen(VirtualClock& clock, double seconds) {
    Heard heard;
    for (long frame = 0; frame < std::lround(seconds * FrameRate); ++frame) {
        clock.Advance(1.0 / FrameRate);
        RunFrame();
        // Holds one frame of stereo sound: at a rate of 48000 that would be 1600 floats, 800 for
        // each side.
        std::array<float, 2 * Audio::LoopbackSampleRate / FrameRate> samples;
        Audio::Render(samples);
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            heard.Left.push_back(samples[index]);
            heard.Right.push_back(samples[index + 1]);
        }
    }
    return heard;
}

Asset<AudioClip> MakeTone(float hertz, float seconds) {
    std::vector<std::int16_t> samples(std::lround(seconds * Audio::LoopbackSampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>(16384 * std::sin(PhaseAt(hertz, index)));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, Audio::LoopbackSampleRate);
}

float LevelOf(std::span<const float> samples) {
    // The start value 0.0 makes the sum a double, which keeps long clips accurate.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float StrengthOf(float hertz, std::span<const float> samples) {
    std::complex<double> sum;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        sum += std::polar(1.0, PhaseAt(hertz, index)) * static_cast<double>(samples[index]);
    }
    // A real sine puts only half its amplitude into this sum, hence the 2: an amplitude of 0.5
    // averages to 0.25 over whole cycles and comes out as 0.5.
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

float SharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t index = 2; index < samples.size(); ++index) {
        // A straight line gives 0, while 0, 1, 0 gives 2, twice the middle sample's distance from
        // the line. Fewer than three samples give 0.
        sharpest = std::max(sharpest, std::abs(samples[index - 2] - 2 * samples[index - 1] + samples[index]));
    }
    return sharpest;
}

} // namespace Engine
