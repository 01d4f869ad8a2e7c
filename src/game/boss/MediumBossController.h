#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics2D.h"
#include "framework/content/audio/AudioManager.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/boss/MediumBossMovementController.h"
#include "game/events/Listeners.h"

namespace Sylva {

class GameController;
class MediumBossAnimController;
class PlayerController;

/// The shadow that chases the heroine. It decides nothing: the level's triggers and zones script the whole chase.
class MediumBossController final : public CallbackBehaviour<ZephBehaviour>,
                                   public IPlayerDiedListener,
                                   public IPlayerRespawnListener,
                                   public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "MediumBossController";
    static void Describe(Fields<MediumBossController>& fields);

    /// Called once the level is built. It stays hidden until `StartBossFight`.
    void Init(GameController& game);
    void Release();
    /// Shows it at `InitialPosition` and sets it running.
    void StartBossFight();

    // Each, the jump too, is ignored while the heroine is dead.
    void AttackThrowDarkness();
    void AttackLeftArm();
    void AttackRightArm();
    void Jump();

    PhysicsBody2D& Body();
    bool IsLanded() const { return _isLanded; }

    void OnPlayerDied(Vector3 position) override;
    void OnPlayerRespawn(Vector3 newPlayerPos) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    /// The vertical speed of the next jump.
    float JumpForce = 0;
    /// It closes in only while it is further behind than this plus her speed. Each attack sets it anew.
    float FollowDistance = 0;
    float FollowSmoothDamp = 0;
    /// How long the orb stays in its hand.
    float ThrowDarknessDelay = 0;
    Ref<Transform> BossRightHand;
    Ref<Transform> BossLeftHand;

    Vector3 InitialPosition{0, 0, 0};
    bool Initialized = false;
    /// The heroine has escaped.
    bool shouldSlowDown = false;
    /// What the strategies compute and its body is given.
    Vector2 currentVelocity{0, 0};
    Ref<PlayerController> playerC;
    Ref<GameController> gamec;

private:
    enum { MID_START_BOSS_FIGHT, MID_DELAYED_RUN_ANIMATION, MID_CBUPDATE, MID_CBFIXED_UPDATE };

    void OnEnable() override;
    void OnDisablePartial() override;
    void OnCallback(int methodID, float time) override;

    void DelayedRunAnimation();
    void UpdateMovement();
    void SetLandedState();
    void SetLanded(bool value);
    void AttackWithArm(int animation);
    void PulseAnimation(int animation);

    Token DelayedRunAnimationToken{this};
    Token CBUpdateToken{this};
    Token CBFixedUpdateToken{this};

    MediumBossMovementController movementC;
    Ref<MediumBossAnimController> animController;
    AudioPlayerRef bossBreathingSound;
    AudioPlayerRef footStep;
    float lowestPointOfMap = 0;
    /// From its position to the start of the landing ray, which points back the same way.
    Vector3 vToCheckOnLand{0, 0.45f, 0};
    RaycastHit2D rayinfo;
    float timeOfLandStateChange = -Infinity;
    bool _isLanded = false;
    bool shouldTriggerAttack = true;
};

} // namespace Sylva
