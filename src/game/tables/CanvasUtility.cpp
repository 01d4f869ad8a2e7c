/*
 * Works out the canvas width once from the display's shape and keeps it.
 */
#include "game/tables/CanvasUtility.h"

#include "engine/base/Lasting.h"
#include "engine/platform/Screen.h"
#include "game/Sylva.h"

namespace Sylva::CanvasUtility {
namespace {

constexpr int NarrowestWidth = 1366;

struct Fixed {
    // At 2400x1080 this gives 1707; at 1920x1080 it gives 1365, which is raised to 1366.
    int Width = std::max(NarrowestWidth, RoundToInt(Screen::Size().x / Screen::Size().y * Height()));
};

} // namespace

int Width() {
    return Lasting<Fixed>().Width;
}

} // namespace Sylva::CanvasUtility
