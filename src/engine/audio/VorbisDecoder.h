#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace Engine {

/// Turns an Ogg Vorbis file into interleaved samples, reading it from memory or from disk as it goes.
class VorbisDecoder {
public:
    /// Both throw std::runtime_error unless the file is mono or stereo Vorbis. The bytes must outlive it.
    explicit VorbisDecoder(std::span<const std::uint8_t> file);
    explicit VorbisDecoder(const std::string& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int CountFrames();

    void Seek(int frame);
    /// Returns how many frames it wrote, which is fewer than fit only at the end of the file.
    int Read(std::span<std::int16_t> samples);

private:
    explicit VorbisDecoder(stb_vorbis* opened);

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace Engine
