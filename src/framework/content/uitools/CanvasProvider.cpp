/*
 * Makes canvases as copies of a template and keeps a list of them. `Prepare` must come first: it
 * switches the template off, so that a copy starts inactive and `Add` can set it up before
 * activating it.
 */
#include "framework/content/uitools/CanvasProvider.h"

#include "framework/content/uitools/OptimizedCanvasScaler.h"
#include "framework/content/uitools/SharedEventSystem.h"
#include "framework/content/uitools/UIGraphicRaycaster.h"
#include "framework/utilities/scene/SceneObjectExtension.h"

namespace Zeph {
namespace {

constexpr int UILayer = 5;

} // namespace

void CanvasProvider::Prepare() {
    if (!EventSystem::Current()) SharedEventSystem::Init();
    canvases.clear();
    CanvasTemplate->GetSceneObject().SetActive(false);
}

Canvas& CanvasProvider::Add(CanvasElement element, int layer, RenderMode mode, Transform& parent) {
    using namespace Extensions::SceneObjectExtension;

    Canvas& canvas = Instantiate(*CanvasTemplate, &parent);
    SceneObject& object = canvas.GetSceneObject();
    object.Layer = UILayer;
    canvas.Mode = mode;
    // `layer` is the sorting order; the object's own layer is the same for every canvas made here.
    canvas.SortingOrder = layer;

    // Before the activation, which is when the scaler does its work.
    auto& scaler = CastOrGetOrAddComponent<OptimizedCanvasScaler>(object);
    scaler.SetReferenceResolution(Vector2(element.Width, element.Height));
    scaler.matchWidthOrHeight = element.IsWidthMatch ? 0 : 1;
    scaler.SetEnabled(true);
    object.SetActive(true);

    if (element.UseRaycaster) {
        CastOrGetOrAddComponent<UIGraphicRaycaster>(object);
    } else {
        // The template may carry a raycaster of its own, which its copy then has too.
        TryDestroyComponent<UIGraphicRaycaster>(object);
    }
    // The list gets a copy of the element, while the returned reference is to the canvas itself,
    // so a growing list does not affect it.
    element.Canvas = canvas;
    canvases.push_back(element);
    return canvas;
}

} // namespace Zeph
