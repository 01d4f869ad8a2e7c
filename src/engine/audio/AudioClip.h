#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
    /// A clip made at run time, from interleaved samples.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int Frames() const { return frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    bool IsStreamed() const;
    std::span<const std::uint8_t> File() const { return file; }
    /// The whole clip, interleaved.
    std::span<const std::int16_t> Samples() const;

private:
    std::vector<std::uint8_t> file;
    mutable std::vector<std::int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
    int frames = 0;
};

} // namespace Engine
