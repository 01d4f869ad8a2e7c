/*
 * Describes the settings of a sound and picks the clip for each play. GetClip settles the simple
 * cases and otherwise lets ChooseNext work out an index from Mode and the last choice, which
 * GetClip then records for the next call.
 */
#include "framework/content/audio/AudioItem.h"

#include "engine/base/Random.h"

namespace Zeph {

void AudioItem::Describe(Fields<AudioItem>& fields) {
    fields.Add("AudioClips", &AudioItem::AudioClips);
    fields.Add("ClipNames", &AudioItem::ClipNames);
    fields.Add("DontDestroyOnLoad", &AudioItem::DontDestroyOnLoad);
    fields.Add("IsCollection", &AudioItem::IsCollection);
    fields.Add("Loop", &AudioItem::Loop);
    fields.Add("Is3D", &AudioItem::Is3D);
    fields.Add("Is3DDistanceOverridden", &AudioItem::Is3DDistanceOverridden);
    fields.Add("Mode", &AudioItem::Mode);
    fields.Add("Name", &AudioItem::Name);
    fields.Add("NameOfSyncSource", &AudioItem::NameOfSyncSource);
    fields.Add("Pan2D", &AudioItem::Pan2D);
    fields.Add("Pitch", &AudioItem::Pitch);
    fields.Add("Priority", &AudioItem::Priority);
    fields.Add("PlayOnAwake", &AudioItem::PlayOnAwake);
    fields.Add("RandomPitch", &AudioItem::RandomPitch);
    fields.Add("RandomVolume", &AudioItem::RandomVolume);
    fields.Add("SyncWithOtherAudioClip", &AudioItem::SyncWithOtherAudioClip);
    fields.Add("Type", &AudioItem::Type);
    fields.Add("MusicType", &AudioItem::MusicType);
    fields.Add("Volume", &AudioItem::Volume);
    fields.Add("ImportToXcodeBundle", &AudioItem::ImportToXcodeBundle);
    fields.Add("MaxInstanceCount", &AudioItem::MaxInstanceCount);
    fields.Add("MinVolumeDistance", &AudioItem::MinVolumeDistance);
    fields.Add("MaxVolumeDistance", &AudioItem::MaxVolumeDistance);
}

const Asset<AudioClip>& AudioItem::GetClip(std::optional<int> index) {
    // The index is ignored here, and the last choice is left as it was.
    if (!IsCollection || AudioClips.Length() <= 1) return AudioClips[0];
    // A clip asked for by index is not recorded, so it does not disturb the sequence.
    if (index) return AudioClips[*index];
    lastUsedClip = ChooseNext();
    return AudioClips[lastUsedClip];
}

int AudioItem::ChooseNext() const {
    const int count = AudioClips.Length();
    switch (Mode) {
    // A repeat moves on to the following clip instead of drawing again: with four clips, drawing 3
    // after 3 gives (3 + 1) % 4 = 0. GetClip comes here only with two or more clips, so the result
    // always differs from the last.
    case PlayMode::RandomAntiRepeat: {
        const int drawn = Random::Range(0, count);
        return drawn == lastUsedClip ? (drawn + 1) % count : drawn;
    }
    case PlayMode::Random: return Random::Range(0, count);
    // The starting value of -1 makes the first choice 0, and the remainder leads from the last
    // clip back to 0.
    case PlayMode::Sequential: return (lastUsedClip + 1) % count;
    // Both -1 and 0 lead to the last clip, so three clips play as 2, 1, 0, 2.
    case PlayMode::Reverse: return lastUsedClip > 0 ? lastUsedClip - 1 : count - 1;
    }
    return lastUsedClip;
}

} // namespace Zeph
