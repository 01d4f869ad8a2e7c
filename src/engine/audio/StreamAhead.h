#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

/// Decodes a streamed clip on a thread of its own, a little ahead of what is read, so that the frame does not wait for
/// it. What is read is the same as from a decoder on the reader's own thread.
class StreamAhead {
public:
    /// Reads from `firstFrame` on. The clip must outlive it.
    StreamAhead(const AudioClip& clip, int firstFrame);

    /// Returns how many samples it wrote: all that fit, unless the clip has ended and does not loop.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    /// Waits for samples, and stops at the clip's end.
    std::size_t ReadOn(std::span<std::int16_t> samples);
    void Decode(const std::stop_token& stop, int firstFrame);

    std::optional<VorbisDecoder> decoder;
    std::size_t channels;
    std::vector<std::int16_t> chunk;
    std::mutex mutex;
    std::condition_variable_any decoded;
    std::condition_variable_any taken;
    /// A ring, and how many samples have gone into it and out of it since the start.
    std::vector<std::int16_t> ring;
    std::size_t written = 0;
    std::size_t read = 0;
    /// The decoder has reached the clip's end at `written`, and waits to be sent back to its start.
    bool hasEnded = false;
    bool isRewound = false;
    /// The last member, so that the thread stops before the others go.
    std::jthread thread;
};

} // namespace Engine
