/*
 * Keeps one shared list of raycasters, which join when enabled and leave when disabled, and picks
 * the front-most of the hits that they add to one reused result list.
 */
#include "engine/ui/events/BaseRaycaster.h"

namespace Engine {
namespace {

struct Raycasters {
    std::vector<BaseRaycaster*> Enabled;
    std::vector<RaycastResult> Results;
};

// Tuples compare from the left, so an entry counts only when all before it are equal. Negation
// makes the smaller win: of distances 2 and 5, -2 is the greater.
auto Frontness(const RaycastResult& result) {
    return std::tuple(result.Raycaster->SortOrderPriority(), result.Raycaster->RenderOrderPriority(),
                      result.SortingLayer, result.SortingOrder, result.Depth, -result.Distance, -result.Index);
}

} // namespace

RaycastResult BaseRaycaster::FrontMost(Vector2 position) {
    auto& [raycasters, results] = Lasting<Raycasters>();
    results.clear();
    for (BaseRaycaster* const raycaster : raycasters) {
        raycaster->Raycast(position, results);
    }
    return results.empty() ? RaycastResult{} : std::ranges::max(results, {}, &Frontness);
}

void BaseRaycaster::OnEnable() {
    Lasting<Raycasters>().Enabled.push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(Lasting<Raycasters>().Enabled, this);
}

} // namespace Engine
