#pragma once

#include "game/boss/MediumBossVelocityModifiers.h"

namespace Sylva {

/// Holds the boss's velocity strategies, and which two are in force. It starts out running and left to gravity.
class MediumBossMovementController {
public:
    explicit MediumBossMovementController(MediumBossController& mbc) : mbc(mbc) {}
    MediumBossMovementController(const MediumBossMovementController&) = delete;
    MediumBossMovementController& operator=(const MediumBossMovementController&) = delete;

    void Run() { currentXVelocityModifier = &mediumBossRunXVelocityModifier; }
    void Jump() { currentYVelocityModifier = &mediumBossJumpYVelocityModifier; }
    void IdleY() { currentYVelocityModifier = &mediumBossIdleYVelocityModifier; }

    MediumBossController& mbc;
    MediumBossIdleXVelocityModifier mediumBossIdleXVelocityModifier;
    MediumBossRunXVelocityModifier mediumBossRunXVelocityModifier{mbc};
    MediumBossIdleYVelocityModifier mediumBossIdleYVelocityModifier{mbc};
    MediumBossJumpYVelocityModifier mediumBossJumpYVelocityModifier{*this};
    IXVelocityModifier* currentXVelocityModifier = &mediumBossRunXVelocityModifier;
    IYVelocityModifier* currentYVelocityModifier = &mediumBossIdleYVelocityModifier;
};

} // namespace Sylva
