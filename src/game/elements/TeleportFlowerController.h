#pragma once

#include "engine/physics/Contacts.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/events/Listeners.h"

namespace Engine {
class LineRenderer;
}

namespace Sylva {

class PlayerController;

/// Slows time while the heroine is near and draws a circle. A tap on a free spot inside it moves her there.
class TeleportFlowerController final : public CallbackBehaviour<>,
                                       public ITriggerListener,
                                       public IPlayerDiedListener,
                                       public IPlayerRespawnListener,
                                       public IInputListener {
public:
    static constexpr std::string_view TypeName = "TeleportFlowerController";
    static void Describe(Fields<TeleportFlowerController>& fields);

    bool isActivated() const { return _isActivated; }
    void SetActivated(bool value);
    /// She has left its area without teleporting.
    void OnRadiusExit();

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnPointerPress(int touchID, Vector3 position, bool isGUIHit, float timeOfLastClick, bool isHeldDown) override;
    void OnPointerRelease(int, Vector3, bool) override {}
    /// The wait for her respawn must not pass in slow motion.
    void OnPlayerDied(Vector3) override { SetActivated(false); }
    void OnPlayerRespawn(Vector3) override { SetActivated(false); }

private:
    enum { MID_DRAW_POINTS_IN_DURATION };

    void Start() override { DrawPoints(); }
    void OnDisablePartial() override { SetActivated(false); }
    void OnCallback(int /*methodID*/, float time) override { DrawPointsInDuration(time); }
    void DrawPointsInDuration(float progress);
    void DrawPoints();

    /// Draws in its own x-z plane.
    Ref<LineRenderer> line;
    int segments = 0;
    float maxRadius = 10;

    float radius = 0;
    /// Known from her first entry.
    Ref<PlayerController> pc;
    bool _isActivated = false;
    Token DrawPointsInDurationToken{this};
};

/// Sits on the trigger that marks the area of the teleport flower above it.
class TeleportFlowerExitRadiusChecker final : public Component, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "TeleportFlowerExitRadiusChecker";

    void OnTriggerExit2D(Collider2D& other) override;

private:
    void Start() override;

    Ref<TeleportFlowerController> teleportParent;
};

} // namespace Sylva
