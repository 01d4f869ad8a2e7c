/*
 * Adds up the time between starts and stops, read from a monotonic clock unless another source is
 * set. It can be read while running, since the open span is then added on the fly.
 */
#include "framework/runtime/profiling/Stopwatch.h"

#include "engine/base/Lasting.h"

#include <chrono>

namespace Zeph {
namespace {

constexpr double TicksPerMillisecond = 1e6;

std::int64_t SystemTicks() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Ticks {
    Stopwatch::TickSource Now = SystemTicks;
};

std::int64_t Now() {
    return Engine::Lasting<Ticks>().Now();
}

} // namespace

void Stopwatch::SetTickSource(TickSource source) {
    Engine::Lasting<Ticks>().Now = source;
}

void Stopwatch::Start() {
    if (running) return;
    startedAt = Now();
    running = true;
}

void Stopwatch::Stop() {
    // Read before `running` is cleared, because only a running watch counts the open span. A
    // second stop stores the same sum again.
    accumulated = ElapsedTicks();
    running = false;
}

void Stopwatch::Reset() {
    *this = {};
}

std::int64_t Stopwatch::ElapsedTicks() const {
    return running ? accumulated + (Now() - startedAt) : accumulated;
}

double Stopwatch::ElapsedMilliseconds() const {
    return static_cast<double>(ElapsedTicks()) / TicksPerMillisecond;
}

} // namespace Zeph
