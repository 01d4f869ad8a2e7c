#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the solid colliders of its object one-way: they stop only what comes down on their upper side.
class PlatformEffector2D final : public Component {
public:
    static constexpr std::string_view TypeName = "PlatformEffector2D";
    static void Describe(Fields<PlatformEffector2D>& fields);

    /// Whether a piece of surface that faces this way belongs to the upper side.
    bool IsSurface(Vector2 normal) const;

    /// How much of the outline is the upper side, in degrees around the object's up direction.
    float SurfaceArc = 180;
};

} // namespace Engine
