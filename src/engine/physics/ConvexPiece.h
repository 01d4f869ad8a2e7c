#pragma once

#include "engine/base/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// Everything within `Radius` of a convex core: one corner makes a circle, two a capsule, more a polygon.
struct ConvexPiece {
    static constexpr size_t MaxCorners = 8;

    std::span<const Vector2> Core() const { return std::span(Corners).first(CornerCount); }

    /// Counter-clockwise.
    std::array<Vector2, MaxCorners> Corners{};
    size_t CornerCount = 0;
    float Radius = 0;
};

/// Appends convex pieces that together fill a simple outline of either winding. Slivers are left out.
void AppendConvexPieces(std::span<const Vector2> outline, std::vector<ConvexPiece>& pieces);

} // namespace Engine
