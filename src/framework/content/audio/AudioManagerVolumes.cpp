/*
 * Changes volumes and mutes in Settings and passes them on to the pooled players; sounds started
 * later read the same settings. It also ducks the other sounds while an overlay music plays: a
 * timed ramp moves OverlayVolumeModifier down from 1, and the end of the music starts a second
 * ramp back up, after which the next overlay is let in.
 */
#include "framework/content/audio/AudioManager.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/routines/RoutineHandler.h"

namespace Zeph {
namespace {

constexpr float OverlayRampSeconds = 0.5f;

} // namespace

void AudioManager::SetMasterVolume(float volume) {
    Instance().Settings.MasterVolume = Clamp01(volume);
    UpdateVolumeSettings();
}

void AudioManager::SetMusicVolume(float volume) {
    Instance().Settings.MusicVolume = Clamp01(volume);
    UpdateVolumeSettings();
}

void AudioManager::SetSoundEffectsVolume(float volume) {
    Instance().Settings.SoundEffectsVolume = Clamp01(volume);
    UpdateVolumeSettings();
}

void AudioManager::UpdateVolumeSettings() {
    for (const AudioPlayerRef& player : Pool()) {
        player->UpdateVolume(1);
    }
}

void AudioManager::MuteAll() {
    RemoveAllMissingSources();
    Settings.IsAllMuted = true;
    for (const AudioPlayerRef& player : Pool()) {
        player->Mute();
    }
}

void AudioManager::UnMuteAll() {
    RemoveAllMissingSources();
    Settings.IsAllMuted = false;
    for (const AudioPlayerRef& player : Pool()) {
        // UnMute leaves a player silent if its kind is muted: with music muted beforehand, MuteAll
        // and then UnMuteAll bring back the effects only.
        player->UnMute();
    }
}

void AudioManager::MuteAllSoundEffects() {
    SetKindMuted(AudioItem::SoundType::SoundEffect, true);
}

void AudioManager::UnMuteAllSoundEffects() {
    SetKindMuted(AudioItem::SoundType::SoundEffect, false);
}

void AudioManager::MuteAllMusic() {
    SetKindMuted(AudioItem::SoundType::Music, true);
}

void AudioManager::UnMuteAllMusic() {
    SetKindMuted(AudioItem::SoundType::Music, false);
}

void AudioManager::SetKindMuted(AudioItem::SoundType kind, bool muted) {
    // The loop below writes through `source` without a check, so players that lost theirs have to
    // go first.
    RemoveAllMissingSources();
    (kind == AudioItem::SoundType::Music ? Settings.IsMusicMuted : Settings.IsSoundEffectsMuted) = muted;
    // While everything is muted only the flag changes, and UnMuteAll later acts on it.
    if (Settings.IsAllMuted) return;
    for (const AudioPlayerRef& player : Pool()) {
        if (player->item->Type == kind) player->source->Mute = muted;
    }
}

AudioPlayerRef AudioManager::PlayOverlay(std::string_view name, float volumeModifier) {
    if (Statics().playeOverlayasNormal) return PlaySound(name);
    if (Statics().disableOverlay) return nullptr;
    if (Statics().CurrentOverLay) {
        ZephLogger::LogError("An overlay music is already playing");
        return nullptr;
    }
    const AudioPlayerRef player = PlaySound(name);
    if (!player) return nullptr;
    Statics().CurrentOverLay = player;
    // Has to follow PlaySound, which clears this flag while it applies the item's settings.
    player->disableOverlay = true;

    AudioManager& manager = Instance();
    manager.overlayModifier = volumeModifier;
    manager.UpdateOverlayVolumeToken.Cancel();
    manager.UpdateOverlayVolumeToken =
        CallbackManager::PeriodicCallbackPersistent(&manager, MID_UPDATE_OVERLAY_VOLUME, OverlayRampSeconds);
    // The wait is set up after playback has begun, since it ends as soon as the source is not
    // playing.
    RoutineHandler::Run(player->WaitForMusicEnd([] { Instance().RestoreFromOverlay(); }));
    return player;
}

void AudioManager::RestoreFromOverlay() {
    // The way back starts from the level reached. If the music ends while the modifier is at 0.6
    // on its way to 0.2, the others rise from 0.6 instead of dropping first.
    overlayModifier = Settings.OverlayVolumeModifier;
    UpdateOverlayVolumeToken.Cancel();
    UpdateOverlayVolumeToken = CallbackManager::PeriodicCallbackInversePersistent(
        this, MID_UPDATE_OVERLAY_VOLUME, MID_DISABLE_OVERLAY, OverlayRampSeconds);
}

void AudioManager::OnCallback(int methodID, float time) {
    if (methodID == MID_UPDATE_OVERLAY_VOLUME) {
        UpdateOverlayVolume(time);
    } else {
        DisableOverlay();
    }
}

void AudioManager::UpdateOverlayVolume(float delta) {
    // With an overlayModifier of 0.2, a delta of 0.5 gives 0.6 and a delta of 1 gives 0.2.
    Settings.OverlayVolumeModifier = Lerp(1.0f, overlayModifier, Clamp01(delta));
    UpdateVolumeSettings();
}

void AudioManager::DisableOverlay() {
    std::exchange(Statics().CurrentOverLay, nullptr)->disableOverlay = false;
}

} // namespace Zeph
