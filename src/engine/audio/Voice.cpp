#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

/// The device glides to a new gain over one of its mixing periods; this is a few of them.
constexpr float FadeOutSeconds = 0.1f;
constexpr std::size_t FadeInSamples = 512;
/// Spreads the filling of a new voice over several feeds.
constexpr int BuffersPerFeed = 4;
/// A buffer lasts about a tenth of a second, and asking the device how far it has played costs time in every frame.
constexpr float FeedInterval = 0.05f;
constexpr float WidestPanAngle = std::numbers::pi_v<float> / 3;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void FadeIn(std::span<std::int16_t> samples) {
    for (std::size_t index = 0; index < std::min(FadeInSamples, samples.size()); ++index) {
        samples[index] = static_cast<std::int16_t>(static_cast<float>(index) / FadeInSamples * samples[index]);
    }
}

} // namespace

Voice::Voice() {
    alGenSources(1, &source);
    alGenBuffers(BufferCount, buffers.data());
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    Free();
    alDeleteSources(1, &source);
    alDeleteBuffers(BufferCount, buffers.data());
}

void Voice::Start(std::shared_ptr<const AudioClip> clip, float seconds, const VoiceSettings& settings) {
    const int firstFrame = static_cast<int>(seconds * static_cast<float>(clip->SampleRate()));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip->Channels() == 2);
    reader.emplace(std::move(clip), firstFrame);
    state = State::Held;
    // Only the very start of a sound that plays once is sure to be silent.
    fadesIn = settings.Loop || firstFrame > 0;
    Apply(settings);
    Feed();
}

void Voice::Apply(const VoiceSettings& settings) {
    if (applied == settings) return;
    applied = settings;
    const float angle = settings.Pan * WidestPanAngle;
    alSourcef(source, AL_GAIN, settings.Gain);
    alSourcef(source, AL_PITCH, settings.Pitch);
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    loops = settings.Loop;
}

void Voice::Release() {
    alSourcef(source, AL_GAIN, 0);
    applied.reset();
    state = State::Fading;
    fadeLeft = FadeOutSeconds;
}

void Voice::LetRing() {
    state = State::Ringing;
    loops = false;
    if (applied) applied->Loop = false;
}

void Voice::Update(float elapsed) {
    sinceFeed += elapsed;
    const bool isFeedDue = sinceFeed >= FeedInterval;
    switch (state) {
    case State::Free: break;
    case State::Held:
        if (isFeedDue) Feed();
        break;
    case State::Ringing:
        if (!isFeedDue) break;
        Feed();
        if (idleBuffers == BufferCount) Free();
        break;
    case State::Fading:
        // Checked first, so that even after a long frame the device has had time to fade.
        if (fadeLeft <= 0) Free();
        fadeLeft -= elapsed;
        break;
    }
}

void Voice::Feed() {
    sinceFeed = 0;
    // Read before the played buffers are taken back, or a source that stops in between would repeat them.
    const bool isPlaying = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    if (const int played = Query(source, AL_BUFFERS_PROCESSED); played > 0) {
        alSourceUnqueueBuffers(source, played, &buffers[idleBuffers]);
        idleBuffers += played;
    }

    const AudioClip& clip = reader->Clip();
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    std::array<std::int16_t, 2 * BufferFrames> scratch;
    for (int fed = 0; fed < BuffersPerFeed && idleBuffers > 0; ++fed) {
        const auto samples = reader->Read(std::span(scratch).first(BufferFrames * clip.Channels()), loops);
        if (samples.empty()) break;
        if (std::exchange(fadesIn, false)) FadeIn(samples);
        const ALuint buffer = buffers[--idleBuffers];
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
    }
    if (!isPlaying && idleBuffers < BufferCount) alSourcePlay(source);
}

void Voice::Free() {
    alSourceStop(source);
    if (idleBuffers < BufferCount) alSourceUnqueueBuffers(source, BufferCount - idleBuffers, &buffers[idleBuffers]);
    idleBuffers = BufferCount;
    reader.reset();
    applied.reset();
    state = State::Free;
}

} // namespace Engine
