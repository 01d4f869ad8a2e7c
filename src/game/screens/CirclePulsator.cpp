#include "game/screens/CirclePulsator.h"

#include "engine/base/Time.h"

namespace Sylva {

void CirclePulsator::Describe(Fields<CirclePulsator>& fields) {
    fields.Add("pulseDuration", &CirclePulsator::pulseDuration);
    fields.Add("StartScale", &CirclePulsator::StartScale);
    fields.Add("TargetScale", &CirclePulsator::TargetScale);
}

Routine CirclePulsator::Pulse() {
    // The first quarter of a sine wave is the rise, and the second the fall.
    for (float t = 0; pulseDuration > 0; t = Repeat(t + Time::DeltaTime(), 2 * pulseDuration)) {
        GetTransform().SetLocalScale(Lerp(StartScale, TargetScale, std::sin(t / pulseDuration * Pi / 2)));
        co_await NextFrame();
    }
}

} // namespace Sylva
