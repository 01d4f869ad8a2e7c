#include "game/heroine/CameraController.h"

#include "engine/graphics/ParticleSystem.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "framework/utilities/maths/Vector3Extension.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlatformController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/level/MapController.h"
#include "game/level/SlowMotionPitch.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/Layers.h"

namespace Sylva {
namespace {

constexpr float CameraZ = -9;
constexpr float FollowSmoothTime = 0.35f;
/// While she is landed the middle of the view is this far above her, and in the air it is not. The ground she runs on
/// sits lower on the screen for it: at 1366 by 768 its edge is 515 pixels from the top, against 423 without. And a
/// jump raises the view less, as the headroom goes when she leaves the ground: a tap that lifts her 1.86 raises the
/// view 0.86, against 1.86 without.
constexpr float Headroom = 1.2f;

float HeadroomOver(const PlayerController& heroine) {
    return heroine.IsLanded() ? Headroom : 0;
}

/// How far below her origin she touches the ground that she stands on.
float FeetDepthOf(const PlayerController& heroine) {
    return heroine.Position().y - Ref(heroine.GetComponent<Collider2D>())->WorldBounds().Min().y;
}

/// The vertical look-ahead is the square of this share of her vertical speed.
constexpr float LookAheadShare = 0.25f;
constexpr float LongestLookAhead = 30;
/// Above this speed she is rising, and ground below her does not matter.
constexpr float RisingSpeed = 0.6f;
/// The first points straight down, and each of the others further to the right.
constexpr int GroundProbes = 3;

constexpr float ReferenceAspect = 1.77f;
constexpr float SmallestSize = 5;
constexpr float ZoomSmoothTime = 1;
/// How far ahead of her, and above or below, platforms widen the view.
constexpr Vector2 ZoomRange{13, 10};

/// The gate takes the camera once it is less than this share of the view's width ahead of it.
constexpr float GateCaptureShare = 0.3f;
constexpr float GateSmoothTime = 1.65f;
constexpr float SecondsAtGate = 1.5f;

constexpr float TiltSeconds = 0.5f;
constexpr float SlowestTiltTimeScale = 0.15f;

/// Calls `change(list)` with each event list that the camera listens to.
template <class Change>
void ForEachEventList(Change change) {
    change(EventQueue::LevelEndListeners());
    change(EventQueue::PlayerRespawnListeners());
    change(EventQueue::PlayerPositionChangedListeners());
    change(EventQueue::PlayerDirectionReversedListeners());
    change(EventQueue::CameraInvertListeners());
    change(EventQueue::EndPointBecameVisibleListeners());
    change(EventQueue::TeleportStateChangeListeners());
}

} // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("cam", &CameraController::cam);
    fields.Add("bgTrans", &CameraController::bgTrans);
    fields.Add("PsnEffect", &CameraController::PsnEffect);
    fields.Add("OrtoSizeDefault", &CameraController::OrtoSizeDefault);
    fields.Add("OrtoSizeTeleport", &CameraController::OrtoSizeTeleport);
    fields.Add("TargetRotation", &CameraController::TargetRotation);
}

void CameraController::Init(GameController& game) {
    currentCam = this;
    Statics().poisoned = false;
    // This level's platforms add themselves as they start, which is later.
    PlatformController::PositionValues().clear();
    SetXModifier(DefaultXModifier);
    const Vector2 start = game.PlayerC->Position() - PlayerController::WaitingOffset;
    JumpTo(start);
    unsizedStart = start;
    ForEachEventList([this](auto& list) { list.Add(this); });

    cachedPlayerBody = game.PlayerC->Body();
    cachedEndGatePos = Vector3(Vector2(game.MapC->EndPoint), CameraZ);
    CameraInverted = SylvaDataController::GetCameraInverted();
    PsnEffect->SetEmissionEnabled(false);
    cam->SetEnabled(true);
    cam->OrthographicSize = FitToScreen(OrtoSizeDefault);
    CurrentCamOrtoSize = OrtoSizeDefault;
}

void CameraController::Release() {
    ForEachEventList([this](auto& list) { list.Remove(this); });
    FreeTokens();
    // The setting is the engine's, and would turn the menu's planet inside out.
    Camera::SetInvertCulling(false);
}

void CameraController::OnCallback(int methodID, float time) {
    methodID == MID_ROTATE_CAM ? RotateCam(time) : ZoomInEndGateFinished();
}

float CameraController::GetXModifier() {
    return currentCam ? currentCam->camXModifiedByAspect - currentCam->cam->Aspect() : 0;
}

void CameraController::SetXModifier(float value) {
    camXModifiedByAspect = cam->Aspect() + value;
}

void CameraController::OnPlayerDirectionReversed(bool isReversed) {
    camXModifiedByAspect = isReversed ? -std::abs(camXModifiedByAspect) : std::abs(camXModifiedByAspect);
}

void CameraController::JumpTo(Vector2 player) {
    // Whether she stood when she died says nothing of where she comes back.
    const RaycastHit2D ground = Physics2D::Raycast(player, {0, -1}, Infinity, {Layers::PLATFORMS_LAYERMASK});
    restHeight.reset();
    if (ground) restHeight = ground.Point.y + FeetDepthOf(*PlayerController::currentPlayer) + Headroom;
    GetTransform().SetPosition({player.x + camXModifiedByAspect, restHeight.value_or(player.y), CameraZ});
    // Nothing of the follow before, such as the speed of a fall, goes on.
    refCurrentCamPos = Vector3(0);
}

void CameraController::OnPositionChanged(Vector3 pos) {
    LookAhead(pos);
    Zoom(pos);

    const Vector3 position = GetTransform().Position();
    const float viewWidth = 2 * OrtoSizeDefault * cam->Aspect();
    const bool isAtGate = isEndPointVisible && cachedEndGatePos.x < position.x + GateCaptureShare * viewWidth;
    const PlayerController& heroine = *PlayerController::currentPlayer;
    if (heroine.IsLanded()) restHeight.reset();
    const float height = restHeight.value_or(pos.y + HeadroomOver(heroine) + yOffset);
    const Vector3 ahead(pos.x + camXModifiedByAspect, height, CameraZ);
    GetTransform().SetPosition(Vector3Extension::SmoothDamp(
        position, isAtGate ? cachedEndGatePos : ahead, refCurrentCamPos, isAtGate ? GateSmoothTime : FollowSmoothTime));
}

void CameraController::LookAhead(Vector2 player) {
    const float speed = cachedPlayerBody->Velocity().y;
    const float reach = (LookAheadShare * speed) * (LookAheadShare * speed);
    yOffset = std::copysign(std::min(reach, LongestLookAhead), speed);

    // The camera looks down only while she falls towards no ground that is near.
    for (int probe = 0; probe < GroundProbes && speed < RisingSpeed; ++probe) {
        CastDirection.x = static_cast<float>(probe);
        rayinfo = Physics2D::Raycast(player, CastDirection, reach, {Layers::PLATFORMS_LAYERMASK});
        if (rayinfo) {
            yOffset = CastDirection.x = 0;
            return;
        }
    }
}

void CameraController::Zoom(Vector2 player) {
    const float size = SizeFor(player);
    float step = Time::DeltaTime();
    // The flower slows the game down to a crawl, and the player needs the wide view at once.
    if (isTeleportFlowerActive && step > 0) step = Time::UnscaledDeltaTime();
    cam->OrthographicSize =
        Helpers::MathfHelper::SmoothDamp(cam->OrthographicSize, size, refOrtoSize, ZoomSmoothTime, Infinity, step);
}

float CameraController::SizeFor(Vector2 player) {
    const float needed = PlatformController::CurrentHeightForPlayerPos(player, ZoomRange.x, ZoomRange.y) / 2;
    CurrentCamOrtoSize = isEndPointVisible ? OrtoSizeDefault : std::max(needed, OrtoSizeDefault);
    if (isTeleportFlowerActive) CurrentCamOrtoSize = std::max(CurrentCamOrtoSize, OrtoSizeTeleport);
    return FitToScreen(CurrentCamOrtoSize);
}

float CameraController::FitToScreen(float size) const {
    return std::max(size * (ReferenceAspect / cam->Aspect()), SmallestSize);
}

void CameraController::OnCameraInverted(bool isInverted) {
    CameraInverted = isInverted;
    Camera::SetInvertCulling(isInverted);
    cam->ResetProjectionMatrix();
}

void CameraController::OnPreRender() {
    // The platforms have started by the first picture, which is then as wide as it will be when she appears there.
    if (unsizedStart) {
        cam->OrthographicSize = SizeFor(*std::exchange(unsizedStart, std::nullopt));
        refOrtoSize = 0;
    }
    if (!CameraInverted) return;

    cam->ResetProjectionMatrix();
    Matrix4 projection = cam->ProjectionMatrix();
    projection[0][0] = -projection[0][0];
    cam->SetProjectionMatrix(projection);
}

void CameraController::SetPoisoned(bool value) {
    Statics().poisoned = value;
    if (!currentCam) return;

    CameraController& camera = *currentCam;
    camera.RotateCamToken.Cancel();
    camera.RotateCamToken = CallbackManager::PeriodicCallback(&camera, MID_ROTATE_CAM, TiltSeconds, /*unscaled*/ false);
    camera.PsnEffect->SetEmissionEnabled(value);
}

void CameraController::RotateCam(float progress) {
    GameManager::ChangeTimeScaleModifier(AppController::TIMESCALE_POISONMUSHROOM,
                                         std::max(progress, SlowestTiltTimeScale));
    MatchPitchToTimeScale(PitchedSounds::Effects);
    Tilt(Statics().poisoned ? progress : 1 - progress);
}

void CameraController::Tilt(float share) {
    _tarRot = TargetRotation * share;
    GetTransform().SetEulerAngles(_tarRot);
    bgTrans->SetLocalEulerAngles(-_tarRot);
}

void CameraController::OnPlayerRespawn(Vector3 newPlayerPos) {
    // From where the look-ahead stood, and the follow glides on to the usual one.
    JumpTo(newPlayerPos);
    SetXModifier(DefaultXModifier);
    isEndPointVisible = false;
    // At once as wide as the place she comes back to needs, and not as the place where she died did.
    cam->OrthographicSize = SizeFor(newPlayerPos);
    refOrtoSize = 0;

    RotateCamToken.Cancel();
    Statics().poisoned = false;
    PsnEffect->SetEmissionEnabled(false);
    PsnEffect->Clear();
    Tilt(0);
}

void CameraController::OnLevelEnded(int) {
    ZoomInEndGateFinishedToken = CallbackManager::DelayedCallback(this, MID_ZOOM_IN_END_GATE_FINISHED, SecondsAtGate);
}

void CameraController::ZoomInEndGateFinished() {
    if (SylvaDataController::GetCompletedLevels() == AppController::MAXIMUM_AVAILABLE_LEVELS) {
        AppController::Instance().LoadOutro();
    } else {
        AppController::Instance().LoadMainMenu();
    }
}

} // namespace Sylva
