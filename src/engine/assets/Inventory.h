#pragma once

/// The list of all baked assets, by which a program can tell at its start that it is installed whole.
namespace Engine::Inventory {

/// Lists what the assets folder holds now. For the bake.
void Write();
/// Throws, naming a missing file.
void RequireComplete();

} // namespace Engine::Inventory
