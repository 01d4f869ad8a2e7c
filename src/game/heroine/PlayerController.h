#pragma once

#include "engine/base/Lasting.h"
#include "engine/graphics/Material.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/elements/Platform.h"
#include "game/events/Listeners.h"
#include "game/heroine/HeroineContacts.h"
#include "game/heroine/MovementController.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class TrailRenderer;
} // namespace Engine

namespace Sylva {

class AnimController;
class GameController;
class MapController;

/// Sylva, the heroine. She runs by herself; touches make her jump and glide. One exists at a time, and the static
/// members reach her from anywhere. The class is split by concern: its set-up and frame in PlayerController.cpp, the
/// rest in PlayerControllerInput.cpp, PlayerControllerLife.cpp and PlayerControllerContacts.cpp.
class PlayerController final : public CallbackBehaviour<ZephBehaviour>,
                               public IInputListener,
                               public IDarknessCollider,
                               public IKeyDownListener,
                               public ICameraInvertListener,
                               public IGameRestartListener,
                               public ITotalLifeChangedListener,
                               public ILevelEndListener,
                               public ITriggerListener,
                               public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "PlayerController";
    static void Describe(Fields<PlayerController>& fields);

    static constexpr float PLAYER_DEFAULT_MOVESPEED = 3.5f;
    /// Where her body is parked until her first respawn, seen from its place.
    static constexpr Vector3 WaitingOffset{1, 0, 0};

    // Set-up and frame.

    /// Called once the level is built. She hovers over the start until `Respawn` has set her running.
    void Init(GameController& game);
    void Release();
    /// Copies her abilities from the save record.
    static void SetPlayerAbilities();

    Vector3 Position() const { return GetTransform().Position(); }
    PhysicsBody2D& Body() { return *cachedPhysicsBody2D(); }
    static Vector2 GetCurrentVelocity();
    void SetPlayerPosition(Vector3 position) { GetTransform().SetPosition(position); }
    void SetPlayerVelocity(Vector2 velocity);
    bool IsLanded() const { return isLanded; }
    static bool IsPlayerMovementPaused();

    // Touches.

    void OnPointerPress(int touchID, Vector3 position, bool isGUIHit, float timeOfLastClick, bool isHeldDown) override;
    void OnPointerRelease(int touchID, Vector3 position, bool isGUIHit) override;
    void OnKeyDown(KeyCode key) override;
    bool CanTakeInput() const;
    /// Ends a long jump or a glide.
    void ResetPlayerMovement();
    /// Makes the next tap in the air a double jump.
    void ResetDJ() { jumpCount = 1; }

    // Health, death and respawn.

    /// Brings her back after `deathAnimDuration`: at the start, at her checkpoint, or, when neither is allowed, as the
    /// out-of-lives screen decides.
    void Respawn(bool atStart, bool aAtChP);
    void OnGameRestarted(bool needKill) override;
    void OnDarknessCollision() override;
    void OnDarknessCollisionExit() override { isInDarkness = false; }
    bool IsDead() const { return isDead; }
    bool RespawnsAtStart() const { return respawnAtStart; }

    /// The last checkpoint that is not to the right of a position, or else the first.
    int GetClosestCheckpointIndex(Vector3 position) const;
    Vector3 GetClosestCheckpoint(Vector3 position) const;

    static float GetHealth() { return Statics().health; }
    static float GetStartHealth() { return Statics().startHealth; }
    int GetPlayerLives() const { return playerLives; }
    void SetPlayerLives(int lives) { playerLives = lives; }
    void SetMaxHealth() const;
    /// Gives her the full time again before standing still counts as being stuck.
    static void UpdateCurrentStuckTime();

    // What the level does to her.

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCameraInverted(bool isInverted) override;
    void OnTotalLifeChanged(int) override {}
    void OnLevelEnded(int) override {}

    /// Enters or leaves a bubble. Either way the bubble that carried her so far bursts.
    void EnteredBubble(bool state, IBubble* bubble);
    bool IsInBubble() const { return isInBubble; }
    static void Teleport(Vector3 pos);
    static void ResetPlayerVelocity();
    static bool IsPlayerDirectionReversed();
    static void SetPlayerDirectionReversed(bool value);
    /// Eases her speed and the camera over to those of the chase, or back.
    void SetBossPhase(bool val);
    bool Poisoned() const { return poisoned; }
    void SetPoisoned(bool value);
    /// Draws her bow at a point; that takes her out of a bubble.
    void Attack(Vector3 targetPos);

    static inline Ref<PlayerController> currentPlayer;
    /// Set by the screens as they hide.
    static bool IsAfterFadeableGui() { return Statics().isAfterFadeableGui; }
    static void SetAfterFadeableGui(bool value) { Statics().isAfterFadeableGui = value; }

    /// Negative while she runs to the left.
    float MoveSpeed = PLAYER_DEFAULT_MOVESPEED;
    float MoveSpeedWithBoss = 0;
    /// Vertical speeds, in units a second.
    float JumpForce = 0;
    float LongJumpForce = 0;
    float FlowerJumpForce = 0;
    float GlideYVelocity = 0;
    /// Her speed in a glide, as a share of `MoveSpeed`.
    float GlideXMultiplier = 1;
    float LongJumpDuration = 0;
    float PoisonedMushroomDuration = 0;
    float BossPhaseChangeDuration = 0;

    bool HasAbilityDoubleJump = false;
    bool HasAbilityLongJump = false;
    bool HasAbilityLightDash = false;
    bool HasAbilityDirectionalDash = false;
    bool HasAbilityGlide = false;
    bool HasAbilityLightThrow = false;

    int CurrentHealth = 0;
    /// What the strategies compute and her body is given.
    Vector2 CurrentVelocity{0, 0};
    Platform::PlatformMaterials CurrentPlatformMat = Platform::PlatformMaterials::Grass;
    /// In game time; -1 while she is not poisoned.
    float timeOfPoisoning = -1;

    /// There from `Init` to `Release`.
    std::optional<MovementController> movementC;
    Ref<AnimController> animController;

private:
    enum {
        MID_DELAYED_TELEPORT,
        MID_CBUPDATE,
        MID_RESPAWN_INTERNAL,
        MID_CHANGE_SPEED_OVER_TIME,
        MID_LONG_JUMP_COUNTDOWN
    };
    static constexpr int NoTouch = -1;

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool isAfterFadeableGui = false;
        float health = 0;
        float startHealth = 0;
        float currentStuckTime = 0;
        /// Where she was at the last check for being stuck.
        Vector2 prevVelocity{0, 0};
        Vector3 teleportPos{0, 0, 0};
    };
    static Static& Statics() { return Lasting<Static>(); }

    void OnEnable() override;
    void OnDisablePartial() override;
    void OnCallback(int methodID, float time) override;

    const MapController& Map() const;
    Vector3 FirstSpawnPoint() const;
    void StartPlayerMovement();
    void PausePlayerMovement();
    void CBUpdate();
    void UpdateMovement();
    void SetLandedState(bool force);
    void SetLanded(bool value);
    void RunAndFall();
    void ShowHair(bool visible);

    void BeginTouch(bool isTapAlertShowing);
    void HoldTouch(float timeOfLastClick);
    void LongJumpCountdown();
    void CloseLongJumpWindow();

    void ChangeColor();
    void SetDefaultSylva();
    void SetDarkSylva();
    void SetMaterials(const Asset<Material>& body, const Asset<Material>& hair);
    void ChangeHealth(int value);
    void SetHealth(int value);
    void CheckIfNeedToKillPlayer();
    bool IsBeforeFirstCheckpoint() const;
    void KillPlayer(bool atStart);
    void SetPresent(bool present);
    void SetWaiting(bool waiting);
    void RespawnInternal();
    void OfferToContinue();

    void ReachEndGate(Transform& gate);
    void DelayedTeleport();
    void ChangeSpeedOverTime(float progress);
    void TurnAudioListener();

    Token DelayedTeleportToken{this};
    Token CBUpdateToken{this};
    Token RespawnInternalToken{this};
    Token ChangeSpeedOverTimeToken{this};
    Token LongJumpCountdownToken{this};

    // From the template.
    float deathAnimDuration = 0.5f;
    Vector3 vToCheckOnLand{0, -0.35f, 0};
    Ref<Transform> audioListener;
    Ref<ParticleSystem> GrassParticle;
    std::vector<Ref<TrailRenderer>> HairTrailRenderers;
    Ref<Collider2D> DarknessDetector;
    Ref<Renderer> SylvaRenderer;
    Ref<Renderer> BowRenderer;
    Asset<Material> SylvaDefaultMaterial;
    Asset<Material> SylvaDefaultHairMaterial;
    Asset<Material> SylvaDamageMaterial;

    Ref<GameController> gamec;
    AudioPlayerRef ambientSound;
    AudioPlayerRef SylvaBreathSound;
    AudioPlayerRef LandOrFallSound;
    float gravityScale = 1;
    float lowestPointOfMap = 0;
    RaycastHit2D rayinfo;
    float timeOfLandLeave = 0;
    float timeOfLandStateChange = -Infinity;
    bool isLanded = false;
    /// From a respawn to the next death.
    bool isMoving = false;

    int mainID = NoTouch;
    /// The jumps used since she last stood on the ground.
    int jumpCount = 0;
    float timeOfLongJump = 0;
    float timeOfDJ = 0;
    bool canUseLJ = false;
    bool wasGUIHit = false;

    int playerLives = 0;
    /// The real times of the last loss of health and of the last blink.
    float currentTime = -Infinity;
    float currentDamageTime = -Infinity;
    bool isDead = false;
    bool isInDarkness = false;
    bool wasInDarkness = false;
    bool hasDamageMaterial = false;
    bool respawnAtStart = false;
    bool allowRespawnAtChP = false;
    bool firstSpawn = true;

    Ref<IBubble> currentBubble;
    float initialSpeed = 0;
    float initialCameraX = 0;
    float speedToReachOverTime = 0;
    float cameraXToSetOverTime = 0;
    bool isInBubble = false;
    bool isCurrentlyTeleporting = false;
    bool isReversed = false;
    bool isPictureMirrored = false;
    bool poisoned = false;
    bool isGameEnding = false;
};

} // namespace Sylva
