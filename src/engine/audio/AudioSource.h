#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioDevice;
class Voice;
struct VoiceSettings;

/// Plays a clip. It keeps its own unscaled time, so it behaves the same with and without a sound device, and borrows
/// one of the device's voices only while it can be heard.
///
/// A loop ends when its object is deactivated. A sound that plays once is heard to its end whatever befalls its object.
class AudioSource final : public Component {
public:
    static constexpr std::string_view TypeName = "AudioSource";
    static void Describe(Fields<AudioSource>& fields);

    ~AudioSource() override;

    /// Starts from the beginning, or from the position set while it was stopped. Without a clip it does nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while it is paused.
    bool IsPlaying() const { return state == State::Playing; }

    /// The playback position in seconds.
    float PlaybackTime() const { return static_cast<float>(position); }
    /// A position past the end wraps round in a loop and ends any other sound.
    void SetPlaybackTime(float seconds);

    /// A new clip is taken up by the next Play.
    Asset<AudioClip> Clip;
    /// From 0 to 1.
    float Volume = 1;
    /// The speed of playback.
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnAwake = true;
    /// From -1 (left) to 1 (right), as far as the sound is flat.
    float StereoPan = 0;
    /// From 0 (flat) to 1 (placed in the world).
    float SpatialBlend = 0;
    /// A placed sound is full within the first distance and falls in a straight line to nothing at the second.
    float MinDistance = 1;
    float MaxDistance = 50;
    /// When too many sounds play at once, those with the lowest numbers are heard.
    int Priority = 128;
    /// A label for those who sort sources into groups; there is one output.
    std::string MixerGroup;

    // For the frame loop.

    /// Moves a playing source on in time.
    void Advance(float elapsed);
    /// Brings its voice into line with it; a null device leaves it without one. True when it has a voice.
    bool Sound(AudioDevice* device);

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Halt(State next);
    void MoveTo(double seconds);
    void ReleaseVoice();
    VoiceSettings AsHeard() const;

    State state = State::Stopped;
    std::shared_ptr<const AudioClip> current;
    double position = 0;
    /// Set until the frame in which it was started or moved has ended, since that frame's time passed before.
    bool isFresh = false;
    Voice* voice = nullptr;
};

} // namespace Engine
