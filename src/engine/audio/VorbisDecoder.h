#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Engine {

/// Turns an Ogg Vorbis file in memory into interleaved samples. The file must outlive it.
class VorbisDecoder {
public:
    /// Throws std::runtime_error unless the file is mono or stereo Vorbis.
    explicit VorbisDecoder(std::span<const std::uint8_t> file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int CountFrames();

    void Seek(int frame);
    /// Returns how many frames it wrote, which is fewer than fit only at the end of the file.
    int Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace Engine
