/*
 * Starts sounds. The public overloads that take a name only sort their arguments into the full
 * form, which finds the item and hands it to the member overload; that one sets up a pooled player
 * and starts it. Those that take a place in the table skip the name lookup.
 */
#include "framework/content/audio/AudioManager.h"

#include "framework/content/audio/SoundEntry.h"
#include "framework/runtime/logging/ZephLogger.h"

namespace Zeph {

AudioPlayerRef AudioManager::PlaySound(std::string_view name) {
    return PlaySound(name, {}, {}, {}, {}, {});
}

// An int after the name chooses a clip and a float sets the volume, so with a transform following,
// 1 means the clip at index 1 and 1.0f means full volume.
AudioPlayerRef AudioManager::PlaySound(std::string_view name, int index, Ref<Transform> trans) {
    return PlaySound(name, {}, {}, trans, {}, index);
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, float volume) {
    return PlaySound(name, volume, {}, {}, {}, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, float volume, Vector3 position) {
    return PlaySound(name, volume, position, {}, {}, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, Vector3 position) {
    return PlaySound(name, {}, position, {}, {}, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, Vector3 position, Ref<Transform> parent) {
    return PlaySound(name, {}, position, parent, {}, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, float volume, Ref<Transform> parent) {
    return PlaySound(name, volume, {}, parent, {}, {});
}

// Pitch comes before the name, since a float after the name is already taken as the volume.
AudioPlayerRef AudioManager::PlaySound(float pitch, std::string_view name) {
    return PlaySound(name, {}, {}, {}, pitch, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, Ref<Transform> parent) {
    return PlaySound(name, {}, {}, parent, {}, {});
}

AudioPlayerRef AudioManager::PlaySound(const SoundEntry& sEntry, Ref<Transform> parent) {
    return PlaySound(sEntry.Name, sEntry.Volume, {}, parent, sEntry.Pitch, {});
}

AudioPlayerRef AudioManager::PlaySound(std::string_view name, std::optional<float> volume,
                                       std::optional<Vector3> position, Ref<Transform> parent,
                                       std::optional<float> pitch, std::optional<int> index) {
    if (const auto item = FindItem(name)) return Instance().PlaySound(item, volume, position, parent, pitch, index);
    ZephLogger::LogError(Format("Cannot find audio: {0}", name));
    // A null AudioPlayerRef can still be called through its arrow, so callers may set things on
    // the result without a check.
    return nullptr;
}

AudioPlayerRef AudioManager::PlaySound(const std::shared_ptr<AudioItem>& audioItem, std::optional<float> volume,
                                       std::optional<Vector3> position, Ref<Transform> parent,
                                       std::optional<float> pitch, std::optional<int> index) {
    if (!audioItem) throw NullReferenceError();
    AudioSourceComp& player = TakePlayer();
    // UpdateVolume reads the kind of sound from the player's own item, so this must be set before
    // the settings are applied.
    player.item = audioItem;
    player.GetTransform().SetParent(parent.Get(), /*keepWorldPose=*/false);
    // Relative to the parent, or to the world without one. The default of zero also clears the
    // position left by the player's previous sound.
    player.GetTransform().SetLocalPosition(position.value_or(Vector3(0)));
    player.SetClip(audioItem->GetClip(index));
    // ApplySettingsToAudioSource adds the item's pitch to this one, so it must be reset first or
    // pitches would pile up from play to play.
    player.SetPitch(pitch.value_or(1));
    // Only a parent makes the sound spatial; a position alone leaves it flat.
    player.SetPanLevel(parent ? 1 : 0);
    // The volume is capped at 1 but has no lower bound here.
    player.ApplySettingsToAudioSource(*audioItem, std::min(volume.value_or(audioItem->Volume), 1.0f));
    // Must follow SetParent, because only a player without a parent is made to outlive scene
    // loads.
    player.SetDoDestroyOnLoad(!audioItem->DontDestroyOnLoad);
    player._InternalPlay();
    return player;
}

AudioPlayerRef AudioManager::PlaySound(int id, std::optional<int> index) {
    // An id outside the table throws std::out_of_range from `at`, and an empty entry throws
    // NullReferenceError in the member overload.
    return Instance().PlaySound(Instance().AudioItems.at(id), {}, {}, {}, {}, index);
}

AudioPlayerRef AudioManager::PlaySound(int id, Ref<Transform> parent) {
    return Instance().PlaySound(Instance().AudioItems.at(id), {}, {}, parent);
}

AudioPlayerRef AudioManager::PlaySound(int id, std::optional<float> volume) {
    return Instance().PlaySound(Instance().AudioItems.at(id), volume);
}

void AudioManager::PlayAwakeSounds() {
    for (const auto& item : AudioItems) {
        if (item && item->PlayOnAwake) PlaySound(item);
    }
    Settings.OverlayVolumeModifier = 1;
}

} // namespace Zeph
