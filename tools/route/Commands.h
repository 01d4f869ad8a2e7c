#pragma once

#include "drive/Route.h"

namespace Sylva::Drive {

/// Prints where she jumps, lands and is hurt, and how many orbs she finds.
bool Trace(Driver& driver, const Route& route);
/// Shows that the route wins at any frame rate, with slow hands and from each checkpoint, and that idling does not.
bool Prove(Driver& driver, const Route& route);
/// Lets careless players take over all along the route, and reports where one is trapped, misses an ability or the
/// gate, falls for too long or comes back at a tree that he never reached.
bool Stumble(Driver& driver, const Route& route, int straysPerSecond);
/// Reports the landings and the darkness that come into view too late for the touch that deals with them.
bool CheckSight(Driver& driver, const Route& route);
/// Measures how early and how late each touch may come, and moves those that lie too near a limit.
bool Tune(Driver& driver, Route route);

} // namespace Sylva::Drive
