#pragma once

namespace Sylva {

/// Lets templates name the things that levels are made of.
void RegisterElementComponents();

} // namespace Sylva
