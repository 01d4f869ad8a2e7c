#include "game/tables/CanvasUtility.h"

#include "engine/platform/Screen.h"
#include "game/Sylva.h"

namespace Sylva::CanvasUtility {

int Width() {
    constexpr int NarrowestWidth = 1366;
    static const int width = std::max(NarrowestWidth, RoundToInt(Screen::Size().x / Screen::Size().y * Height()));
    return width;
}

} // namespace Sylva::CanvasUtility
