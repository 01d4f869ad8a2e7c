/*
 * Lets the heroine teleport by a tap: entering the flower's trigger slows the game and opens a
 * circle, and a tap on a free spot inside it moves her there. SetActivated is the one switch for
 * the slow motion, the listeners and the circle. A teleport, a death, a respawn, leaving the area
 * and being disabled all end in switching it off. While the circle opens, OnCallback drives the
 * radius, which also limits how far a tap may reach.
 */
#include "game/elements/TeleportFlowerController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/elements/LevelPoints.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/SlowMotionPitch.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/Layers.h"

namespace Sylva {
namespace {

constexpr float SlowTimeScale = 0.1f;
/// In game time, so half a second for the player.
constexpr float OpeningSeconds = 0.05f;
/// Where the circle's line begins and ends, in degrees.
constexpr float SeamAngle = 20;
/// From the camera to the plane of the level.
constexpr float LevelDepth = 9;

bool IsFree(Vector2 point) {
    // The mask leaves out one layer: if its number were 3, 1 << 3 would be 8, and ~8 keeps every
    // bit but that one.
    const auto colliders = Physics2D::OverlapPoint(point, {~(1 << Layers::TELEPORT_FLOWER_LAYER)});
    // A point without colliders is free, as all_of holds for an empty range. Otherwise each
    // collider there must sit beside an Interactable.
    return std::ranges::all_of(colliders, [](const Ref<Collider2D>& at) { return at->GetComponent<Interactable>(); });
}

} // namespace

void TeleportFlowerController::Describe(Fields<TeleportFlowerController>& fields) {
    fields.Add("line", &TeleportFlowerController::line);
    fields.Add("segments", &TeleportFlowerController::segments);
    fields.Add("maxRadius", &TeleportFlowerController::maxRadius);
}

void TeleportFlowerController::SetActivated(bool value) {
    if (value) {
        AudioManagerGenerated::Assets_Resources_SFX_teleport_radius_wav.Play();
        GameManager::ChangeTimeScaleModifier(AppController::TIMESCALE_TELEPORTFLOWER, SlowTimeScale);
        EventQueue::PlayerDiedListeners().Add(this);
        EventQueue::PlayerRespawnListeners().Add(this);
        EventQueue::InputListeners().Add(this);
    } else {
        GameManager::RemoveTimeScaleModifier(AppController::TIMESCALE_TELEPORTFLOWER);
        EventQueue::PlayerDiedListeners().Remove(this);
        EventQueue::PlayerRespawnListeners().Remove(this);
        EventQueue::InputListeners().Remove(this);
        // The opening is cancelled before the radius is cleared, or its next callback would draw
        // the circle again.
        DrawPointsInDurationToken.Cancel();
        radius = 0;
        DrawPoints();
    }
    // Has to follow the change of time scale above, since the pitch is matched to it.
    MatchPitchToTimeScale(PitchedSounds::Effects);
    _isActivated = value;
    EventQueue::NotifyOnTeleportStateChanged(value);
}

void TeleportFlowerController::OnRadiusExit() {
    // A teleport out of the area has already switched the flower off, and the test keeps that from
    // being announced twice.
    if (_isActivated) SetActivated(false);
}

void TeleportFlowerController::OnTriggerEnter2D(Collider2D& other) {
    if (!pc) pc = other.GetComponent<PlayerController>();
    SetActivated(true);
    // A new entry starts the opening afresh, and the cancel keeps an earlier one from running
    // beside it.
    DrawPointsInDurationToken.Cancel();
    DrawPointsInDurationToken =
        CallbackManager::PeriodicCallback(this, MID_DRAW_POINTS_IN_DURATION, OpeningSeconds, /*unscaled*/ false);
}

void TeleportFlowerController::OnPointerPress(int, Vector3 position, bool isGUIHit, float, bool isHeldDown) {
    if (isGUIHit || isHeldDown || !_isActivated) return;

    const Vector3 target = Camera::Main()->ScreenToWorldPoint({position.x, position.y, LevelDepth});
    // Measured against the current radius, so during the opening a tap beyond the line drawn so
    // far is refused. A refused tap leaves the circle open for another try.
    if (glm::distance(target, GetTransform().Position()) > radius || !IsFree(target)) return;

    AudioManagerGenerated::Assets_Resources_SFX_teleport_wav.Play(GetTransform());
    PlayerController::Teleport(target);
    SetActivated(false);
}

void TeleportFlowerController::DrawPointsInDuration(float progress) {
    // Smoothstep eases both ends: a progress of 0.25 gives 0.15625, which is a radius of about
    // 1.56 when maxRadius is 10.
    radius = glm::smoothstep(0.0f, 1.0f, progress) * maxRadius;
    DrawPoints();
}

void TeleportFlowerController::DrawPoints() {
    // When the scene goes, the line may go first.
    if (!line) return;

    // One point more than there are segments, so that the last falls on the first and closes the
    // circle. Four segments give 20, 110, 200, 290 and 380 degrees.
    line->SetPositionCount(segments + 1);
    for (int index = 0; index <= segments; ++index) {
        const float angle = glm::radians(SeamAngle + 360 * static_cast<float>(index) / static_cast<float>(segments));
        line->SetPosition(index, radius * Vector3(std::sin(angle), 0, std::cos(angle)));
    }
}

void TeleportFlowerExitRadiusChecker::Start() {
    teleportParent = GetSceneObject().GetComponentInParent<TeleportFlowerController>();
}

void TeleportFlowerExitRadiusChecker::OnTriggerExit2D(Collider2D& other) {
    // An orb that she throws out of the area must not close it.
    if (teleportParent && other.Layer() != Layers::PROJECTILES_LAYER) teleportParent->OnRadiusExit();
}

} // namespace Sylva
