#pragma once

#include "engine/tasks/Task.h"
#include "framework/Zeph.h"

#include <optional>

/// Brings the configuration assets into the running game.
namespace Zeph::BuildConfigLoader {

/// Loads every catalog asset labelled "preload" and sets its class's Instance. All callers share the one run, and so
/// its failure too.
Task<> InitializeAsync();

/// That run; none before the first call.
const std::optional<Task<>>& initializeSource();

/// Forgets that run, so that the next call loads again.
void EditorInit();

} // namespace Zeph::BuildConfigLoader
