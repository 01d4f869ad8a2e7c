#pragma once

#include "drive/Driver.h"

namespace Sylva::Drive {

/// A player who has lost the thread: he waits, taps and holds at random, and teleports to anywhere.
class Stray {
public:
    Stray(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    /// Plays for about that many seconds of the game's time.
    void Play(float seconds);

private:
    void Touch();

    Driver& driver;
    RandomSource random;
};

/// Whether any way of touching the screen takes her on from where she stands. The game stays as it is.
bool HasWayOn(Driver& driver);

} // namespace Sylva::Drive
