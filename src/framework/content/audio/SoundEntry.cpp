/*
 * Plays one named sound through AudioManager and keeps the returned player, which later calls hand
 * back or stop. The play methods check Enabled() first: a disabled entry starts nothing and
 * returns the player it already held.
 */
#include "framework/content/audio/SoundEntry.h"

#include "framework/content/audio/AudioManager.h"

namespace Zeph {
namespace {

constexpr float OverlayDucking = 0.3f;

} // namespace

void SoundEntry::Describe(Fields<SoundEntry>& fields) {
    fields.Add("UseGlobalSettings", &SoundEntry::UseGlobalSettings);
    fields.Add("Name", &SoundEntry::Name).With(SoundAttribute{});
    fields.Add("Pitch", &SoundEntry::Pitch);
    fields.Add("Volume", &SoundEntry::Volume);
    fields.Add("Pan", &SoundEntry::Pan);
}

bool SoundEntry::Enabled() const {
    // The answer is cached at the first call, so a later change of Name doesn't alter it.
    if (!enabled) enabled = !Name.empty() && Name != "None";
    return *enabled;
}

std::shared_ptr<AudioItem> SoundEntry::Item() const {
    return AudioManager::FindItem(Name);
}

float SoundEntry::Length() const {
    return AudioManager::GetAudioItemLength(Name);
}

AudioPlayerRef SoundEntry::Play(Ref<Transform> trans) {
    if (!Enabled()) return m_AudioSourceComp;
    if (UseGlobalSettings) {
        // This entry's Volume, Pitch and Pan aren't passed on here, and a sound that isn't 3D gets
        // no transform.
        m_AudioSourceComp = AudioManager::PlaySound(Name, AudioManager::GetAudioItemIs3D(Name) ? trans : nullptr);
    } else if (Pan != AudioPan::Force3D) {
        m_AudioSourceComp = AudioManager::PlaySound(*this, nullptr);
    } else if (trans) {
        // Force3D without a transform starts nothing, and the earlier player is returned.
        m_AudioSourceComp = AudioManager::PlaySound(*this, trans);
    }
    return m_AudioSourceComp;
}

AudioPlayerRef SoundEntry::PlayWithFade(Ref<Transform> trans, float fadeDuration) {
    const AudioPlayerRef player = Play(trans);
    if (fadeDuration > 0) player->FadeIn(fadeDuration, 1);
    return player;
}

AudioPlayerRef SoundEntry::PlayOverlay() {
    if (Enabled()) m_AudioSourceComp = AudioManager::PlayOverlay(Name, OverlayDucking);
    return m_AudioSourceComp;
}

void SoundEntry::Stop() {
    m_AudioSourceComp->InternalStop();
}

} // namespace Zeph
