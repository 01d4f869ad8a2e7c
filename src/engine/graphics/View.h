#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Camera;
struct Extent;

/// What a camera sees in one frame.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// A perspective view is for small scenes, and sees everything.
    bool Sees(const Extent& extent) const;

    bool Orthographic = true;
    Matrix4 WorldToCamera;
    Matrix4 Projection;
    Color Background = Color::Black();
    Vector3 Position;
    Vector3 Forward{0, 0, 1};
    /// The axes of things that face the camera. An orthographic view takes the world's, so they roll with the picture.
    Vector3 Right{1, 0, 0};
    Vector3 Up{0, 1, 0};
    /// Half the way to the far plane.
    float Distance = 1;

    // For an orthographic view.
    float HalfHeight = 1;
    /// Half the size of the upright box in the world that holds the picture.
    Vector2 Reach{1, 1};
};

} // namespace Engine
