/*
 * Describes a sound and hands it out in one of two ways: as a fresh decoder from `Decode`, or as
 * one whole decoded block from `Samples`. Clips made from an encoded file open a decoder once at
 * construction, just to measure themselves, and decode the sound later from the kept bytes or
 * path. Clips made from samples hold everything from the start.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr float LongestDecodedSeconds = 10;

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    const std::string file = std::string(path) + ".ogg";
    // A file that lies on the disk is kept only as a path. Its bytes are read into memory just
    // when it has none.
    if (std::string onDisk = Resources::Locate(file); !onDisk.empty()) return std::make_shared<AudioClip>(onDisk);
    auto bytes = Resources::ReadBytes(file);
    return bytes ? std::make_shared<AudioClip>(std::move(*bytes)) : nullptr;
}

AudioClip::AudioClip(std::vector<std::uint8_t> vorbisFile) : file(std::move(vorbisFile)) {
    Describe(VorbisDecoder(file));
}

AudioClip::AudioClip(std::string path) : pathOnDisk(std::move(path)) {
    Describe(VorbisDecoder(pathOnDisk));
}

AudioClip::AudioClip(std::vector<std::int16_t> made, int channels, int sampleRate)
    : samples(std::move(made)), channels(channels), sampleRate(sampleRate) {
    // Fewer samples than channels would make a clip of no frames, and so of no length.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || std::ssize(samples) < channels) {
        throw std::invalid_argument("A clip needs one or two channels, a sample rate and samples");
    }
    frames = static_cast<int>(samples.size()) / channels;
}

void AudioClip::Describe(VorbisDecoder decoder) {
    channels = decoder.Channels();
    sampleRate = decoder.SampleRate();
    frames = decoder.CountFrames();
    if (frames <= 0) throw std::runtime_error("The sound file is empty");
    // Clips made from samples never come here, so they are not streamed, however long they are.
    isStreamed = Length() > LongestDecodedSeconds;
}

std::optional<VorbisDecoder> AudioClip::Decode() const {
    try {
        return pathOnDisk.empty() ? VorbisDecoder(file) : VorbisDecoder(pathOnDisk);
    } catch (const std::runtime_error& error) {
        Log::Error(Format("The sound {0} can no longer be read: {1}", pathOnDisk, error.what()));
        return std::nullopt;
    }
}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (samples.empty()) {
        // Sized before decoding, so whatever the decoder does not fill stays zero. As the vector
        // is no longer empty then, a failed read is not tried again.
        samples.resize(static_cast<std::size_t>(frames) * channels);
        if (auto decoder = Decode()) decoder->Read(samples);
    }
    return samples;
}

} // namespace Engine
