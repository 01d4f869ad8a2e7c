/*
 * Answers pointer queries in two stages. The static Raycast collects the receivers registered for
 * a canvas that cover the point and accept it, sorted by depth; the member Raycast then drops
 * those facing away or lying behind the camera and turns the rest into results. Without a camera
 * the screen serves as the canvas's world, and distances are 0.
 */
#include "framework/content/uitools/UIGraphicRaycaster.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "framework/content/uitools/UIGraphicRegistry.h"

namespace Zeph {
namespace {

// How many lengths of the ray's direction it takes to reach the plane: from the origin along (0,
// 0, 1) to a plane at z = 10 facing the same way it is 10. Negative means the plane lies behind.
float DistanceToPlaneOf(const Transform& transform, const Ray& ray) {
    const Vector3 normal = transform.Forward();
    return glm::dot(normal, transform.Position() - ray.origin) / glm::dot(normal, ray.direction);
}

bool Covers(const Graphic& graphic, const Camera* camera, Vector2 screenPoint) {
    if (!camera) return graphic.GetRectTransform().Contains(screenPoint);
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 point = ray.origin + ray.direction * DistanceToPlaneOf(graphic.GetTransform(), ray);
    return graphic.GetRectTransform().LocalRect().Contains(graphic.GetTransform().InverseTransformPoint(point));
}

} // namespace

void UIGraphicRaycaster::Describe(Fields<UIGraphicRaycaster>& fields) {
    fields.Add("ignoreReversedGraphics", &UIGraphicRaycaster::ignoreReversedGraphics);
}

void UIGraphicRaycaster::Raycast(const Canvas& canvas, const Camera* eventCamera, Vector2 pointerPosition,
                                 BufferedList<UIRaycastReceiver*>& results) {
    const int first = results.Length;
    for (UIRaycastReceiver* const receiver : UIGraphicRegistry::GetGraphicsForCanvas(&canvas)) {
        if (receiver->Depth() == -1) continue;
        const Graphic& graphic = *receiver->Target;
        if (graphic.IsCulled() || !Covers(graphic, eventCamera, pointerPosition)) continue;
        if (!graphic.Raycast(pointerPosition)) continue;

        int place = results.Length;
        // The strict comparison keeps equals in registry order: depths 2, 5, 5 come out as 5, 5,
        // 2, the earlier 5 first.
        while (place > first && results[place - 1]->Depth() < receiver->Depth()) {
            --place;
        }
        results.Insert(place, receiver);
    }
}

void UIGraphicRaycaster::Raycast(Vector2 position, std::vector<RaycastResult>& results) {
    if (!canvas()) return;
    const Camera* const camera = eventCamera();
    // Every camera here covers the whole screen, so a point's place in a camera's view is its place on the screen.
    const Vector2 viewport = position / Screen::Size();
    // Clamping changes a point outside the screen; the edges themselves still count.
    if (glm::clamp(viewport, Vector2(0), Vector2(1)) != viewport) return;

    const Vector3 viewDirection = camera ? camera->GetTransform().Forward() : Vector3(0, 0, 1);
    // The buffer is reused between calls, and the static Raycast only appends.
    m_RaycastResults.Clear();
    Raycast(*canvas(), camera, position, m_RaycastResults);

    for (const UIRaycastReceiver* const receiver : m_RaycastResults) {
        const Transform& hit = receiver->GetTransform();
        if (ignoreReversedGraphics && glm::dot(hit.Forward(), viewDirection) <= 0) continue;
        const float distance = camera ? DistanceToPlaneOf(hit, camera->ScreenPointToRay(position)) : 0;
        if (distance < 0) continue;
        // Index counts on from the hits already in the list: with three there, the first added
        // here gets 3.
        results.push_back({.Object = receiver->GetSceneObject(),
                           .Raycaster = this,
                           .Distance = distance,
                           .ScreenPosition = position,
                           .Index = static_cast<int>(results.size()),
                           .Depth = receiver->Depth(),
                           .SortingLayer = canvas()->SortingLayer,
                           .SortingOrder = canvas()->SortingOrder});
    }
}

int UIGraphicRaycaster::SortOrderPriority() const {
    // Only an overlay canvas ranks by its own order; others keep the base class's priority.
    return IsOverlay() ? canvas()->SortingOrder : BaseRaycaster::SortOrderPriority();
}

int UIGraphicRaycaster::RenderOrderPriority() const {
    return IsOverlay() ? canvas()->RenderOrder() : BaseRaycaster::RenderOrderPriority();
}

Camera* UIGraphicRaycaster::eventCamera() const {
    return canvas() ? canvas()->ViewCamera() : nullptr;
}

} // namespace Zeph
