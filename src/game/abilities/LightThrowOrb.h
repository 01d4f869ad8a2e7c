#pragma once

#include "framework/content/audio/AudioManager.h"
#include "framework/runtime/poolmanager/ParticlePoolBehaviour.h"
#include "game/level/PooledUntilRespawn.h"

namespace Engine {
class TrailRenderer;
}

namespace Sylva {

class DestroyableDarkness;

/// The heroine's arrow of light. It flies straight at a destroyable darkness and never misses.
class LightThrowOrb final : public PooledUntilRespawn {
public:
    static constexpr std::string_view TypeName = "LightThrowOrb";
    static void Describe(Fields<LightThrowOrb>& fields);

    static LightThrowOrb* Spawn(Transform& start, DestroyableDarkness& target);

    void Free() override;
    void StopLoopedMovementSounds();

private:
    enum { MID_START_MOVE_IN_ARC, MID_MOVE_INARC, MID_ON_FINISH_MOVE_IN_ARC, MID_DELAYED_DESPAWN };

    void ZephAwake() override;
    void OnDisablePartial() override { StopLoopedMovementSounds(); }
    void OnCallback(int methodID, float time) override;

    void Setup(Transform& start, Vector3 launchPoint, DestroyableDarkness& darkness);
    void StartMoveInArc();
    void MoveInarc(float progress);
    void OnFinishMoveInArc();

    Token MoveInarcToken{this};
    Token DelayedDespawnToken{this};

    /// The arrow itself, which is gone at the hit while its trail lingers.
    Ref<ParticleSystem> GlowNode;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<TrailRenderer> trailRenderer;
    Ref<DestroyableDarkness> target;
    Ref<Transform> targetTransform;
    /// Who shot it, from where, and at what angle in degrees.
    Ref<Transform> startTransform;
    Vector3 startPos{0, 0, 0};
    float startRot = 0;
    AudioPlayerRef sylvaArrowFlySound;
};

/// The burst where an arrow hits.
class LightBlastEffect final : public ParticlePoolBehaviour {
public:
    static constexpr std::string_view TypeName = "LightBlastEffect";
    static LightBlastEffect* Spawn(Vector3 startPos, Transform* parent = nullptr);
};

} // namespace Sylva
