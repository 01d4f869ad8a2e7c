/*
 * Keeps a sound's position by its own clock and holds a device voice while the sound is audible.
 * `Play` and `UnPause` enlist the source with the `Mixer`, whose update calls `Advance` to move
 * the position and then `Sound` to match the voice to it. Between those calls the voice runs on by
 * itself. Setting the position therefore releases the voice, and the next `Sound` starts another
 * at the new place.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// The floor for the clock and the voice alike, so that the two stay together and a pitch of zero
// or less still reaches the clip's end.
constexpr float LowestPitch = 0.01f;
/// A sound this far to one side is panned halfway, so that nothing leaps from ear to ear as it passes.
constexpr float HalfPanDistance = 5;

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::Clip);
    fields.Add("volume", &AudioSource::Volume);
    fields.Add("pitch", &AudioSource::Pitch);
    fields.Add("loop", &AudioSource::Loop);
    fields.Add("mute", &AudioSource::Mute);
    fields.Add("playOnAwake", &AudioSource::PlayOnAwake);
    fields.Add("stereoPan", &AudioSource::StereoPan);
    fields.Add("spatialBlend", &AudioSource::SpatialBlend);
    fields.Add("minDistance", &AudioSource::MinDistance);
    fields.Add("maxDistance", &AudioSource::MaxDistance);
    fields.Add("priority", &AudioSource::Priority);
    fields.Add("mixerGroup", &AudioSource::MixerGroup);
}

// One that played without ever waking has no OnDestroy.
AudioSource::~AudioSource() {
    if (voice) voice->LetRing();
}

void AudioSource::Play() {
    // `Stop` also resets the position. After `SetPlaybackTime(2)`, a stopped source starts at two
    // seconds, but one that was playing or paused starts at zero.
    if (state != State::Stopped) Stop();
    // `OnDisable` is what ends a loop, and one started on an inactive object would miss it.
    if (!Clip || (Loop && !IsActiveAndEnabled())) return;
    current = Clip.Shared();
    state = State::Playing;
    Lasting<Mixer>().Add(*this);
    // A position set while stopped had no clip to be measured against. Setting it again wraps it
    // or ends the sound, now that `current` is known.
    SetPlaybackTime(PlaybackTime());
}

void AudioSource::Stop() {
    Halt(State::Stopped);
    current.reset();
    position = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) Halt(State::Paused);
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    isFresh = true;
    // The mixer drops a paused source at its next update, so it has to be added again.
    Lasting<Mixer>().Add(*this);
}

void AudioSource::SetPlaybackTime(float seconds) {
    ReleaseVoice();
    isFresh = true;
    MoveTo(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0);
}

void AudioSource::Advance(float elapsed) {
    if (!std::exchange(isFresh, false)) MoveTo(position + elapsed * std::max(LowestPitch, Pitch));
}

bool AudioSource::Sound(AudioDevice* device) {
    const VoiceSettings settings = device && IsPlaying() ? AsHeard() : VoiceSettings{.Gain = 0};
    if (settings.Gain <= 0) {
        ReleaseVoice();
    } else if (voice) {
        voice->Apply(settings);
    } else {
        // All voices may be busy. The source then plays on unheard and asks again in the next
        // update, from wherever its position is by then.
        voice = device->FindFreeVoice();
        if (voice) voice->Start(current, PlaybackTime(), settings);
    }
    return voice != nullptr;
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (Loop) Stop();
}

void AudioSource::OnDestroy() {
    // `Sound` comes first so that a source destroyed right after `Play` still gets a voice. The
    // pointer is cleared before `Stop`, which would otherwise fade out the voice that is to ring.
    if (!Loop && Sound(Lasting<Mixer>().Device.get())) std::exchange(voice, nullptr)->LetRing();
    Stop();
}

void AudioSource::Halt(State next) {
    state = next;
    ReleaseVoice();
}

void AudioSource::MoveTo(double seconds) {
    position = seconds;
    if (!current || position < current->Length()) return;
    if (Loop) {
        // In a loop of 3 seconds, a position of 7.5 becomes 1.5. The voice is kept, since it loops
        // by itself.
        position = std::fmod(position, current->Length());
    } else {
        Stop();
    }
}

void AudioSource::ReleaseVoice() {
    if (voice) std::exchange(voice, nullptr)->Release();
}

VoiceSettings AudioSource::AsHeard() const {
    VoiceSettings heard{Mute ? 0 : Clamp01(Volume), std::max(LowestPitch, Pitch), std::clamp(StereoPan, -1.0f, 1.0f),
                        Loop};
    const AudioListener* const listener = AudioListener::Current();
    if (!listener || SpatialBlend <= 0) return heard;

    const Transform& ears = listener->GetTransform();
    const Vector3 offset = GetTransform().Position() - ears.Position();
    const float distance = glm::length(offset);
    const float reach = MaxDistance - MinDistance;
    // With distances of 1 and 50, a sound 25.5 away gets 24.5 / 49 = 0.5. If the second distance
    // is not above the first, the middle case is never reached, so `reach` is not used as a
    // divisor of zero.
    const float nearness = distance <= MinDistance ? 1 : distance < MaxDistance ? (MaxDistance - distance) / reach : 0;
    heard.Gain *= Lerp(1.0f, nearness, SpatialBlend);
    // The added distance also keeps the divisor above zero when the source is exactly where the
    // listener is.
    heard.Pan = Lerp(heard.Pan, glm::dot(offset, ears.Right()) / (distance + HalfPanDistance), SpatialBlend);
    return heard;
}

} // namespace Engine
