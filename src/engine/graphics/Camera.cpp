/*
 * Picks the main camera and converts between world and screen points. Cameras enter a shared list
 * when they awake, and Main searches it on each call, so a change of the active objects shows at
 * once. The matrices are likewise worked out anew on each call from the transform, the settings
 * and the screen size, unless a custom projection is set.
 */
#include "engine/graphics/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

struct Cameras {
    /// The oldest first.
    std::vector<Ref<Camera>> All;
    bool InvertCulling = false;
};

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::Orthographic);
    fields.Add("orthographicSize", &Camera::OrthographicSize);
    fields.Add("fieldOfView", &Camera::FieldOfView);
    fields.Add("nearClip", &Camera::NearClip);
    fields.Add("farClip", &Camera::FarClip);
    fields.Add("backgroundColor", &Camera::BackgroundColor);
}

Ref<Camera> Camera::Main() {
    const auto& all = Lasting<Cameras>().All;
    // The Ref must be tested first: a destroyed camera stays in the list, reading as null, until
    // another one awakes.
    const auto found = std::find_if(all.rbegin(), all.rend(), [](const Ref<Camera>& camera) {
        return camera && camera->GetSceneObject().IsActiveInHierarchy();
    });
    return found == all.rend() ? nullptr : *found;
}

bool Camera::IsFarAside(Vector3 point, float distance) {
    const Ref<Camera> camera = Main();
    if (!camera || !camera->Orthographic) return false;
    const float fromMiddle = std::abs(point.x - camera->GetTransform().Position().x);
    // With a size of 5 on a 16:9 screen, the view reaches about 8.9 units to either side.
    return fromMiddle > camera->OrthographicSize * camera->Aspect() + distance;
}

void Camera::SetInvertCulling(bool invert) {
    Lasting<Cameras>().InvertCulling = invert;
}

bool Camera::InvertCulling() {
    return Lasting<Cameras>().InvertCulling;
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    // The inverse of the camera's placement: a point is first moved by minus the position and then
    // turned back. The conjugate of a unit quaternion is its inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (customProjection) return *customProjection;
    if (!Orthographic) return glm::perspective(FieldOfView * DegreesToRadians, Aspect(), NearClip, FarClip);
    const float halfWidth = OrthographicSize * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 seen = WorldToCameraMatrix() * Vector4(point, 1);
    const Vector4 clip = ProjectionMatrix() * seen;
    // Dividing by w gives -1 to 1 across the view, which becomes 0 to 2 and then pixels: the
    // middle of a 1920 pixel wide screen is 960.
    return {(Vector2(clip) / clip.w + 1.0f) * Screen::Size() / 2.0f, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Matrix4 projection = ProjectionMatrix();
    // Undoes the division by w, which is the depth in a perspective view and 1 in an orthographic
    // one. A perspective point therefore needs a depth other than 0 to tell pixels apart.
    const Vector2 clip = (Vector2(point) / Screen::Size() * 2.0f - 1.0f) * (Orthographic ? 1 : point.z);
    const Vector3 seen{clip.x / projection[0][0], clip.y / projection[1][1], point.z};
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Two depths under the same pixel give the direction for both kinds of view; in an
    // orthographic one all rays come out parallel.
    const Vector3 origin = ScreenToWorldPoint({point, NearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, FarClip}) - origin)};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    return point / Screen::Size();
}

void Camera::Awake() {
    auto& all = Lasting<Cameras>().All;
    std::erase(all, nullptr);
    all.emplace_back(this);
}

} // namespace Engine
