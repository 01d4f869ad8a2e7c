#pragma once

#include "engine/audio/ClipReader.h"

#include <array>

namespace Engine {

/// How a voice sounds just now.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    /// From -1 (left) to 1 (right). A stereo clip keeps its own image.
    float Pan = 0;
    bool Loop = false;

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

/// One channel of the sound device, fed with a clip a little ahead of what is heard.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool IsFree() const { return state == State::Free; }

    void Start(std::shared_ptr<const AudioClip> clip, float seconds, const VoiceSettings& settings);
    void Apply(const VoiceSettings& settings);
    /// Falls silent without a click and is free a moment later.
    void Release();
    /// Plays on to the end of its clip and is free then.
    void LetRing();

    void Update(float elapsed);

private:
    enum class State { Free, Held, Ringing, Fading };

    /// Together they hold a second and a half, which outlasts the stall of a scene load.
    static constexpr int BufferCount = 16;
    static constexpr int BufferFrames = 4096;

    void Feed();
    void Free();

    State state = State::Free;
    unsigned source = 0;
    /// The first `idleBuffers` of them are not queued.
    std::array<unsigned, BufferCount> buffers{};
    int idleBuffers = BufferCount;
    std::optional<ClipReader> reader;
    /// What the device has last been told; a release sets the gain apart.
    std::optional<VoiceSettings> applied;
    bool loops = false;
    bool fadesIn = false;
    float fadeLeft = 0;
    float sinceFeed = 0;
};

} // namespace Engine
