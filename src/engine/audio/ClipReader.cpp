/*
 * Reads a clip onward from a given frame. Reads of a streamed clip are passed to a `StreamAhead`;
 * otherwise samples are copied from the clip's decoded block, and `unread` shrinks by what was
 * taken.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace Engine {

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clipToRead, int firstFrame) : clip(std::move(clipToRead)) {
    // A start at or past the end becomes the last frame, so there is something to read.
    firstFrame = std::clamp(firstFrame, 0, clip->Frames() - 1);
    if (clip->IsStreamed()) {
        // The stream refers to the clip, which `clip` keeps alive: it is declared earlier and so
        // destroyed later.
        stream.emplace(*clip, firstFrame);
    } else {
        unread = clip->Samples().subspan(static_cast<std::size_t>(firstFrame) * clip->Channels());
    }
}

std::span<std::int16_t> ClipReader::Read(std::span<std::int16_t> samples, bool loop) {
    if (stream) return samples.first(stream->Read(samples, loop));
    std::size_t filled = ReadOn(samples);
    while (loop && filled < samples.size()) {
        unread = clip->Samples();
        const std::size_t more = ReadOn(samples.subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    return samples.first(filled);
}

std::size_t ClipReader::ReadOn(std::span<std::int16_t> samples) {
    const std::size_t count = std::min(samples.size(), unread.size());
    std::copy_n(unread.begin(), count, samples.begin());
    unread = unread.subspan(count);
    return count;
}

} // namespace Engine
