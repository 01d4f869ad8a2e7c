/*
 * Lets a scene object start and stop the sounds of its own list by index, and remembers in
 * SourceComponents which player each one got. Both Play and Stop pass through HasSound, so a bad
 * index or a disabled entry does nothing.
 */
#include "framework/content/audio/AudioManagerPlayer.h"

namespace Zeph {

void AudioManagerPlayer::Describe(Fields<AudioManagerPlayer>& fields) {
    fields.Add("PlayOnEnable", &AudioManagerPlayer::PlayOnEnable);
    fields.Add("FadeDuration", &AudioManagerPlayer::FadeDuration);
    fields.Add("Play2D", &AudioManagerPlayer::Play2D);
    fields.Add("ForceOnce", &AudioManagerPlayer::ForceOnce);
    fields.Add("Sounds", &AudioManagerPlayer::Sounds);
    fields.Method("Play", &AudioManagerPlayer::Play);
    fields.Method("Stop", &AudioManagerPlayer::Stop);
}

void AudioManagerPlayer::ZephAwake() {
    SourceComponents.resize(Sounds.size());
}

void AudioManagerPlayer::Start() {
    if (PlayOnEnable) Play(0);
}

void AudioManagerPlayer::Play(int index) {
    if (!HasSound(index)) return;
    // Sounds may have grown since ZephAwake, and the index was checked against Sounds, not against
    // this list.
    SourceComponents.resize(Sounds.size());
    const AudioPlayerRef player = Sounds[index].PlayWithFade(GetTransform(), FadeDuration);
    SourceComponents[index] = player;
    // ForceOnce and Play2D apply only to entries that do not use the global settings. They come
    // after the play has started, because starting it sets loop and pan level from the item and
    // the parent.
    if (Sounds[index].UseGlobalSettings) return;
    if (ForceOnce) player->SetLoop(false);
    if (Play2D) player->SetPanLevel(0);
}

void AudioManagerPlayer::Stop(int index) {
    // The second check covers sounds added after the last resize, which have no slot yet. A slot
    // that was never played holds an empty reference, which the stop ignores.
    if (!HasSound(index) || index >= std::ssize(SourceComponents)) return;
    if (FadeDuration > 0) {
        AudioSourceCompExtension::Stop(SourceComponents[index], FadeDuration);
    } else {
        AudioSourceCompExtension::Stop(SourceComponents[index]);
    }
}

bool AudioManagerPlayer::HasSound(int index) const {
    return index >= 0 && index < std::ssize(Sounds) && Sounds[index].Enabled();
}

} // namespace Zeph
