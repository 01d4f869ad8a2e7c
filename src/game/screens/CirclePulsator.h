#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// Swells its object from one scale to another and back, in game time, for as long as it is enabled.
class CirclePulsator final : public BaseBehaviour {
public:
    static constexpr std::string_view TypeName = "CirclePulsator";
    static void Describe(Fields<CirclePulsator>& fields);

    /// Seconds each way.
    float pulseDuration = 1;
    Vector3 StartScale{1, 1, 1};
    Vector3 TargetScale{1, 1, 1};

private:
    void OnEnable() override { moveEnumerator = StartRoutine(Pulse()); }
    void HandleDisable() override { moveEnumerator.Stop(); }

    Routine Pulse();

    /// A quarter of a sine wave.
    static constexpr float multiplier = Pi / 2;

    RoutineHandle moveEnumerator;
};

} // namespace Sylva
