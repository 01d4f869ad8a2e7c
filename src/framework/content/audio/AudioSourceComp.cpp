#include "framework/content/audio/AudioSourceComp.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/content/audio/AudioManager.h"

namespace Zeph {
namespace {

// Anything that is not music follows the sound effects switch.
bool IsKindMuted(const AudioItem& item) {
    return item.Type == AudioItem::SoundType::Music ? AudioManager::IsMusicMuted()
                                                    : AudioManager::IsSoundEffectsMuted();
}

float Stray(float halfWidth) {
    return Random::Range(-halfWidth, halfWidth);
}

void RunOnce(std::function<void()>& action) {
    // The action is emptied before it is called, so that it cannot run twice, even if it stops or
    // restarts the same player.
    if (const auto pending = std::exchange(action, nullptr)) pending();
}

} // namespace

void AudioSourceComp::Describe(Fields<AudioSourceComp>& fields) {
    fields.Add("source", &AudioSourceComp::source);
}

void AudioSourceComp::ZephAwake() {
    if (doDestroyOnLoad) Destroy(GetSceneObject());
    SetEnabled(false);
}

void AudioSourceComp::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_UPDATE_VOLUME: UpdateVolume(time); break;
    case MID_INTERNAL_STOP: InternalStop(); break;
    case MID_PAUSE: Pause(); break;
    }
}

void AudioSourceComp::SetVolume(float value) {
    // What volume() reads back already contains the master volume, so passing it in here again
    // would apply the master twice.
    Write(&AudioSource::Volume, AudioManager::MasterVolume() * value);
}

float AudioSourceComp::length() const {
    return source && source->Clip ? source->Clip->Length() : 0;
}

void AudioSourceComp::SetDoDestroyOnLoad(bool value) {
    if (!source) return;
    doDestroyOnLoad = value;
    // An attached player would take its whole hierarchy along.
    if (!value && !GetTransform().Parent()) Scenes::DontDestroyOnLoad(GetSceneObject());
}

void AudioSourceComp::SetPitchToTimescale(bool value) {
    if (source) SetEnabled(value);
}

void AudioSourceComp::SetTime(float seconds) {
    if (source) source->SetPlaybackTime(seconds);
}

void AudioSourceComp::PreInitialize() {
    if (Identity().IsAlive()) source = GetComponent<AudioSource>();
}

void AudioSourceComp::ApplySettingsToAudioSource(const AudioItem& audioSettings, std::optional<float> volume) {
    // Ends the previous sound first, so that whoever waits for it is called before the new
    // settings are in place.
    InternalStop();
    // A given volume is used as it is; RandomVolume only varies the item's own.
    originVolume = volume ? *volume : audioSettings.Volume + Stray(audioSettings.RandomVolume);
    PreInitialize();
    if (!source) return;

    const AudioManagerSettings& settings = AudioManager::Instance().Settings;
    const bool hasOwnDistances = audioSettings.Is3DDistanceOverridden;
    // Adds to the pitch already on the source, so the caller sets a base first. A base of 1.2 and
    // an item pitch of 0.9 give 1.1, before the random part.
    source->Pitch += audioSettings.Pitch - 1 + Stray(audioSettings.RandomPitch);
    source->Loop = audioSettings.Loop;
    source->StereoPan = audioSettings.Pan2D;
    source->Priority = audioSettings.Priority;
    source->MinDistance = hasOwnDistances ? audioSettings.MinVolumeDistance : 0;
    source->MaxDistance = hasOwnDistances ? audioSettings.MaxVolumeDistance : settings.PanDistance;
    source->Mute = settings.IsAllMuted || IsKindMuted(audioSettings);
    // A pooled player may have carried the overlay music last, and would otherwise escape the
    // ducking.
    disableOverlay = false;
    UpdateVolume(1);
    SetEnabled(false);
}

void AudioSourceComp::UpdateVolume(float delta) {
    const AudioManagerSettings& settings = AudioManager::Instance().Settings;
    const float ducking = disableOverlay ? 1 : settings.OverlayVolumeModifier;
    const float ofKind = item->Type == AudioItem::SoundType::Music ? settings.MusicVolume : settings.SoundEffectsVolume;
    // SetVolume adds the master as the last factor. An originVolume of 0.5, a kind volume of 0.8
    // and a master of 0.5, with the rest at 1, give 0.2.
    SetVolume(ducking * delta * ofKind * originVolume * volumeModifier);
}

// Drops any fade and ends the wait for an earlier play, then sets the volume before the source
// starts. Random looping is left running, because LoopRandomly starts each clip through this
// method.
void AudioSourceComp::_InternalPlay() {
    if (!source) return;
    UpdateVolumeToken.Cancel();
    FinishStopAction();
    volumeModifier = 1;
    UpdateVolume(1);
    source->Play();
    isPaused = false;
}

void AudioSourceComp::InternalStop() {
    isPaused = false;
    UpdateVolumeToken.Cancel();
    if (source) source->Stop();
    // Runs after the source has stopped, so the action finds the player silent.
    FinishStopAction();
    randomLooping.Stop();
}

void AudioSourceComp::InternalStop(float fadeDuration) {
    StartFadeOut(fadeDuration, MID_INTERNAL_STOP);
}

void AudioSourceComp::Pause() {
    if (!source) return;
    UpdateVolumeToken.Cancel();
    source->Pause();
    // Keeps isPlaying true, so that TakePlayer does not give a paused player to another sound.
    isPaused = true;
}

void AudioSourceComp::Pause(float fadeDuration) {
    StartFadeOut(fadeDuration, MID_PAUSE);
}

void AudioSourceComp::Resume() {
    if (!source) return;
    UpdateVolumeToken.Cancel();
    // A fade to the pause may have left the volume at zero, so full share is restored before the
    // source goes on.
    volumeModifier = 1;
    UpdateVolume(1);
    source->UnPause();
    isPaused = false;
}

void AudioSourceComp::Resume(float fadeDuration) {
    Resume();
    // Resume has just set full volume; the fade sets it to zero again within the same call.
    StartFadeIn(fadeDuration, 1);
}

void AudioSourceComp::FadeIn(float fadeDuration, float vm) {
    FinishStopAction();
    StartFadeIn(fadeDuration, vm);
}

void AudioSourceComp::UnMute() {
    if (!IsKindMuted(*item)) Write(&AudioSource::Mute, false);
}

void AudioSourceComp::StartRandomLooping() {
    if (!source) return;
    // Without this an earlier loop would go on and change clips against the new one.
    randomLooping.Stop();
    randomLooping = StartRoutine(LoopRandomly(this));
}

Routine AudioSourceComp::WaitForMusicEnd(std::function<void()> action) {
    return WatchForEnd(this, std::make_shared<std::function<void()>>(std::move(action)));
}

void AudioSourceComp::StartFadeIn(float fadeDuration, float target) {
    if (!source) return;
    // The target scales the whole fade: with a target of 0.5, a tick of 0.5 plays at a quarter of
    // the usual volume.
    volumeModifier = target;
    // The job's first pass may be a frame away, and that frame must not be heard at full volume.
    UpdateVolume(0);
    UpdateVolumeToken.Cancel();
    UpdateVolumeToken = CallbackManager::PeriodicCallback(this, MID_UPDATE_VOLUME, fadeDuration);
}

void AudioSourceComp::StartFadeOut(float fadeDuration, int endMethodID) {
    if (!source) return;
    volumeModifier = 1;
    UpdateVolumeToken.Cancel();
    UpdateVolumeToken = CallbackManager::PeriodicCallbackInverse(this, MID_UPDATE_VOLUME, endMethodID, fadeDuration);
}

void AudioSourceComp::FinishStopAction() {
    // The member is cleared first, so a call back into this player from the action finds nothing
    // left to finish.
    if (const StopAction action = std::exchange(stopAction, nullptr)) RunOnce(*action);
}

Routine AudioSourceComp::LoopRandomly(Ref<AudioSourceComp> player) {
    // Checked again after each wait, during which the player may have died.
    while (player) {
        player->SetClip(player->GetRandomClip());
        player->_InternalPlay();
        co_await WaitForSeconds(player->length());
    }
}

Routine AudioSourceComp::WatchForEnd(Ref<AudioSourceComp> player, StopAction action) {
    if (player) player->stopAction = action;
    // An emptied action means that the player has already reported the end. If the player is dead
    // or silent from the start, the loop is skipped and the action runs at once.
    while (*action && player && player->source && player->source->IsPlaying()) {
        co_await NextFrame();
    }
    RunOnce(*action);
}

// The item is held without an owner: it is the stand-in's own and goes with it.
AudioPlayerRef::Access::StandIn::StandIn()
    : AudioSourceComp(std::shared_ptr<AudioItem>(std::shared_ptr<AudioItem>(), &ownItem)) {
    Expire();
}

AudioPlayerRef::Access::Access(AudioSourceComp* player) : player(player) {
    // The test is on the parameter, which hides the member. The member may then point into this
    // very object, which is why an Access cannot be copied.
    if (!player) this->player = &standIn.emplace();
}

void AudioSourceCompExtension::Stop(AudioPlayerRef comp) {
    comp->InternalStop();
}

void AudioSourceCompExtension::Stop(AudioPlayerRef comp, float fadeDuration) {
    comp->InternalStop(fadeDuration);
}

} // namespace Zeph
