#pragma once

#include "drive/Route.h"

namespace Sylva::Drive {

/// Prints where she jumps, lands and is hurt, and how many orbs she finds.
bool Trace(Driver& driver, const Route& route);
/// Shows that the route wins at any frame rate, with slow hands and from each checkpoint, and that idling does not.
bool Prove(Driver& driver, const Route& route);
/// Measures how early and how late each touch may come, and moves those that lie too near a limit.
bool Tune(Driver& driver, Route route);

} // namespace Sylva::Drive
