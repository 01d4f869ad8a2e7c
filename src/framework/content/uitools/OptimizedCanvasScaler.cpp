/*
 * Works out a canvas's scale factor and reference pixels per unit, and writes them only when they
 * differ from the remembered ones. OnEnable finds the canvas and runs Handle, which picks the
 * world-space or the screen-size path by the canvas's mode. After a change to the settings or the
 * screen, Handle has to be called again.
 */
#include "framework/content/uitools/OptimizedCanvasScaler.h"

#include "engine/ui/CanvasScaler.h"

namespace Zeph {
namespace {

constexpr float SmallestSide = 0.00001f;

// Keeps the sign of a tiny side: 0 becomes 0.00001 and -0.000001 becomes -0.00001, while 768
// passes unchanged.
float AwayFromZero(float side) {
    if (std::abs(side) >= SmallestSide) return side;
    return side < 0 ? -SmallestSide : SmallestSide;
}

} // namespace

void OptimizedCanvasScaler::Describe(Fields<OptimizedCanvasScaler>& fields) {
    fields.Add("referencePixelsPerUnit", &OptimizedCanvasScaler::referencePixelsPerUnit);
    fields.Add("referenceResolution", &OptimizedCanvasScaler::m_ReferenceResolution);
    fields.Add("matchWidthOrHeight", &OptimizedCanvasScaler::matchWidthOrHeight);
    fields.Add("dynamicPixelsPerUnit", &OptimizedCanvasScaler::dynamicPixelsPerUnit);
}

void OptimizedCanvasScaler::SetReferenceResolution(Vector2 value) {
    m_ReferenceResolution = {AwayFromZero(value.x), AwayFromZero(value.y)};
}

void OptimizedCanvasScaler::Handle() {
    if (!m_Canvas || !m_Canvas->IsRootCanvas()) return;
    if (m_Canvas->Mode == RenderMode::WorldSpace) {
        HandleWorldCanvas();
    } else {
        HandleScaleWithScreenSize();
    }
}

void OptimizedCanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(dynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void OptimizedCanvasScaler::HandleScaleWithScreenSize() {
    SetScaleFactor(CanvasScaler::ScaleFor(m_ReferenceResolution, matchWidthOrHeight));
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void OptimizedCanvasScaler::SetScaleFactor(float scaleFactor) {
    // The exchange stores the new factor and yields the old one, so a second Handle with the same
    // result leaves the canvas alone.
    if (std::exchange(m_PrevScaleFactor, scaleFactor) != scaleFactor) m_Canvas->SetScaleFactor(scaleFactor);
}

void OptimizedCanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (std::exchange(m_PrevReferencePixelsPerUnit, pixelsPerUnit) == pixelsPerUnit) return;
    m_Canvas->ReferencePixelsPerUnit = pixelsPerUnit;
}

void OptimizedCanvasScaler::OnEnable() {
    // Must come before Handle, which returns at once without a canvas.
    m_Canvas = GetComponent<Canvas>();
    Handle();
}

} // namespace Zeph
