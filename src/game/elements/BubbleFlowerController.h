#pragma once

#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/heroine/HeroineContacts.h"
#include "game/level/SerializeableComponent.h"

namespace Engine {
class Animation;
}

namespace Sylva {

/// Blows a bubble along its up direction, a moment after each touch of the heroine.
class BubbleFlowerController final : public CallbackBehaviour<SerializeableComponent>, public IMovementModifier {
public:
    static constexpr std::string_view TypeName = "BubbleFlowerController";
    static void Describe(Fields<BubbleFlowerController>& fields);

    void OnTriggerEnter(PlayerController& player) override;
    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;

    /// The speed of its bubbles, and the seconds that they last.
    float BubbleForce = 0;
    float Duration = 0;

private:
    enum { MID_SPAWN_BUBBLE };

    void OnCallback(int methodID, float time) override;

    Ref<Animation> Anim;
    Token SpawnBubbleToken{this};
};

} // namespace Sylva
