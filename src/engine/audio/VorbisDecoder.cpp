/*
 * Wraps an stb_vorbis stream, opened from memory or from a path. Both of those constructors hand
 * what they opened to a third, which takes ownership and checks it, so a finished decoder has a
 * stream of at most two channels.
 */
#include "engine/audio/VorbisDecoder.h"

#include <cstdio>
#include <stdexcept>

#include <stdio_ext.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {
namespace {

stb_vorbis* OpenFile(const std::string& path) {
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    // The decoder reads a byte at a time, and never on two threads at once.
    __fsetlocking(file, FSETLOCKING_BYCALLER);
    return stb_vorbis_open_file(file, /*close_on_free*/ 1, nullptr, nullptr);
}

} // namespace

// The bytes are not copied, so they must outlive the decoder.
VorbisDecoder::VorbisDecoder(std::span<const std::uint8_t> file)
    : VorbisDecoder(stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), nullptr, nullptr)) {}

VorbisDecoder::VorbisDecoder(const std::string& path) : VorbisDecoder(OpenFile(path)) {}

VorbisDecoder::VorbisDecoder(stb_vorbis* opened) : stream(opened, stb_vorbis_close) {
    // Either way of opening reports failure as null, so a path that cannot be opened ends here
    // too.
    if (!stream) throw std::runtime_error("Not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    if (info.channels > 2) throw std::runtime_error("A sound must be mono or stereo");
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
}

int VorbisDecoder::CountFrames() {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(stream.get()));
}

void VorbisDecoder::Seek(int frame) {
    // The start is known, so going there needs no search through the file.
    if (frame == 0) {
        stb_vorbis_seek_start(stream.get());
    } else {
        stb_vorbis_seek(stream.get(), static_cast<unsigned>(frame));
    }
}

int VorbisDecoder::Read(std::span<std::int16_t> samples) {
    // Takes the room in samples but returns frames: space for 2048 stereo samples yields at most
    // 1024. Zero means that the end was reached.
    return stb_vorbis_get_samples_short_interleaved(stream.get(), channels, samples.data(),
                                                    static_cast<int>(samples.size()));
}

} // namespace Engine
