#include "game/screens/CirclePulsator.h"

#include "engine/base/Time.h"

namespace Sylva {

void CirclePulsator::Describe(Fields<CirclePulsator>& fields) {
    fields.Add("pulseDuration", &CirclePulsator::pulseDuration);
    fields.Add("StartScale", &CirclePulsator::StartScale);
    fields.Add("TargetScale", &CirclePulsator::TargetScale);
}

Routine CirclePulsator::Pulse() {
    const float denominator = 1 / pulseDuration;
    // The first quarter of a sine wave is the rise, and the second the fall.
    for (float t = 0; pulseDuration > 0; t = Repeat(t + Time::DeltaTime(), 2 * pulseDuration)) {
        const float eased = std::sin(t * denominator * multiplier);
        GetTransform().SetLocalScale(Lerp(StartScale, TargetScale, eased));
        co_await NextFrame();
    }
}

} // namespace Sylva
