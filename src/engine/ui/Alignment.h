#pragma once

#include "engine/base/Math.h"

#include <array>
#include <string_view>

namespace Engine {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
    return std::to_array<std::string_view>(
        {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
}

/// The shares of the spare room that lie left of the content and below it.
inline Vector2 SharesOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

} // namespace Engine
