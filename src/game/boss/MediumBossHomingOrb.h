#pragma once

#include "game/boss/MediumBossProjectile.h"

namespace Sylva {

/// An orb that grows between the boss's hands, then weaves about the heroine until it bursts.
class MediumBossHomingOrb final : public MediumBossProjectile, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "MediumBossHomingOrb";

    /// It is held for `throwDelay` seconds, and then follows her for `duration`.
    static MediumBossHomingOrb* SpawnOrb(Transform& leftHand, Transform& rightHand, PlayerController& playerC,
                                         float duration, float throwDelay);

    void OnTriggerEnter2D(Collider2D& other) override { BurstOnHeroine(other); }

private:
    enum { MID_FOLLOW_START, MID_FOLLOW_TARGET };

    void OnCallback(int methodID, float time) override;
    void FollowStart();
    void FollowTarget(float deltaTime);

    Token FollowStartToken{this};
    Token FollowTargetToken{this};

    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    /// The game time of its spawn, and how long it is held from then.
    float startTime = 0;
    float ANIMATION_DELAY = 0;
    float followDuration = 0;
    /// Where it heads, and the same seen from her.
    Vector3 followPos{0, 0, 0};
    Vector3 addition{0, 0, 0};
    Vector3 refV3{0, 0, 0};
    float refAdditionX = 0;
};

} // namespace Sylva
