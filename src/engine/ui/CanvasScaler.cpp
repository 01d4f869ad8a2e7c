#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::ReferenceResolution);
    fields.Add("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 reference, float match) {
    const Vector2 scales = Screen::Size() / reference;
    return std::pow(scales.x, 1 - Clamp01(match)) * std::pow(scales.y, Clamp01(match));
}

void CanvasScaler::Update() {
    if (Canvas* const canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(ScaleFor(ReferenceResolution, MatchWidthOrHeight));
    }
}

} // namespace Engine
