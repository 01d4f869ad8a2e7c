/*
 * Passes decoded samples from a thread to a reader through a ring guarded by one mutex. `written`
 * and `read` only grow: their difference is what waits in the ring, and their remainder by its
 * size is the place in it. The reader signals `taken` when it has made room or wants a rewind, and
 * the thread signals `decoded` after each chunk.
 */
#include "engine/audio/StreamAhead.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Three of a voice's buffers. A voice takes one about every tenth of a second.
constexpr std::size_t RingFrames = 12288;
constexpr std::size_t ChunkFrames = 1024;

} // namespace

StreamAhead::StreamAhead(const AudioClip& clip, int firstFrame)
    : decoder(clip.Decode()), channels(clip.Channels()), chunk(ChunkFrames * channels), ring(RingFrames * channels),
      thread([this, firstFrame](const std::stop_token& stop) { Decode(stop, firstFrame); }) {}

std::size_t StreamAhead::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = ReadOn(samples);
    while (loop && filled < samples.size()) {
        {
            const std::lock_guard lock(mutex);
            // Cleared together with the request, or `ReadOn` would see an empty ring with the old
            // end and return at once.
            hasEnded = false;
            isRewound = true;
        }
        taken.notify_one();
        const std::size_t more = ReadOn(samples.subspan(filled));
        // Nothing came even from the start, as when there is no decoder, so looping on would never
        // finish.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

std::size_t StreamAhead::ReadOn(std::span<std::int16_t> samples) {
    std::unique_lock lock(mutex);
    std::size_t filled = 0;
    while (filled < samples.size()) {
        decoded.wait(lock, [this] { return read < written || hasEnded; });
        if (read == written) break;
        const std::size_t at = read % ring.size();
        // Stops at the ring's edge: in a stereo ring of 24576 samples, a read at 24000 copies at
        // most 576 and goes on from zero in the next round.
        const std::size_t count = std::min({samples.size() - filled, written - read, ring.size() - at});
        std::copy_n(ring.begin() + static_cast<std::ptrdiff_t>(at), count, samples.begin() + filled);
        read += count;
        filled += count;
        taken.notify_one();
    }
    return filled;
}

void StreamAhead::Decode(const std::stop_token& stop, int firstFrame) {
    if (decoder) decoder->Seek(firstFrame);

    std::unique_lock lock(mutex);
    // Room for a whole chunk is required before decoding. The reader can only add to it while the
    // mutex is released, so unread samples are not overwritten.
    const auto isWanted = [this] { return isRewound || (!hasEnded && ring.size() - (written - read) >= chunk.size()); };
    // The wait can return true even after a stop was requested, hence the second check.
    while (taken.wait(lock, stop, isWanted) && !stop.stop_requested()) {
        const bool rewinds = std::exchange(isRewound, false);
        lock.unlock();
        if (decoder && rewinds) decoder->Seek(0);
        const std::size_t count = decoder ? decoder->Read(chunk) * channels : 0;
        lock.lock();

        for (std::size_t index = 0; index < count; ++index) {
            ring[(written + index) % ring.size()] = chunk[index];
        }
        written += count;
        // A chunk that is not full marks the end: 2500 frames come as 1024, 1024 and 452.
        hasEnded = count < chunk.size();
        decoded.notify_one();
    }
}

} // namespace Engine
