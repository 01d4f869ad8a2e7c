#pragma once

#include "engine/base/Lasting.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics2D.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/events/Listeners.h"

namespace Engine {
class ParticleSystem;
class PhysicsBody2D;
} // namespace Engine

namespace Sylva {

class GameController;

/// The level's camera. It looks ahead of the heroine, widens for tall stretches, tilts while she is poisoned, glides
/// to the end gate, and from there leads to the next scene.
class CameraController final : public CallbackBehaviour<BaseBehaviour>,
                               public IPlayerRespawnListener,
                               public IEndPointBecameVisibleListener,
                               public ILevelEndListener,
                               public IPlayerPositionChangedListener,
                               public ICameraInvertListener,
                               public IPlayerDirectionReversedListener,
                               public ITeleportStateChangeListener,
                               public IPreRenderListener {
public:
    static constexpr std::string_view TypeName = "CameraController";
    static void Describe(Fields<CameraController>& fields);

    static constexpr float DefaultXModifier = 4;

    /// Called once the level is built and the heroine is in it.
    void Init(GameController& game);
    void Release();

    /// How far the camera looks ahead of her, less its aspect ratio; 0 when there is no camera.
    static float GetXModifier();
    void SetXModifier(float value);

    static bool Poisoned() { return Statics().poisoned; }
    /// Turns the view over, or back, in a moment of slow motion.
    static void SetPoisoned(bool value);

    void OnPlayerRespawn(Vector3 newPlayerPos) override;
    void OnEndPointBecameVisible() override { isEndPointVisible = true; }
    void OnLevelEnded(int levelNumber) override;
    void OnPositionChanged(Vector3 pos) override;
    void OnCameraInverted(bool isInverted) override;
    void OnPlayerDirectionReversed(bool isReversed) override;
    void OnTeleportStateChanged(bool state) override { isTeleportFlowerActive = state; }
    void OnPreRender() override;

    /// Loads the outro after the last level, and otherwise the main menu.
    void ZoomInEndGateFinished();

    static inline Ref<CameraController> currentCam;

    Ref<Camera> cam;
    /// Turned against the tilt.
    Ref<Transform> bgTrans;
    Ref<ParticleSystem> PsnEffect;
    /// Half the view's height on a 16:9 screen.
    float OrtoSizeDefault = 5;
    float OrtoSizeTeleport = 5;
    float CurrentCamOrtoSize = 5;
    /// The full tilt, in degrees.
    Vector3 TargetRotation{0, 0, 180};
    bool CameraInverted = false;

private:
    enum { MID_ROTATE_CAM, MID_ZOOM_IN_END_GATE_FINISHED };

    void OnCallback(int methodID, float time) override;

    /// Puts the camera at once where it will rest while she runs on the ground below that place, and holds it there
    /// until she stands on ground.
    void JumpTo(Vector2 player);
    void LookAhead(Vector2 player);
    void Zoom(Vector2 player);
    /// How wide the view should be with her there.
    float SizeFor(Vector2 player);
    float FitToScreen(float size) const;
    void RotateCam(float progress);
    void Tilt(float share);

    Token RotateCamToken{this};
    Token ZoomInEndGateFinishedToken{this};

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool poisoned = false;
    };
    static Static& Statics() { return Lasting<Static>(); }

    Ref<PhysicsBody2D> cachedPlayerBody;
    Vector3 cachedEndGatePos{0, 0, 0};
    /// From the heroine to where the camera heads; negative while she runs to the left.
    float camXModifiedByAspect = 0;
    /// How far above or below her it looks.
    float yOffset = 0;
    /// The height it holds from a respawn until she lands; none over no ground.
    std::optional<float> restHeight;
    /// Where she first appears, until the picture has been sized for it: the level's platforms start after Init.
    std::optional<Vector2> unsizedStart;
    /// The last probe for ground, and what it found.
    Vector2 CastDirection{0, -1};
    RaycastHit2D rayinfo;
    /// The tilt now, in degrees.
    Vector3 _tarRot{0, 0, 0};
    Vector3 refCurrentCamPos{0, 0, 0};
    float refOrtoSize = 0;
    bool isEndPointVisible = false;
    bool isTeleportFlowerActive = false;
};

} // namespace Sylva
