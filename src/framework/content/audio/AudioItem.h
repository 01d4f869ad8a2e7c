#pragma once

#include "framework/content/audio/Clips.h"

#include <array>

namespace Zeph {

/// One named sound: its clips, how the next is chosen, and the settings that its player takes on.
class AudioItem {
public:
    static constexpr std::string_view TypeName = "AudioItem";
    static void Describe(Fields<AudioItem>& fields);

    enum class PlayMode { RandomAntiRepeat, Random, Sequential, Reverse };
    enum class SoundType { SoundEffect, Music };
    enum class MusicTypeEnum {
        Other = 1,
        Kingdom = 2,
        Forest = 4,
        Village = 8,
        Swamp = 16,
        Wasteland = 32,
        DwarvenMine = 64
    };

    /// The clip of that index, or else the next by `Mode`. An item that is no collection always gives its first.
    const Asset<AudioClip>& GetClip(std::optional<int> index = {});
    void Preload() const { AudioClips.Preload(); }

    Clips AudioClips;
    std::vector<std::string> ClipNames;
    bool DontDestroyOnLoad = false;
    bool IsCollection = false;
    bool Loop = false;
    bool Is3D = false;
    /// Heard between MinVolumeDistance and MaxVolumeDistance instead of up to the manager's PanDistance.
    bool Is3DDistanceOverridden = false;
    PlayMode Mode = PlayMode::RandomAntiRepeat;
    std::string Name;
    std::string NameOfSyncSource;
    float Pan2D = 0;
    float Pitch = 1;
    int Priority = 128;
    bool PlayOnAwake = false;
    /// How far a play may stray either way.
    float RandomPitch = 0;
    float RandomVolume = 0;
    bool SyncWithOtherAudioClip = false;
    SoundType Type = SoundType::SoundEffect;
    MusicTypeEnum MusicType{};
    float Volume = 1;
    bool ImportToXcodeBundle = false;
    int MaxInstanceCount = -1;
    float MinVolumeDistance = 0;
    float MaxVolumeDistance = 0;

private:
    int ChooseNext() const;

    int lastUsedClip = -1;
};

constexpr std::array<std::string_view, 4> EnumNames(AudioItem::PlayMode) {
    return {"RandomAntiRepeat", "Random", "Sequential", "Reverse"};
}

constexpr std::array<std::string_view, 2> EnumNames(AudioItem::SoundType) {
    return {"SoundEffect", "Music"};
}

} // namespace Zeph
