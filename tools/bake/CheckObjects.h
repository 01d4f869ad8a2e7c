#pragma once

namespace Sylva {

/// Loads every baked template and scene, and logs an error, with the file and the name, for each that is broken.
void CheckObjects();

} // namespace Sylva
