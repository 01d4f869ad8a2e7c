/*
 * Launches the heroine when she touches the flower from above. The flower hands its `JumpForce` to
 * the player, then the movement controller, the player and the animation controller each switch
 * over to the new jump. `JumpForce` is also the one value stored as JSON.
 */
#include "game/elements/JumpFlower.h"

#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

constexpr int JumpedIntHash = Animator::StringToHash("Jumped");

struct SerializedJumpFlower {
    static void Describe(Fields<SerializedJumpFlower>& fields) {
        fields.Add("JumpForce", &SerializedJumpFlower::JumpForce);
    }

    float JumpForce = 0;
};

} // namespace

void JumpFlower::Describe(Fields<JumpFlower>& fields) {
    fields.Add("animator", &JumpFlower::animator);
    fields.Add("JumpForce", &JumpFlower::JumpForce);
}

// Her lowest point is compared with the flower's origin: with the flower at y 2, feet at 1.9 do
// nothing and feet at 2 launch her.
void JumpFlower::OnTriggerEnter(PlayerController& player) {
    // Looked up at the first touch and kept, which assumes the same heroine on later ones.
    if (!cachedPlayerCollider) cachedPlayerCollider = player.GetComponent<CapsuleCollider2D>();
    // Brushing the stem from the side or from below must not launch her.
    if (cachedPlayerCollider->WorldBounds().Min().y < GetTransform().Position().y) return;

    AudioManagerGenerated::Assets_Resources_SFX_jump_flower_on_wav.Play(GetTransform());
    animator->SetTrigger(JumpedIntHash);
    // Set before `OnJumpFlower`, so that the force is in place when the movement changes.
    player.FlowerJumpForce = JumpForce;
    player.movementC->OnJumpFlower();
    player.ResetDJ();
    player.animController->StartAnimation(AnimController::FallingState);
}

std::string JumpFlower::SerializeJson() const {
    return ToJson(SerializedJumpFlower{JumpForce});
}

void JumpFlower::DeserializeJson(std::string_view fields) {
    JumpForce = FromJson<SerializedJumpFlower>(fields).JumpForce;
}

} // namespace Sylva
