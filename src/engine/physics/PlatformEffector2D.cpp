/*
 * Judges whether a surface normal lies within half the arc around up.
 */
#include "engine/physics/PlatformEffector2D.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void PlatformEffector2D::Describe(Fields<PlatformEffector2D>& fields) {
    fields.Add("surfaceArc", &PlatformEffector2D::SurfaceArc);
}

bool PlatformEffector2D::IsSurface(Vector2 normal) const {
    // Expects a unit normal. An arc of 90 requires more than cos 45°, about 0.707.
    return glm::dot(normal, Vector2(GetTransform().Up())) > std::cos(SurfaceArc / 2 * DegreesToRadians);
}

} // namespace Engine
