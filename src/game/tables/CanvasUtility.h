#pragma once

/// The reference size of the canvas that every screen is drawn on.
namespace Sylva::CanvasUtility {

/// 1366, or more on a display that is wider than that shape. Fixed at the first call.
int Width();

constexpr int Height() {
    return 768;
}

} // namespace Sylva::CanvasUtility
