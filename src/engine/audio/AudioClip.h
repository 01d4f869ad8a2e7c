#pragma once

#include "engine/audio/VorbisDecoder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A recorded sound: the resource "PATH.ogg". A long one is decoded as it plays, a short one when it is first heard.
class AudioClip {
public:
    static constexpr std::string_view TypeName = "AudioClip";
    /// Null when there is no such file; throws when it is broken.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    explicit AudioClip(std::vector<std::uint8_t> vorbisFile);
    /// A clip that is read from the disk each time it is decoded, and so takes no memory until it is heard.
    explicit AudioClip(std::string pathOnDisk);
    /// A clip made at run time, from interleaved samples.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int Frames() const { return frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    bool IsStreamed() const { return isStreamed; }
    /// A decoder at the clip's start; none when its file can no longer be read.
    std::optional<VorbisDecoder> Decode() const;
    /// The whole clip, interleaved. It is silent when its file can no longer be read.
    std::span<const std::int16_t> Samples() const;

private:
    void Describe(VorbisDecoder decoder);

    /// Empty for a clip on disk.
    std::vector<std::uint8_t> file;
    std::string pathOnDisk;
    mutable std::vector<std::int16_t> samples;
    bool isStreamed = false;
    int channels = 0;
    int sampleRate = 0;
    int frames = 0;
};

} // namespace Engine
