/*
 * Copies what drawing and culling need out of a camera, so that later steps can work from the view
 * alone.
 */
#include "engine/graphics/View.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

View::View(const Camera& camera)
    : Orthographic(camera.Orthographic), WorldToCamera(camera.WorldToCameraMatrix()),
      Projection(camera.ProjectionMatrix()), Background(camera.BackgroundColor),
      Distance((camera.NearClip + camera.FarClip) / 2) {
    // The rows of the matrix hold the camera's axes; transposing makes them columns, which can be
    // indexed.
    const Matrix4 axes = glm::transpose(WorldToCamera);
    const Vector3 right = axes[0], up = axes[1];
    Position = camera.GetTransform().Position();
    Forward = axes[2];

    if (Orthographic) {
        HalfHeight = camera.OrthographicSize;
        // With an aspect of 2 and a half height of 5 this is {10, 5}, or {5, 10} when the camera
        // is rolled by 90 degrees.
        Reach = (glm::abs(right) * camera.Aspect() + glm::abs(up)) * HalfHeight;
    } else {
        Right = right;
        Up = up;
    }
}

bool View::Sees(const Extent& extent) const {
    if (extent.IsEmpty()) return false;
    return !Orthographic || (extent.Max.x >= Position.x - Reach.x && extent.Min.x <= Position.x + Reach.x &&
                             extent.Max.y >= Position.y - Reach.y && extent.Min.y <= Position.y + Reach.y);
}

} // namespace Engine
