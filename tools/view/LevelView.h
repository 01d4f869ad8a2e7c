#pragma once

#include "engine/graphics/Graphics.h"

namespace Sylva {

/// Places the objects of a level's text, without their settings, and returns where each one is.
std::vector<Engine::Vector2> ShowLevel(const std::string& file);

/// Marks the units along the bottom and the left edge of a picture of this part of the world.
void DrawRulers(Engine::Screenshot& picture, Engine::Rect world);

} // namespace Sylva
