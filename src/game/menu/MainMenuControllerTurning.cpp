/*
 * Turns the planet view by finger and tells a drag from a tap. The touch that pressed last outside
 * the GUI owns the turning until its release, which may pick a gate. A drag leaves its speed in
 * vToRotate, which CBUpdate keeps applying and shrinking. Selecting a gate instead starts a timed
 * turn, driven by RotateToGate, which a new touch cancels.
 */
#include "game/menu/MainMenuController.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Screen.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "game/menu/MapSelector.h"
#include "game/screens/CirclePulsator.h"
#include "game/tables/LevelInfo.h"

namespace Sylva {
namespace {

constexpr float LongestTapSeconds = 1;
/// As a share of the screen's height.
constexpr float LongestTapSlide = 0.04f;
constexpr float TurnToGateSeconds = 0.4f;
/// In textures a second.
constexpr float DarknessDrift = 0.05f;

} // namespace

void MainMenuController::OnPointerPress(int touchID, Vector3 position, bool isGUIHit, float timeOfLastClick,
                                        bool isHeldDown) {
    if (!isHeldDown && !isGUIHit) {
        rotaterTouchID = touchID;
        firstMousePos = lastMousePos = position;
        timeOfFirstClick = timeOfLastClick;
        // A timed turn still running would keep setting the rotation and pull the view away from
        // the finger.
        RotateToGateToken.Cancel();
        isRotating = true;
        isTap = true;
    } else if (isHeldDown && touchID == rotaterTouchID) {
        // A gate travels with the finger that drags it, so a quick turn must not count as a tap. Nor does a touch that
        // a screen has covered, which its release no longer tells.
        if (isGUIHit || glm::distance(position, firstMousePos) > LongestTapSlide * Screen::Size().y) isTap = false;
        UpdateMaterial();
        if (!isRotating) return;
        // Takes the movement since the last call and remembers the new position in one go.
        const Vector3 step = position - std::exchange(lastMousePos, position);
        // Dragging up or down turns about the x axis, dragging sideways about the y axis. The
        // value outlives the touch, so the view drifts on after the release.
        vToRotate = Vector3(-step.y / Screen::Size().x, step.x / Screen::Size().y, 0) * RotationSpeed;
        TurnCamera();
    }
}

void MainMenuController::OnPointerRelease(int touchID, Vector3 position, bool isGUIHit) {
    isRotating = false;
    if (touchID != rotaterTouchID) return;
    rotaterTouchID = NoTouch;

    const bool isShort = Time::GameTime() - timeOfFirstClick <= LongestTapSeconds;
    // A tap has to be short, stay near its start, end off the GUI and come while nothing is
    // loading. On a screen 1000 pixels high a slide of 30 pixels still passes, and one of 50 does
    // not.
    if (isTap && isShort && !isGUIHit && !LoadingHandler::IsLoading()) PickGate(position);
}

void MainMenuController::PickGate(Vector2 screenPoint) {
    ray = Camera::Main()->ScreenPointToRay(screenPoint);
    rayinfo = Physics3D::Raycast(ray);
    if (!rayinfo) return;
    // The play marker hangs from the selected gate.
    if (&rayinfo.Collider->GetSceneObject() == &playButton->GetSceneObject()) return StartLevelButtonTap();
    // The search goes up through the parents, so a collider on a child of the gate also counts.
    const LevelInfo* const gate = rayinfo.Collider->GetSceneObject().GetComponentInParent<LevelInfo>();
    if (!gate) return;
    // The first tap on a gate selects it, and a second one enters its level.
    if (gate->LevelNumber == SelectedGateLevel) return StartLevel();

    SelectedGateLevel = gate->LevelNumber;
    StartRotateToGate();
    MapSelector::SelectLevel(SelectedGateLevel, true);
}

void MainMenuController::OnMapSelected(int levelNumber) {
    SelectedGateLevel = levelNumber;
    playButton->GetSceneObject().SetActive(false);
    // The marker takes its place relative to the new gate rather than keeping its old place in the
    // world. A number without a gate makes at() throw.
    playButton->GetTransform().SetParent(Gates.at(levelNumber).Get(), false);
    // The same rotation that the camera turns to, so the marker is aligned with the view once the
    // turn ends.
    playButton->GetTransform().SetRotation(RotationFacing(levelNumber));
    StartRotateToGate();
    playButton->GetSceneObject().SetActive(true);
}

void MainMenuController::CBUpdate() {
    TurnCamera();
    // The loss is per frame: a rate of 0.9 leaves 0.81 of the speed after two frames.
    vToRotate *= RotationDragRate;
    DarknessMaterial->MainTextureOffset += DarknessDrift * Time::DeltaTime();
}

void MainMenuController::TurnCamera() {
    // Multiplying on the right turns about the pivot's own axes. Normalizing keeps rounding errors
    // from piling up over many small turns.
    MainCam->SetLocalRotation(glm::normalize(MainCam->LocalRotation() * Euler(vToRotate)));
}

void MainMenuController::StartRotateToGate() {
    RotateToGateToken.Cancel();
    isRotationInitialized = false;
    RotateToGateToken =
        CallbackManager::PeriodicCallback(this, MID_ROTATE_TO_GATE, MID_ROTATE_TO_GATE_FINISHED, TurnToGateSeconds);
}

void MainMenuController::RotateToGate(float progress) {
    // The first step of a turn records where it starts and ends; later steps only blend between
    // the two. Reading the start again each time would spoil the easing.
    if (!std::exchange(isRotationInitialized, true)) {
        currentRotation = MainCam->Rotation();
        targetRotation = RotationFacing(SelectedGateLevel);
    }
    // Smoothstep starts and ends the turn gently: a progress of 0.25 has covered about 0.16 of the
    // way.
    MainCam->SetRotation(glm::slerp(currentRotation, targetRotation, glm::smoothstep(0.0f, 1.0f, progress)));
}

Quaternion MainMenuController::RotationFacing(int level) const {
    // Looks from the gate's centre in the direction of menuRotationStartPoint, with the world's y
    // axis as up.
    return glm::quatLookAt(Normalized(menuRotationStartPoint - CenterOf(*Gates.at(level))), Vector3(0, 1, 0));
}

} // namespace Sylva
