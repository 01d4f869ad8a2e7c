#pragma once

#include "drive/Driver.h"

#include <map>

namespace Sylva::Drive {

/// The game broke a rule. It is no std::exception, so that it passes through a script that is being followed.
struct Fault {
    std::string Description;
};

/// Knows what must hold whatever the player does.
class Watchdog {
public:
    explicit Watchdog(const Driver& driver) : driver(driver) {}

    /// To be called after each frame. Throws a `Fault`.
    void Check();

private:
    /// Throws when the trouble has been there in every frame for that many seconds.
    void Tolerate(double seconds, bool isThere, std::string_view trouble);

    const Driver& driver;
    /// When each of the troubles that are there now began.
    std::map<std::string_view, double> troubles;
};

} // namespace Sylva::Drive
