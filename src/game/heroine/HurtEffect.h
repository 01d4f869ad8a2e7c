#pragma once

#include "engine/animation/Animation.h"
#include "game/Sylva.h"

namespace Sylva {

/// Plays an animation whenever the heroine loses health. A brush with darkness may last a single frame, which is too
/// short for her damage look to be seen.
class HurtEffect final : public Component {
public:
    static constexpr std::string_view TypeName = "HurtEffect";
    static void Describe(Fields<HurtEffect>& fields);

private:
    void LateUpdate() override;

    Ref<Animation> animation;
    float lastHealth = 0;
};

} // namespace Sylva
