#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace Engine {

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clipToRead, int firstFrame) : clip(std::move(clipToRead)) {
    if (clip->IsStreamed()) stream = clip->Decode();
    Seek(std::clamp(firstFrame, 0, clip->Frames() - 1));
}

std::span<std::int16_t> ClipReader::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = ReadOn(samples);
    while (loop && filled < samples.size()) {
        Seek(0);
        const std::size_t more = ReadOn(samples.subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    return samples.first(filled);
}

void ClipReader::Seek(int frame) {
    if (stream) {
        stream->Seek(frame);
    } else if (!clip->IsStreamed()) {
        unread = clip->Samples().subspan(frame * clip->Channels());
    }
}

std::size_t ClipReader::ReadOn(std::span<std::int16_t> samples) {
    if (stream) return stream->Read(samples) * clip->Channels();
    const std::size_t count = std::min(samples.size(), unread.size());
    std::copy_n(unread.begin(), count, samples.begin());
    unread = unread.subspan(count);
    return count;
}

} // namespace Engine
