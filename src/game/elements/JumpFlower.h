#pragma once

#include "game/heroine/HeroineContacts.h"
#include "game/level/SerializeableComponent.h"

namespace Engine {
class Animator;
class CapsuleCollider2D;
} // namespace Engine

namespace Sylva {

/// Throws the heroine upwards when she lands on it from above.
class JumpFlower final : public SerializeableComponent, public IMovementModifier {
public:
    static constexpr std::string_view TypeName = "JumpFlower";
    static void Describe(Fields<JumpFlower>& fields);

    void OnTriggerEnter(PlayerController& player) override;
    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;

    /// The speed that she leaves with, in units a second.
    float JumpForce = 0;

private:
    Ref<Animator> animator;
    Ref<CapsuleCollider2D> cachedPlayerCollider;
};

} // namespace Sylva
