#include "framework/runtime/profiling/Stopwatch.h"

#include <chrono>

namespace Zeph {
namespace {

constexpr double TicksPerMillisecond = 1e6;

std::int64_t SystemTicks() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Stopwatch::TickSource now = SystemTicks;

} // namespace

void Stopwatch::SetTickSource(TickSource source) {
    now = source;
}

void Stopwatch::Start() {
    if (running) return;
    startedAt = now();
    running = true;
}

void Stopwatch::Stop() {
    accumulated = ElapsedTicks();
    running = false;
}

void Stopwatch::Reset() {
    *this = {};
}

std::int64_t Stopwatch::ElapsedTicks() const {
    return running ? accumulated + (now() - startedAt) : accumulated;
}

double Stopwatch::ElapsedMilliseconds() const {
    return static_cast<double>(ElapsedTicks()) / TicksPerMillisecond;
}

} // namespace Zeph
