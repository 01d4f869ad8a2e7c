/*
 * Fits root canvases to the screen, maps their world into pixels, and keeps the list of enabled
 * canvases. ViewCamera decides which space a canvas lives in: both ToScreen overloads and
 * FitToScreen follow its answer, and null means that world units are already pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

/// How far in front of its camera a camera-space canvas stands.
constexpr float PlaneDistance = 10;

struct EnabledCanvases : std::vector<Canvas*> {};

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::Mode);
    fields.Add("sortingLayer", &Canvas::SortingLayer);
    fields.Add("order", &Canvas::SortingOrder);
    fields.Add("scaleFactor", &Canvas::scaleFactor);
    fields.Add("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit);
    fields.Add("camera", &Canvas::WorldCamera);
}

Canvas* Canvas::Above(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        Canvas* const canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->IsActiveAndEnabled()) return canvas;
    }
    return nullptr;
}

std::span<Canvas* const> Canvas::AllEnabled() {
    return Lasting<EnabledCanvases>();
}

bool Canvas::IsRootCanvas() const {
    const Transform* const parent = GetTransform().Parent();
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>();
}

Camera* Canvas::ViewCamera() const {
    // The search starts at the parent, so a canvas does not find itself and the recursion ends.
    // The outermost enabled canvas thus chooses the camera for those inside it.
    const Transform* const parent = GetTransform().Parent();
    if (const Canvas* const outer = parent ? Above(*parent) : nullptr) return outer->ViewCamera();
    if (Mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return WorldCamera || Mode == RenderMode::ScreenSpaceCamera ? WorldCamera.Get() : Camera::Main().Get();
}

Matrix4 Canvas::ToScreen(const Matrix4& toWorld) const {
    const Camera* const camera = ViewCamera();
    if (!camera) return toWorld;

    // Projects the plane's origin and the tips of its x and y axes, and takes the differences as
    // columns. With the origin seen at (100, 50) and the x tip at (102, 50), the x column is (2,
    // 0), so the local point (10, 0) lands on (120, 50).
    const auto seen = [camera](Vector3 point) { return Vector2(camera->WorldToScreenPoint(point)); };
    const Vector2 origin = seen(toWorld[3]);
    Matrix4 toScreen(1);
    toScreen[3] = {origin, 0, 1};
    for (const int axis : {0, 1}) {
        toScreen[axis] = {seen(toWorld[3] + toWorld[axis]) - origin, 0, 0};
    }
    return toScreen;
}

Rect Canvas::ToScreen(const Rect& worldArea) const {
    const Camera* const camera = ViewCamera();
    if (!camera) return worldArea;

    const float z = GetTransform().Position().z;
    const Vector2 first = camera->WorldToScreenPoint({worldArea.Min(), z});
    const Vector2 second = camera->WorldToScreenPoint({worldArea.Max(), z});
    // A turned camera can swap the projected corners, so they are put in order again.
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor = factor;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (Mode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    // The size is in canvas units, which the scale below turns back into pixels: 1920 x 1080 at a
    // factor of 1.5 gives 1280 x 720.
    GetRectTransform().SetSizeDelta(Screen::Size() / scaleFactor);

    const Camera* const camera = ViewCamera();
    const auto behind = [camera](Vector2 pixel) {
        return camera ? camera->ScreenToWorldPoint({pixel, PlaneDistance}) : Vector3(pixel, 0);
    };
    // Measured over the full height of the screen. If 1000 pixels span 10 world units at that
    // distance, a pixel is 0.01 units, and a factor of 2 gives a scale of 0.02. Without a camera
    // the result is 1.
    const float unitsPerPixel = glm::distance(behind({0, 0}), behind({0, Screen::Size().y})) / Screen::Size().y;
    GetTransform().SetLocalScale(Vector3(scaleFactor * unitsPerPixel));
    // The position is that of the pivot, so a pivot of (0.5, 0.5) goes to the middle of the
    // screen.
    GetTransform().SetPosition(behind(Screen::Size() * GetRectTransform().Pivot()));
    if (camera) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void Canvas::OnEnable() {
    Lasting<EnabledCanvases>().push_back(this);
    // Listed and fitted before the announcement, so that those who hear it find the canvas ready.
    FitToScreen();
    Announce(GetSceneObject(), &UIBehaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDisable() {
    std::erase(Lasting<EnabledCanvases>(), this);
    Announce(GetSceneObject(), &UIBehaviour::OnCanvasHierarchyChanged);
}

} // namespace Engine
