/*
 * Throws an orb from the boss's hand at a point ahead of the heroine. Spawning starts two
 * callbacks on scaled time: one pins the orb to the hand, the other ends that after the delay and
 * works out the whole flight in advance. From then on each update reads a place off the stored
 * curve, so nothing she does after the throw bends it. Touching her darkness detector bursts the
 * orb, while a collision or the end of the curve sends it back to its pool.
 */
#include "game/boss/MediumBossDarknessThrowOrb.h"

#include "engine/graphics/LineRenderer.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/utilities/physics/PhysicsExtension.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

constexpr float ThrowSpeed = 15;
constexpr float FallbackAngle = 0.7853982f;
/// It aims at where she will be after this long, and further on still: the orb falls faster than the aim allows for.
constexpr float LeadSeconds = 0.65f;
constexpr Vector2 LeadOffset{2, 0};
/// How far below the level a flight ends.
constexpr float FlightDepth = 50;

} // namespace

MediumBossDarknessThrowOrb* MediumBossDarknessThrowOrb::Spawn(Transform& startParent, PlayerController& pc,
                                                              float throwDelay) {
    auto* orb = PoolManagement::ObjectPool::Spawn<MediumBossDarknessThrowOrb>(TypeName, startParent.Position());
    orb->handToFollow = startParent;
    orb->AimAt(pc);
    orb->FollowHandToken = CallbackManager::OnFixedUpdate(orb, MID_FOLLOW_HAND, /*unscaled*/ false);
    orb->StartMoveInArcToken =
        CallbackManager::DelayedCallback(orb, MID_START_MOVE_IN_ARC, throwDelay, /*unscaled*/ false);
    return orb;
}

void MediumBossDarknessThrowOrb::Reset(PoolEntry po) {
    MediumBossProjectile::Reset(std::move(po));
    // The trail stays off while the orb is held; StartMoveInArc turns it on once there is a
    // flight.
    trail->SetEnabled(false);
}

void MediumBossDarknessThrowOrb::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_FOLLOW_HAND: return FollowHand();
    case MID_START_MOVE_IN_ARC: return StartMoveInArc();
    case MID_DELAYED_DESPAWN: return Despawn();
    case MID_ON_UPDATE: return OnUpdate(time);
    }
}

void MediumBossDarknessThrowOrb::FollowHand() {
    cachedPhysicsBody2D()->SetPosition(handToFollow->Position());
}

void MediumBossDarknessThrowOrb::StartMoveInArc() {
    FollowHandToken.Cancel();
    const Vector3 start = GetTransform().Position();
    GetTransform().SetEulerAngles(Vector3(0));

    // The aim is taken now, not at the spawn. With her at x 10 and running at 8, it is x 10 + 5.2
    // + 2 = 17.2.
    const Vector2 target = Vector2(targetTransform->Position()) + LeadSeconds * pc->CurrentVelocity + LeadOffset;
    const float angle =
        PhysicsExtension::AngleToHitCoordinate(ThrowSpeed, target.x - start.x, target.y - start.y).AngleLowerRadian;
    const float yHeight = std::abs(std::min(start.y, target.y));
    // When the angle gives no usable flight time, 45 degrees is tried instead, whatever her
    // position.
    if (!Setup(start, ThrowSpeed, angle, yHeight) && !Setup(start, ThrowSpeed, FallbackAngle, yHeight)) return;

    OnUpdateToken = CallbackManager::OnUpdate(this, MID_ON_UPDATE, /*unscaled*/ false);
    trail->SetEnabled(true);
}

bool MediumBossDarknessThrowOrb::Setup(Vector3 startPosition, float force, float angle, float yHeight) {
    currentTime = currentTimeNormalized = 0;
    TimeOfFlightDenominator = 0;
    canBreak = false;

    // The formulas end a flight at height 0, so it is worked out this much higher up.
    const float lift = yHeight + FlightDepth;
    // With the lower of the two heights at -3, yHeight is 3 and lift is 53. A start at height 2 is
    // then worked out from 55, and the flight ends 53 below the level's zero.
    const Vector2 start(startPosition.x, startPosition.y + lift);
    const float seconds = PhysicsExtension::TimeOfFlight(force, start.y, angle, -Gravity);
    // A NaN is not <= 0, so it takes the second test to catch it.
    if (seconds <= 0 || !std::isfinite(seconds)) return false;

    TimeOfFlightDenominator = 1 / seconds;
    for (int i = 0; i <= Precision; ++i) {
        Times[i] = seconds * static_cast<float>(i) / Precision;
    }
    PhysicsExtension::PositionAtTimeDeltaNonAlloc(Times, force, start, angle, Gravity, Points, Precision + 1);
    // Points[0] keeps its lifted height here, as it is replaced below before anything reads it.
    for (int i = 1; i <= Precision; ++i) {
        Points[i].y -= lift;
    }

    // The spline needs points beyond both of its ends.
    Points[0] = 2.0f * Points[1] - Points[2];
    for (int i = Precision + 1; i <= Precision + 2; ++i) {
        Points[i] = 2.0f * Points[i - 1] - Points[i - 2];
    }
    return true;
}

// Each piece is shaped by four neighbouring points, so n points give n - 3 pieces. A flight has
// 103 points and 100 pieces: t = 0.255 gives 25.5, which is piece 25 with u = 0.5, between points
// 26 and 27.
Vector3 MediumBossDarknessThrowOrb::Interpolation(std::span<const Vector3> points, float t) {
    const int pieces = static_cast<int>(points.size()) - 3;
    if (pieces < 1) {
        ZephLogger::LogError("!!!!!!!!!!!!!! ERROR !!!!!!!!!!!!!!!!!!!!");
        return Vector3(0);
    }

    const float along = static_cast<float>(pieces) * t;
    // At t = 1 the floor is one past the last piece. The clamp keeps that piece with u = 1, its
    // end, and leaves four points to read; a t slightly above 1 runs on along the same cubic.
    const int piece = std::clamp(static_cast<int>(std::floor(along)), 0, pieces - 1);
    const float u = along - static_cast<float>(piece);
    const std::span<const Vector3> p = points.subspan(piece);
    return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * u + (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * (u * u) +
                   (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * (u * u * u));
}

void MediumBossDarknessThrowOrb::OnUpdate(float deltaTime) {
    if (deltaTime <= 0) return;
    // Despawning waits for the update after the one that passed the end, so the last place set
    // stays for a frame.
    if (canBreak) return Despawn();

    currentTimeNormalized = currentTime * TimeOfFlightDenominator;
    GetTransform().SetPosition(Interpolation(Points, currentTimeNormalized));
    // Time is added after the move, so that the first update places the orb at t = 0.
    currentTime += deltaTime;
    canBreak = currentTimeNormalized > 1;
}

} // namespace Sylva
