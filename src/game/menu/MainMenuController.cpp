/*
 * Brings the menu scene to life and ties its listeners, timers and sounds to the controller.
 * Static calls reach the controller that OnEnable stored, so enabling has to come before Init.
 * InitInternal builds everything that can be built at once, and DelayedInitInternal selects a
 * level one frame later. Timers come back through OnCallback, which hands each one to its method.
 */
#include "game/menu/MainMenuController.h"

#include "engine/graphics/Camera.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/menu/CrossPromotionGUI.h"
#include "game/menu/MainMenuGUIController.h"
#include "game/menu/MapSelector.h"
#include "game/menu/StarSystemGUI.h"
#include "game/screens/AdController.h"
#include "game/screens/CirclePulsator.h"
#include "game/screens/RewardController.h"
#include "game/screens/StatBarController.h"
#include "game/screens/VictoryScreenGUIController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

constexpr float FreeVideoCheckSeconds = 5;

} // namespace

void MainMenuController::Describe(Fields<MainMenuController>& fields) {
    fields.Add("RotationSpeed", &MainMenuController::RotationSpeed);
    fields.Add("RotationDragRate", &MainMenuController::RotationDragRate);
    fields.Add("Range", &MainMenuController::Range);
    fields.Add("Blend", &MainMenuController::Blend);
    fields.Add("playButton", &MainMenuController::playButton);
    fields.Add("MainCam", &MainMenuController::MainCam);
    fields.Add("Gates", &MainMenuController::Gates);
    fields.Add("DarknessMaterial", &MainMenuController::DarknessMaterial);
    fields.Add("Darkness", &MainMenuController::Darkness);
    fields.Add("PlanetGlowBlack", &MainMenuController::PlanetGlowBlack);
    fields.Add("PlanetBright", &MainMenuController::PlanetBright);
    fields.Add("darknessMeshFilter", &MainMenuController::darknessMeshFilter);
    fields.Add("StartLevelButton", &MainMenuController::StartLevelButton);
    fields.Method("StartLevelButtonTap", &MainMenuController::StartLevelButtonTap);
}

void MainMenuController::Init() {
    if (currentController) currentController->InitInternal();
}

void MainMenuController::SetupGates() {
    if (currentController) currentController->SetupGatesInternal();
}

std::span<const Ref<Transform>> MainMenuController::GetGates() {
    return currentController ? currentController->Gates : std::span<const Ref<Transform>>();
}

void MainMenuController::ShowPlayButton(bool visible) {
    if (currentController) currentController->playButton->GetSceneObject().SetActive(visible);
}

void MainMenuController::StartLevel() {
    LoadSelectedLevel("StartLevel");
}

void MainMenuController::StartLevelButtonTap() {
    LoadSelectedLevel("StartLevelButton");
}

// Loads whatever SelectedGateLevel holds. That is 0 until DelayedInitInternal's selection, a tap
// on a gate or a choice on the strip sets it.
void MainMenuController::LoadSelectedLevel(std::string_view logLine) {
    Log::Info(logLine);
    AppController::Instance().LoadLevel(SelectedGateLevel);
}

void MainMenuController::OnKeyDown(KeyCode key) {
    if (static_cast<int>(key) == 'b') RewardController::Instance().CreateSurpriseBox(std::nullopt, {}, {}, false);
}

void MainMenuController::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_DELAYED_INIT_INTERNAL: return DelayedInitInternal();
    case MID_ROTATE_TO_GATE: return RotateToGate(time);
    // Lets the next turn take a fresh start and target instead of reusing those of the turn that
    // has just ended.
    case MID_ROTATE_TO_GATE_FINISHED: isRotationInitialized = false; return;
    case MID_CBUPDATE: return CBUpdate();
    case MID_FREE_STUFF_AVAILIBILITY_CHECKER: return currentGUI->UpdateFreeStuff();
    }
}

void MainMenuController::OnEnable() {
    currentController = this;
}

void MainMenuController::OnDisablePartial() {
    // Each reference is emptied as its sound is stopped, so disabling twice does not stop the same
    // sound twice.
    for (AudioPlayerRef* sound : {&currentMusic, &ambientSound}) {
        if (*sound) AudioSourceCompExtension::Stop(std::exchange(*sound, {}));
    }
    // The counterpart of the three additions in InitInternal. A listener added there needs its
    // removal here, or a disabled menu would go on receiving touches and level choices.
    EventQueue::InputListeners().Remove(this);
    EventQueue::KeyDownListeners().Remove(this);
    EventQueue::MapSelectedListeners().Remove(this);
}

void MainMenuController::InitInternal() {
    EventQueue::InputListeners().Add(this);
    EventQueue::KeyDownListeners().Add(this);
    EventQueue::MapSelectedListeners().Add(this);
    CBUpdateToken = CallbackManager::OnUpdate(this, MID_CBUPDATE);
    // A video can become ready, or stop being so, while the menu is open, so the offer is looked
    // at again every five seconds.
    FreeStuffAvailibilityCheckerToken =
        CallbackManager::RepeatCallback(this, MID_FREE_STUFF_AVAILIBILITY_CHECKER, FreeVideoCheckSeconds);

    // The strip has to exist before DelayedInitInternal runs, because MapSelector::SelectLevel
    // uses it without checking.
    MapSelector::ShowGUI();
    StarSystemGUI::ShowGUI();
    StatBarController::ShowGUI();
    currentGUI = MainMenuGUIController::ShowGUI();

    // This sets completedLevels, which both UpdateMaterial and IsPlanetFreed read. Moved below
    // them, it would leave the darkness lit for an old count.
    SetupGatesInternal();
    ShaderArray.resize(Gates.size());
    UpdateMaterial();

    // The level may have been played mirrored.
    Camera::Main()->ResetProjectionMatrix();
    Camera::SetInvertCulling(false);

    currentMusic = AudioManagerGenerated::Assets_Resources_Music_main_menu_wav.Play();
    ambientSound = AudioManagerGenerated::Assets_Resources_SFX_ambience_wav.Play(*MainCam);

    // The darkness and the black glow show together while levels remain; the bright planet takes
    // their place once all are completed.
    Darkness->SetActive(!IsPlanetFreed());
    PlanetGlowBlack->SetActive(!IsPlanetFreed());
    PlanetBright->SetActive(IsPlanetFreed());

    // The listeners were added above, so the selection made in the next frame finds this
    // controller ready to hear of it.
    DelayedInitInternalToken = CallbackManager::CallNextFrame(this, MID_DELAYED_INIT_INTERNAL, /*unscaled*/ false);
    CrossPromotionGUI::Show();
    AdController::TryFire();
}

void MainMenuController::DelayedInitInternal() {
    // Selects the furthest level the player may enter: with 4 completed that is level 5. Asking
    // for the notification matters, since OnMapSelected places the play marker and starts the turn
    // towards the gate.
    MapSelector::SelectLevel(OpenLevelCount(), true);
    // The victory screen is created only when its flag asks for it, on top of a menu that already
    // has its level selected.
    if (!VictoryScreenGUIController::Statics().needShow) return;

    victoryScreen = VictoryScreenGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_VICTORYSCREENGUI);
    victoryScreen->SetupValues();
    victoryScreen->ShowGUI(true);
}

} // namespace Sylva
