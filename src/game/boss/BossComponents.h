#pragma once

namespace Sylva {

/// Makes the boss, its triggers and its projectiles known to templates and level files.
void RegisterBossComponents();

} // namespace Sylva
