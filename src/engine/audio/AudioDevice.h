#pragma once

#include "engine/audio/Voice.h"

namespace Engine {

/// An open OpenAL device and its voices. There is at most one at a time.
class AudioDevice {
public:
    static constexpr int VoiceCount = 48;

    /// Null when the machine has no sound. It can take long, and may be called on any thread.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only into `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    /// Keeps the sound libraries from printing complaints of their own. It changes the environment, so it belongs on
    /// the main thread.
    static void HushLibraries();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    /// Null while every voice is busy.
    Voice* FindFreeVoice();
    void Update(float elapsed);
    void SetSuspended(bool suspended);
    /// Fills interleaved stereo samples with what a loopback device plays next.
    void Render(std::span<float> samples);

private:
    std::unique_ptr<Handles> handles;
    std::array<Voice, VoiceCount> voices;
};

} // namespace Engine
