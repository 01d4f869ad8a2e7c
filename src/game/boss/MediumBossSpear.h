#pragma once

#include "game/boss/MediumBossProjectile.h"

namespace Sylva {

/// A spear that hangs over the boss, then flies straight at where the heroine will be. It is darkness itself.
class MediumBossSpear final : public MediumBossProjectile {
public:
    static constexpr std::string_view TypeName = "MediumBossSpear";

    static MediumBossSpear* Spawn(Transform& startFollow, Vector3 offset, PlayerController& playerC, float delayOfFire);

private:
    enum { MID_FOLLOW_START_TRANSFORM, MID_START_LERP, MID_LERP_TO_PLAYER, MID_CBDESPAWN };

    void OnCallback(int methodID, float time) override;
    void StartLerp();

    Token FollowStartTransformToken{this};
    Token LerpToPlayerToken{this};

    Ref<Transform> startFollow;
    Vector3 offset{0, 0, 0};
    Vector3 startPos{0, 0, 0};
    Vector3 targetPos{0, 0, 0};
};

} // namespace Sylva
