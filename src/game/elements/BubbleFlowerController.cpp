/*
 * Answers the heroine's touch with an animation at once and with a sound and a bubble `BlowDelay`
 * seconds later. The bubble copies `BubbleForce` and `Duration` when it spawns, so changing them
 * affects later bubbles only. Both values are also what the flower writes to and reads from JSON.
 */
#include "game/elements/BubbleFlowerController.h"

#include "engine/animation/Animation.h"
#include "engine/base/Json.h"
#include "game/elements/BubbleController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

/// The time that the flower takes to draw breath.
constexpr float BlowDelay = 0.18f;

// Holds just the two tunable numbers; the `Anim` reference is not part of the JSON.
struct SerializedBubbleFlowerController {
    static void Describe(Fields<SerializedBubbleFlowerController>& fields) {
        fields.Add("BubbleForce", &SerializedBubbleFlowerController::BubbleForce);
        fields.Add("Duration", &SerializedBubbleFlowerController::Duration);
    }

    float BubbleForce = 0;
    float Duration = 0;
};

} // namespace

void BubbleFlowerController::Describe(Fields<BubbleFlowerController>& fields) {
    fields.Add("BubbleForce", &BubbleFlowerController::BubbleForce);
    fields.Add("Duration", &BubbleFlowerController::Duration);
    fields.Add("Anim", &BubbleFlowerController::Anim);
}

void BubbleFlowerController::OnTriggerEnter(PlayerController&) {
    Anim->Play();
    SpawnBubbleToken = CallbackManager::DelayedCallback(this, MID_SPAWN_BUBBLE, BlowDelay, /*unscaled*/ false);
}

// The id needs no check, since `MID_SPAWN_BUBBLE` is the one callback that this class requests.
void BubbleFlowerController::OnCallback(int, float) {
    AudioManagerGenerated::Assets_Resources_SFX_bubble_birt_wav.Play(GetTransform());
    // `AfterSpawn` has to come second: it schedules the shrinking from the `Duration` that `Spawn`
    // has just filled in.
    BubbleController::Spawn(GetTransform().Position(), *this).AfterSpawn();
}

std::string BubbleFlowerController::SerializeJson() const {
    return ToJson(SerializedBubbleFlowerController{BubbleForce, Duration});
}

void BubbleFlowerController::DeserializeJson(std::string_view fields) {
    const auto settings = FromJson<SerializedBubbleFlowerController>(fields);
    BubbleForce = settings.BubbleForce;
    Duration = settings.Duration;
}

} // namespace Sylva
