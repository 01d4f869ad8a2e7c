#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/heroine/HeroineContacts.h"
#include "game/level/SerializeableComponent.h"

namespace Sylva {

class BubbleFlowerController;

/// Flies straight for a fixed time, and carries the heroine if she touches it. It shrinks as its time runs out.
class BubbleController final : public CallbackBehaviour<SerializeableComponent>,
                               public IMovementModifier,
                               public IBubble,
                               public IPoolEvents {
public:
    static constexpr std::string_view TypeName = "BubbleController";
    static void Describe(Fields<BubbleController>& fields);

    /// Takes one from the pool and puts it at the mouth of a flower that stands at that position.
    static BubbleController& Spawn(Vector3 position, const BubbleFlowerController& flower);
    /// Sends it on its way.
    void AfterSpawn();
    /// If it carries her, lets her go and bursts.
    void DropHeroine();

    void OnTriggerEnter(PlayerController& player) override;
    Transform& Centre() const override { return GetTransform(); }
    Vector2 Velocity() const override { return BubbleSpeed; }
    void Burst() override { currentPooledObject->Despawn(false); }
    void Reset(PoolEntry po) override { currentPooledObject = std::move(po); }
    void Free() override {}

    Vector2 BubbleSpeed{0, 0};
    float Duration = 0;

private:
    enum { MID_START_DOWNSCALE, MID_POSITION_UPDATE, MID_SCALE_SETTER };

    void OnCallback(int methodID, float time) override;
    void OnDisablePartial() override;
    void StartDownscale();
    void PositionUpdate(float delta);
    void ScaleSetter(float fullness);

    Ref<CircleCollider2D> circCollider;
    /// In world units, whatever size the bubble shows.
    float defaultColRadius = 0.65f;
    Vector3 defaultScale{1, 1, 1};

    PoolEntry currentPooledObject;
    Ref<PlayerController> playerc;
    /// The time that it has lived.
    float CBupdateDelta = 0;
    /// The last that were set.
    Vector3 desiredScale{1, 1, 1};
    Vector3 desiredPosition{0, 0, 0};

    Token StartDownscaleToken{this};
    Token PositionUpdateToken{this};
    Token ScaleSetterToken{this};
};

/// Sets the heroine down when her bubble meets the top of a platform. Walls and undersides let it through.
class BubblePlatformCollisionDetector final : public BaseBehaviour, public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "BubblePlatformCollisionDetector";
    static void Describe(Fields<BubblePlatformCollisionDetector>& fields);

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Ref<BubbleController> bubbleC;
};

} // namespace Sylva
