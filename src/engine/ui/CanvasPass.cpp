/*
 * Lists the graphics of all root canvases from back to front, and later paints from that list. Run
 * must fit a canvas before its layout, which works within that size, and visit it after the
 * layout, since the clips are taken from the final rectangles. Paint reads the entries that the
 * last Run left behind.
 */
#include "engine/ui/CanvasPass.h"

#include "engine/base/Prefetch.h"
#include "engine/graphics/Overlay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 min = glm::max(first.Min(), second.Min());
    // Rectangles that do not meet give an empty one, not an inverted one: 0 to 10 and 20 to 30
    // give 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

template <class T>
T* Enabled(const SceneObject& object) {
    T* const component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace

void CanvasPass::Run() {
    Overlay::AddPainter(&Paint);

    CanvasPass& pass = Lasting<CanvasPass>();
    for (const Entry& entry : pass.entries) {
        // Graphics that this run does not reach again keep -1, so no stale depth remains. The
        // reference is tested because a graphic may have been destroyed since the last run.
        if (entry.Item) entry.Item->depth = -1;
    }
    pass.entries.clear();
    pass.SortRoots();

    int renderOrder = 0;
    for (Canvas* const canvas : pass.roots) {
        canvas->renderOrder = renderOrder++;
        canvas->FitToScreen();
        Guarded([canvas] { Layout::Rebuild(canvas->GetSceneObject()); });
        pass.Visit(canvas->GetSceneObject(), {canvas, 1, std::nullopt});
    }
}

void CanvasPass::Paint(Overlay& overlay) {
    for (const Entry& entry : Lasting<CanvasPass>().entries) {
        Graphic* const graphic = entry.Item.Get();
        // Objects can be destroyed between Run and Paint, so both references are tested again.
        if (!graphic || !entry.Root || graphic->IsCulled()) continue;

        const Color color = graphic->color * graphic->Tint() * Color::White().WithAlpha(entry.Alpha);
        if (color.a <= 0) continue;
        overlay.SetClip(graphic->clip ? std::optional(entry.Root->ToScreen(*graphic->clip)) : std::nullopt);
        Guarded([&] { graphic->Draw(overlay, *entry.Root, color); });
    }
    // Otherwise the last graphic's clip would stay set on the overlay.
    overlay.SetClip(std::nullopt);
}

void CanvasPass::SortRoots() {
    roots.clear();
    for (Canvas* const canvas : Canvas::AllEnabled()) {
        if (!canvas->IsRootCanvas()) continue;
        const auto place = [](const Canvas* each) { return std::pair(each->SortingLayer, each->SortingOrder); };
        // The upper bound puts a canvas after its equals, so ties keep the order of enabling.
        // Layers compare first: (0, 5) lies behind (1, 0).
        roots.insert(std::ranges::upper_bound(roots, place(canvas), {}, place), canvas);
    }
}

// What is inherited comes by value, so changes made here reach the children but not the siblings.
void CanvasPass::Visit(const SceneObject& object, Inheritance inherited) {
    if (!object.IsActiveSelf()) return;

    if (const CanvasGroup* const group = Enabled<CanvasGroup>(object)) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        inherited.Alpha = Clamp01(group->Alpha) * (group->IgnoreParentGroups ? 1 : inherited.Alpha);
    }
    if (const RectMask* const mask = Enabled<RectMask>(object)) {
        const Rect area = mask->GetRectTransform().WorldRect();
        inherited.Clip = Intersection(area, inherited.Clip.value_or(area));
    }
    if (Graphic* const graphic = Enabled<Graphic>(object)) {
        // The depth is the index in the shared list, so it rises towards the front across all
        // canvases.
        graphic->depth = static_cast<int>(entries.size());
        graphic->clip = inherited.Clip;
        entries.push_back({graphic, inherited.Root, inherited.Alpha});
    }
    PrefetchEach(object.Children());
    for (const auto& child : object.Children()) {
        Visit(*child, inherited);
    }
}

} // namespace Engine
