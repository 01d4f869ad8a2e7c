#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

/// A control by the name of its object, and its middle in pixels from the bottom left.
struct PressableControl {
    std::string Name;
    Vector2 Position;
};

/// The controls that a finger on their middle would work right now: interactable, on the screen, and not covered.
std::vector<PressableControl> PressableControls();

} // namespace Engine
