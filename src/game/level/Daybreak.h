#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Sylva.h"

namespace Sylva {

/// Fades one backdrop into another as the camera travels past its object.
class Daybreak final : public Component {
public:
    static constexpr std::string_view TypeName = "Daybreak";
    static void Describe(Fields<Daybreak>& fields);

    /// The children of each are its layers, from the sky forwards. Each of the day's is drawn over the night's.
    Ref<SceneObject> Night;
    Ref<SceneObject> Day;
    /// How far past the object it is broad day.
    float Distance = 20;

private:
    void LateUpdate() override;
};

} // namespace Sylva
