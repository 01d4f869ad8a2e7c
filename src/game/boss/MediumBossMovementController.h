#pragma once

#include "game/boss/MediumBossVelocityModifiers.h"

namespace Sylva {

/// Holds the boss's velocity strategies, and which two are in force.
class MediumBossMovementController {
public:
    MediumBossMovementController() = default;
    MediumBossMovementController(const MediumBossMovementController&) = delete;
    MediumBossMovementController& operator=(const MediumBossMovementController&) = delete;

    /// The boss starts out running and left to gravity.
    void Init(MediumBossController& boss) {
        mbc = &boss;
        Run();
        IdleY();
    }

    void Run() { currentXVelocityModifier = &mediumBossRunXVelocityModifier; }
    void Jump() { currentYVelocityModifier = &mediumBossJumpYVelocityModifier; }
    void IdleY() { currentYVelocityModifier = &mediumBossIdleYVelocityModifier; }

    /// The boss that owns this. It and the current strategies are null until `Init`.
    MediumBossController* mbc = nullptr;
    IXVelocityModifier* currentXVelocityModifier = nullptr;
    IYVelocityModifier* currentYVelocityModifier = nullptr;

private:
    MediumBossIdleXVelocityModifier mediumBossIdleXVelocityModifier;
    MediumBossRunXVelocityModifier mediumBossRunXVelocityModifier{*this};
    MediumBossIdleYVelocityModifier mediumBossIdleYVelocityModifier{*this};
    MediumBossJumpYVelocityModifier mediumBossJumpYVelocityModifier{*this};
};

} // namespace Sylva
