#pragma once

#include "framework/content/audio/AudioSourceComp.h"
#include "game/heroine/VelocityModifiers.h"

namespace Sylva {

/// Owns the heroine's velocity strategies and switches between them. A switch takes effect at her next update, and
/// every one but `Glide` ends the glide sound.
class MovementController {
public:
    MovementController() = default;
    MovementController(const MovementController&) = delete;
    MovementController& operator=(const MovementController&) = delete;

    void Init(PlayerController& player);

    void Run();
    void IdleX();
    void IdleY();
    void Jump();
    void DoubleJump() { Jump(); }
    void LongJump();
    void Glide();
    /// Moves with a target that has this velocity, and closes in on it.
    void FollowTarget(Transform& target, Vector2 speed);
    void PauseMovement();
    /// Launches her with her `FlowerJumpForce`.
    void OnJumpFlower();
    void StopLoopedMovementSounds();

    /// True while the vertical strategy dictates her speed from frame to frame, leaving nothing to gravity.
    bool OverridesGravity() const;

    Ref<PlayerController> PlayerC;
    /// Null until her first respawn.
    IXVelocityModifier* CurrentXVelocityModifier = nullptr;
    IYVelocityModifier* CurrentYVelocityModifier = nullptr;

private:
    void Use(IXVelocityModifier& modifier);
    void Use(IYVelocityModifier& modifier);

    IdleYVelocityModifier idleYVelocityModifier{*this};
    JumpYVelocityModifier jumpYVelocityModifier{*this};
    LongJumpYVelocityModifier longJumpYVelocityModifier{*this};
    GlideYVelocityModifier glideYVelocityModifier{*this};
    FlowerJumpYVelocityModifier flowerJumpYVelocityModifier{*this};
    BubbleYVelocityModifier bubbleYVelocityModifier{*this};
    StoppedYVelocityModifier stoppedYVelocityModifier{*this};
    IdleXVelocityModifier idleXVelocityModifier{*this};
    RunXVelocityModifier runXVelocityModifier{*this};
    BubbleXVelocityModifier bubbleXVelocityModifier{*this};
    StoppedXVelocityModifier stoppedXVelocityModifier{*this};
    GlideXVelocityModifier glideXVelocityModifier{*this};

    AudioPlayerRef parachuteSound;
};

} // namespace Sylva
