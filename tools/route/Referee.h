#pragma once

#include "Commands.h"

namespace Sylva {
class MapController;
class PlayerController;
} // namespace Sylva

namespace Sylva::Drive {

/// Watches a run frame by frame, and throws as soon as she dies, is hurt or gets stuck.
class Referee {
public:
    Referee(const Driver& driver, const Route& route);

    void operator()();

    bool HasWon() const;
    /// Throws unless she has reached the gate.
    void RequireWin() const;

private:
    const Driver& driver;
    const Route& route;
    int deaths;
    Vector2 restingPlace;
    double restingSince = 0;
};

/// Throws "she FAULT at x 12.5, y 3".
[[noreturn]] void Blow(std::string_view fault);

/// Both throw outside a level.
PlayerController& Heroine();
const MapController& CurrentMap();

/// With two decimals at most.
std::string Rounded(double number);
/// "x 12.5, y 3"
std::string WhereSheIs();

} // namespace Sylva::Drive
