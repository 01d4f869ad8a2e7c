#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The volumes and mutes that apply to every player.
struct AudioManagerSettings {
    static constexpr std::string_view TypeName = "AudioManagerSettings";
    static void Describe(Fields<AudioManagerSettings>& fields);

    bool IsAllMuted = false;
    bool IsMusicMuted = false;
    bool IsSoundEffectsMuted = false;
    float MasterVolume = 1;
    /// How far an overlay music has ducked everything else just now.
    float OverlayVolumeModifier = 1;
    float MusicVolume = 1;
    float SoundEffectsVolume = 1;
    /// How far a placed sound is heard, unless its item says otherwise.
    float PanDistance = 50;
};

} // namespace Zeph
