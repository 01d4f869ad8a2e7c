/*
 * Answers queries about a level by plain searches through its lists, even while the Reader is
 * still filling them.
 */
#include "levels/Level.h"

namespace Sylva::Levels {

const Surface* Level::SurfaceAt(float x) const {
    const auto found = std::find_if(Surfaces.rbegin(), Surfaces.rend(), [x](const Surface& s) { return s.Spans(x); });
    return found == Surfaces.rend() ? nullptr : &*found;
}

bool Level::IsBuried(Vector2 point, float depth) const {
    return std::ranges::any_of(Surfaces, [&](const Surface& surface) {
        // Both x - depth and x + depth must lie on the same ground, so a point near its end is not
        // buried.
        return surface.Kind == SurfaceKind::Ground && surface.Spans(point.x - depth) &&
               surface.Spans(point.x + depth) && point.y < surface.At(point.x).y - depth;
    });
}

std::vector<const Placement*> Level::All(Role role) const {
    std::vector<const Placement*> found;
    for (const Placement& object : Objects) {
        if (object.Plays == role) found.push_back(&object);
    }
    return found;
}

} // namespace Sylva::Levels
