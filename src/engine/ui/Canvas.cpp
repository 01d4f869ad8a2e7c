#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

struct EnabledCanvases : std::vector<Canvas*> {};

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::Mode);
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

void Canvas::SetScaleFactor(float factor) {
    scaleFactor = factor;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (Mode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    GetRectTransform().SetSizeDelta(Screen::Size() / scaleFactor);
    GetTransform().SetLocalScale(Vector3(scaleFactor));
    GetTransform().SetPosition({Screen::Size() * GetRectTransform().Pivot(), 0});
}

void Canvas::OnEnable() {
    Lasting<EnabledCanvases>().push_back(this);
    FitToScreen();
    Announce(GetSceneObject(), &UIBehaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDisable() {
    std::erase(Lasting<EnabledCanvases>(), this);
    Announce(GetSceneObject(), &UIBehaviour::OnCanvasHierarchyChanged);
}

} // namespace Engine
