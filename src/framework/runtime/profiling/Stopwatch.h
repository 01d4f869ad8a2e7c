#pragma once

#include <cstdint>

namespace Zeph {

/// Adds up real time between starts and stops. A tick is a nanosecond.
class Stopwatch {
public:
    using TickSource = std::int64_t (*)();

    /// Replaces the system's timer for all stopwatches.
    static void SetTickSource(TickSource source);

    void Start();
    void Stop();
    /// Stops and goes back to zero.
    void Reset();

    std::int64_t ElapsedTicks() const;
    double ElapsedMilliseconds() const;

private:
    std::int64_t accumulated = 0;
    std::int64_t startedAt = 0;
    bool running = false;
};

} // namespace Zeph
