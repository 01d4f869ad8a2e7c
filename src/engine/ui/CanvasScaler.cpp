#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::ReferenceResolution);
    fields.Add("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 reference, float match) {
    // Layouts allow for screens down to this shape. A window can be narrower, and must still show all of them.
    constexpr float NarrowestAspect = 4.0f / 3;
    Vector2 size = Screen::Size();
    if (reference.x / reference.y >= NarrowestAspect) size.y = std::min(size.y, size.x / NarrowestAspect);

    const Vector2 scales = size / reference;
    return std::pow(scales.x, 1 - Clamp01(match)) * std::pow(scales.y, Clamp01(match));
}

void CanvasScaler::Update() {
    if (Canvas* const canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(ScaleFor(ReferenceResolution, MatchWidthOrHeight));
    }
}

} // namespace Engine
