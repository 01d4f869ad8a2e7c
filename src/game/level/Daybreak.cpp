#include "game/level/Daybreak.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace Sylva {

namespace {

void Show(SceneObject& layer, float opacity) {
    layer.SetActive(opacity > 0);
    Renderer* renderer = layer.GetComponent<Renderer>();
    if (renderer && renderer->Blend != Blending::Opaque) renderer->Tint.a = opacity;
}

} // namespace

void Daybreak::Describe(Fields<Daybreak>& fields) {
    fields.Add("Night", &Daybreak::Night).Add("Day", &Daybreak::Day).Add("Distance", &Daybreak::Distance);
}

void Daybreak::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float daylight = Clamp01((camera->GetTransform().Position().x - GetTransform().Position().x) / Distance);

    // The layers turn one after another, so that no frame pays for two whole backdrops.
    const std::size_t count = std::min(Night->Children().size(), Day->Children().size());
    for (std::size_t i = 0; i < count; ++i) {
        const float turned = Clamp01(daylight * static_cast<float>(count) - static_cast<float>(i));
        // The night stays whole until the day half covers it, or what is behind both would show through.
        Show(*Night->Children()[i], Clamp01(2 * (1 - turned)));
        Show(*Day->Children()[i], turned);
    }
}

} // namespace Sylva
