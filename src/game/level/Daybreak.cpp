#include "game/level/Daybreak.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace Sylva {

void Daybreak::Describe(Fields<Daybreak>& fields) {
    fields.Add("Night", &Daybreak::Night).Add("Day", &Daybreak::Day).Add("Distance", &Daybreak::Distance);
}

void Daybreak::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float daylight = Clamp01((camera->GetTransform().Position().x - GetTransform().Position().x) / Distance);

    // A backdrop is most of a frame's cost, so both are drawn only while they blend.
    Night->SetActive(daylight < 1);
    Day->SetActive(daylight > 0);
    Day->ForEachComponentInChildren<Renderer>(/*includeInactive*/ false,
                                              [daylight](Renderer& layer) { layer.Tint.a = daylight; });
}

} // namespace Sylva
