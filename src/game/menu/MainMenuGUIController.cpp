/*
 * Runs the main menu's buttons on one instance that is created when first shown and reused while
 * it exists. The click handlers do nothing while something is loading, so no screen opens over a
 * menu that is about to go. Wiping progress takes a detour through a popup, which receives the
 * wipe as a function to run.
 */
#include "game/menu/MainMenuGUIController.h"

#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/AdController.h"
#include "game/screens/OptionsController.h"
#include "game/screens/PopupController.h"
#include "game/screens/RewardController.h"
#include "game/screens/Screens.h"

namespace Sylva {
namespace {

constexpr float FreeVideoLight = 20;
constexpr float FreeVideoLives = 2;

// Describes a reward paid for by watching an advert. For this combined reward BuyAmount carries
// the light, here 20, and BuyAmount2 the lives, here 2.
ShopItem FreeVideoOffer() {
    ShopItem offer;
    offer.PaymentType = PaymentType::Advert;
    offer.BuyRewardType = BuyRewardType::LightLifeCombo;
    offer.BuyAmount = FreeVideoLight;
    offer.BuyAmount2 = FreeVideoLives;
    offer.title = ItemTitleType::GetMoreLight;
    return offer;
}

} // namespace

void MainMenuGUIController::Describe(Fields<MainMenuGUIController>& fields) {
    fields.Add("Freestuffbase", &MainMenuGUIController::Freestuffbase);
    fields.Add("ResetPicture", &MainMenuGUIController::ResetPicture);
    fields.Add("LifeGenHerp", &MainMenuGUIController::LifeGenHerp);
    fields.Add("levelNumber", &MainMenuGUIController::levelNumber);
    fields.Method("OnOptionsClick", &MainMenuGUIController::OnOptionsClick);
    fields.Method("OnWatchFreeVideoClick", &MainMenuGUIController::OnWatchFreeVideoClick);
    fields.Method("OnResetClick", &MainMenuGUIController::OnResetClick);
    fields.Method("ResetLocalData", &MainMenuGUIController::ResetLocalData);
}

MainMenuGUIController& MainMenuGUIController::ShowGUI() {
    if (!currentGUI) currentGUI = Screens::Create<MainMenuGUIController>("GUI/MainMenuGUI");
    currentGUI->GetSceneObject().SetActive(true);
    // The menu controller's own check comes only every few seconds, so the offer is brought up to
    // date as the menu appears.
    currentGUI->UpdateFreeStuff();
    return *currentGUI;
}

void MainMenuGUIController::HideGUI() {
    // The object is only switched off, so the next ShowGUI finds it again and need not create
    // another.
    if (currentGUI) currentGUI->GetSceneObject().SetActive(false);
}

void MainMenuGUIController::UpdateFreeStuff() {
    Freestuffbase->SetActive(AdController::IsRewardedVideoReadyToShow());
}

void MainMenuGUIController::OnOptionsClick() {
    if (LoadingHandler::IsLoading()) return;
    Screens::PlayButtonSound();
    OptionsController::Open();
}

void MainMenuGUIController::OnWatchFreeVideoClick() {
    if (LoadingHandler::IsLoading()) return;
    // Passes a fixed offer, where the key handler in MainMenuController passes none.
    RewardController::Instance().CreateSurpriseBox(FreeVideoOffer(), {}, {}, false);
}

void MainMenuGUIController::OnResetClick() {
    if (LoadingHandler::IsLoading()) return;
    Screens::PlayButtonSound();
    const auto reset = [bar = Ref(this)] {
        // The wipe has to come before the load, because the new menu reads the saved progress to
        // set up its gates and level buttons.
        bar->ResetLocalData();
        // This menu still offers levels for which the new player lacks the abilities.
        AppController::Instance().LoadMainMenu();
    };
    PopupController::Instance().ShowGUI("reset_question", "reset_yes", ResetPicture, reset, {});
}

void MainMenuGUIController::ResetLocalData() {
    SylvaDataController::ResetSylvaData();
}

} // namespace Sylva
