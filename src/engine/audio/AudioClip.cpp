#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/VorbisDecoder.h"

namespace Engine {
namespace {

constexpr float LongestDecodedSeconds = 10;

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto bytes = Resources::ReadBytes(std::string(path) + ".ogg");
    return bytes ? std::make_shared<AudioClip>(std::move(*bytes)) : nullptr;
}

AudioClip::AudioClip(std::vector<std::uint8_t> vorbisFile) : file(std::move(vorbisFile)) {
    VorbisDecoder decoder(file);
    channels = decoder.Channels();
    sampleRate = decoder.SampleRate();
    frames = decoder.CountFrames();
    if (frames <= 0) throw std::runtime_error("The sound file is empty");
}

AudioClip::AudioClip(std::vector<std::int16_t> made, int channels, int sampleRate)
    : samples(std::move(made)), channels(channels), sampleRate(sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || std::ssize(samples) < channels) {
        throw std::invalid_argument("A clip needs one or two channels, a sample rate and samples");
    }
    frames = static_cast<int>(samples.size()) / channels;
}

bool AudioClip::IsStreamed() const {
    return !file.empty() && Length() > LongestDecodedSeconds;
}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (samples.empty()) {
        samples.resize(static_cast<std::size_t>(frames) * channels);
        VorbisDecoder(file).Read(samples);
    }
    return samples;
}

} // namespace Engine
