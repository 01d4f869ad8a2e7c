/*
 * Reads the steady clock for intervals and the system clock for dates, each converted to seconds
 * as a double.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace Engine {

using Seconds = std::chrono::duration<double>;

double SystemClock::Now() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UnixTime() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace Engine
