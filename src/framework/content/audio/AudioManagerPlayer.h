#pragma once

#include "framework/content/audio/SoundEntry.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"

namespace Zeph {

/// Plays and stops the sounds that a template gives it. An index with no sound does nothing.
class AudioManagerPlayer final : public ZephBehaviour {
public:
    static constexpr std::string_view TypeName = "AudioManagerPlayer";
    static void Describe(Fields<AudioManagerPlayer>& fields);

    void Play(int index);
    void Stop(int index);

    void ZephAwake() override;
    void Start() override;

    /// Plays the first sound before its first frame.
    bool PlayOnEnable = false;
    float FadeDuration = 0;
    bool Play2D = false;
    /// Plays even a loop only once.
    bool ForceOnce = false;
    std::vector<SoundEntry> Sounds;
    /// The player of each sound's latest play.
    std::vector<AudioPlayerRef> SourceComponents;

private:
    bool HasSound(int index) const;
};

} // namespace Zeph
