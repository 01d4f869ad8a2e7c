#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Sylva.h"

namespace Sylva {

/// Fades one backdrop into another as the camera travels past its object.
class Daybreak final : public Component {
public:
    static constexpr std::string_view TypeName = "Daybreak";
    static void Describe(Fields<Daybreak>& fields);

    Ref<SceneObject> Night;
    /// Drawn over the night.
    Ref<SceneObject> Day;
    /// How far past the object it is broad day.
    float Distance = 14;

private:
    void LateUpdate() override;
};

} // namespace Sylva
