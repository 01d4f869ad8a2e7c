#pragma once

#include "engine/scene/Transform.h"
#include "game/Sylva.h"

namespace Sylva {

class PlayerController;

/// Something that changes how the heroine moves when her body meets it.
struct IMovementModifier : virtual Referable {
    virtual void OnCollisionEnter(PlayerController& /*player*/) {}
    virtual void OnTriggerEnter(PlayerController& /*player*/) {}
    virtual void OnTriggerExit(PlayerController& /*player*/) {}
};

/// Something that she picks up by entering its trigger.
struct IInteractable : virtual Referable {
    virtual void OnPickup(PlayerController& player) = 0;
};

/// Something on the pick-up layer that teaches her an ability.
struct IAbilityModifier : virtual Referable {
    virtual void OnCollisionEnter(PlayerController& player) = 0;
};

/// One whom lethal darkness can hurt.
struct IDarknessCollider : virtual Referable {
    virtual void OnDarknessCollision() = 0;
    virtual void OnDarknessCollisionExit() = 0;
};

/// What she needs of a bubble that carries her.
struct IBubble : virtual Referable {
    virtual Transform& Centre() const = 0;
    virtual Vector2 Velocity() const = 0;
    /// Returns the bubble to its pool.
    virtual void Burst() = 0;
};

} // namespace Sylva
