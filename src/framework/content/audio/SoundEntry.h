#pragma once

#include "framework/content/audio/AudioSourceComp.h"

namespace Zeph {

enum class AudioPan { Auto, Force2D, Force3D };

constexpr std::array<std::string_view, 3> EnumNames(AudioPan) {
    return {"Auto", "Force2D", "Force3D"};
}

/// Marks a text field as the name of a sound.
struct SoundAttribute {};

/// A sound that a component names, with a volume, pitch and panning of its own.
class SoundEntry {
public:
    static constexpr std::string_view TypeName = "SoundEntry";
    static void Describe(Fields<SoundEntry>& fields);

    /// False when the name is empty or "None". It is decided once.
    bool Enabled() const;
    /// Null for an unknown name.
    std::shared_ptr<AudioItem> Item() const;
    float Length() const;

    // Each returns the player of its latest play.

    AudioPlayerRef Play(Ref<Transform> trans);
    AudioPlayerRef PlayWithFade(Ref<Transform> trans, float fadeDuration);
    AudioPlayerRef PlayOverlay();
    void Stop();

    /// Plays with the item's own settings only.
    bool UseGlobalSettings = false;
    std::string Name;
    float Pitch = 1;
    float Volume = 1;
    AudioPan Pan = AudioPan::Auto;

private:
    mutable std::optional<bool> enabled;
    AudioPlayerRef m_AudioSourceComp;
};

} // namespace Zeph
