/*
 * Polls her health in each late update and plays the animation on a drop.
 */
#include "game/heroine/HurtEffect.h"

#include "game/heroine/PlayerController.h"

namespace Sylva {

void HurtEffect::Describe(Fields<HurtEffect>& fields) {
    fields.Add("animation", &HurtEffect::animation);
}

void HurtEffect::LateUpdate() {
    const float health = PlayerController::GetHealth();
    // The exchange stores the new health while yielding the old.
    if (health < std::exchange(lastHealth, health)) animation->Play();
}

} // namespace Sylva
