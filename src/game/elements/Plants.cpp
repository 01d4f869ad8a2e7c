/*
 * Plays the reactions of plants to a touch. The flower and the mushroom answer a pickup with an
 * animation and an effect in the middle of their collider, and the mushroom also poisons the
 * heroine. The dandelion answers a collision with one clip and then goes back to idling.
 */
#include "game/elements/Plants.h"

#include "engine/animation/Animation.h"
#include "engine/base/Time.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

// Needs a collider on the plant's own object, whose world bounds give the centre.
void SpawnInMiddleOf(const Component& plant, std::string_view effect) {
    PoolManagement::ObjectPool::Spawn(effect, Ref(plant.GetComponent<Collider2D>())->WorldBounds().center);
}

} // namespace

void Flower::OnEnable() {
    anim = GetComponent<Animation>();
}

void Flower::OnPickup(PlayerController&) {
    anim->Play();
    SpawnInMiddleOf(*this, "Effects/Flower_Hit_Effect");
}

void PoisonedMushroom::OnEnable() {
    anim = GetSceneObject().GetComponentInChildren<Animation>();
}

void PoisonedMushroom::OnPickup(PlayerController& player) {
    AudioManagerGenerated::Assets_Resources_SFX_mushroom_hit_wav.Play(GetTransform());
    anim->Play();
    SpawnInMiddleOf(*this, "Effects/Mushroom_Hit_Effect");

    // Poisoning her anew would turn the view over a second time.
    if (player.Poisoned()) {
        player.timeOfPoisoning = Time::GameTime();
    } else {
        player.SetPoisoned(true);
    }
}

void DandellionFlowerController::Awake() {
    anim = GetSceneObject().GetComponentInChildren<Animation>();
}

void DandellionFlowerController::OnCollisionEnter2D(const Collision2D&) {
    anim->Play("jump_on");
    // Queued, so that the idle clip waits for the jump clip to finish instead of replacing it.
    anim->PlayQueued("idle");
}

} // namespace Sylva
