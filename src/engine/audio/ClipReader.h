#pragma once

#include "engine/audio/StreamAhead.h"

namespace Engine {

/// A place in a clip from which samples are read on, whether the clip is streamed or held decoded.
class ClipReader {
public:
    ClipReader(std::shared_ptr<const AudioClip> clip, int firstFrame);

    const AudioClip& Clip() const { return *clip; }

    /// Returns the part of `samples` that it filled: all of it, unless the clip has ended and does not loop.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    std::size_t ReadOn(std::span<std::int16_t> samples);

    std::shared_ptr<const AudioClip> clip;
    /// For a streamed clip.
    std::optional<StreamAhead> stream;
    /// For a clip held decoded.
    std::span<const std::int16_t> unread;
};

} // namespace Engine
