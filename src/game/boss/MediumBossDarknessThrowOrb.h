#pragma once

#include "game/boss/MediumBossProjectile.h"

#include <span>

namespace Sylva {

/// The orb that the boss holds for a moment and then throws at where the heroine will be.
class MediumBossDarknessThrowOrb final : public MediumBossProjectile,
                                         public ITriggerListener,
                                         public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "MediumBossDarknessThrowOrb";

    /// The number of pieces that a flight is cut into.
    static constexpr int Precision = 100;
    static constexpr float Gravity = -13.734f;

    static MediumBossDarknessThrowOrb* Spawn(Transform& startParent, PlayerController& pc, float throwDelay);
    /// The place at t, from 0 to 1, on the Catmull-Rom spline from the second point to the last but one.
    static Vector3 Interpolation(std::span<const Vector3> points, float t);

    void Reset(PoolEntry po) override;
    void OnTriggerEnter2D(Collider2D& other) override { BurstOnHeroine(other); }
    void OnCollisionEnter2D(const Collision2D&) override { Despawn(); }

private:
    enum { MID_FOLLOW_HAND, MID_START_MOVE_IN_ARC, MID_DELAYED_DESPAWN, MID_ON_UPDATE };

    void OnCallback(int methodID, float time) override;
    void FollowHand();
    void StartMoveInArc();
    /// Lays out the flight, down to well below the level; false when there is none. The angle is in radians.
    bool Setup(Vector3 startPosition, float force, float angle, float yHeight);
    void OnUpdate(float deltaTime);

    Token FollowHandToken{this};
    Token StartMoveInArcToken{this};
    Token OnUpdateToken{this};

    Ref<Transform> handToFollow;
    std::array<Vector3, Precision + 3> Points{};
    std::array<float, Precision + 1> Times{};
    float TimeOfFlightDenominator = 0;
    float currentTime = 0;
    float currentTimeNormalized = 0;
    bool canBreak = false;
};

} // namespace Sylva
