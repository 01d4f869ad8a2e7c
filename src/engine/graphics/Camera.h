#pragma once

#include "engine/scene/Transform.h"

#include <optional>

namespace Engine {

/// Draws the scene as seen from its object, looking along its +z. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";
    static void Describe(Fields<Camera>& fields);

    /// The newest camera on an active object, even while the component is disabled; null when there is none.
    static Ref<Camera> Main();
    /// True when the main camera is orthographic, and a point lies that far or more to the left or right of its view.
    static bool IsFarAside(Vector3 point, float distance);
    /// Swaps the front and back of faces, as a mirrored projection needs.
    static void SetInvertCulling(bool invert);
    static bool InvertCulling();

    /// The screen's width over its height.
    float Aspect() const;

    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// Replaces the projection that follows from the settings, until `ResetProjectionMatrix`.
    void SetProjectionMatrix(const Matrix4& projection) { customProjection = projection; }
    void ResetProjectionMatrix() { customProjection.reset(); }

    /// The z of a screen point is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    /// From (0, 0) at the bottom left of the camera's view to (1, 1) at its top right. Every view fills the screen.
    Vector2 ScreenToViewportPoint(Vector2 point) const;

    bool Orthographic = true;
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 100;
    Color BackgroundColor{0, 0, 0, 1};

private:
    void Awake() override;

    std::optional<Matrix4> customProjection;
};

/// For components beside a camera.
class IPreRenderListener {
public:
    /// Called each frame just before the camera's view is worked out, also when nothing is drawn.
    virtual void OnPreRender() = 0;

protected:
    ~IPreRenderListener() = default;
};

} // namespace Engine
