#pragma once

#include "game/heroine/IVelocityModifier.h"

namespace Sylva {

class MediumBossController;
class MediumBossMovementController;

// The boss's strategies, each of which writes one half of its `currentVelocity` once a fixed step.

/// Keeps its speed.
class MediumBossIdleXVelocityModifier final : public IXVelocityModifier {
public:
    void UpdateXVelocity() override {}
};

/// Runs at the heroine's speed, faster when it has dropped behind, and ever slower once she has escaped.
class MediumBossRunXVelocityModifier final : public IXVelocityModifier {
public:
    explicit MediumBossRunXVelocityModifier(MediumBossMovementController& movement) : movement(movement) {}
    void UpdateXVelocity() override;
    /// From now on it keeps the speed that it has.
    void Activated() override;
    void Deactivated() override { activated = false; }

private:
    MediumBossMovementController& movement;
    float reffloat = 0;
    /// The speed that each step starts from, at the least.
    float bossMoveSpeed = 3.5f;
    /// The speed that it heads for.
    float bossTarget = 5;
    /// Stretches the follow distance while it slows down.
    float bossTargetModifier = 1;
    float activatedSpeed = 0;
    bool activated = false;
};

/// Leaves it to gravity.
class MediumBossIdleYVelocityModifier final : public IYVelocityModifier {
public:
    explicit MediumBossIdleYVelocityModifier(MediumBossMovementController& movement) : movement(movement) {}
    void UpdateYVelocity() override;

private:
    MediumBossMovementController& movement;
};

/// Gives it the jump speed for one step, then hands over to gravity.
class MediumBossJumpYVelocityModifier final : public IYVelocityModifier {
public:
    explicit MediumBossJumpYVelocityModifier(MediumBossMovementController& movement) : movement(movement) {}
    void UpdateYVelocity() override;

private:
    MediumBossMovementController& movement;
};

} // namespace Sylva
