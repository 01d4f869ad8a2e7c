/*
 * Shows one promoted game and pays its reward on the first press. Setup reads from the save record
 * whether the game was already seen, and OnClick keeps that flag, the record and the picture in
 * step before it opens the address.
 */
#include "game/menu/VantroGamesElementGUI.h"

#include "engine/platform/AddressOpener.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {

void VantroGamesElementGUI::Describe(Fields<VantroGamesElementGUI>& fields) {
    fields.Add("BackgroundImage", &VantroGamesElementGUI::BackgroundImage);
    fields.Add("RewardText", &VantroGamesElementGUI::RewardText);
    fields.Add("RewardSprite", &VantroGamesElementGUI::RewardSprite);
    fields.Add("TickSprite", &VantroGamesElementGUI::TickSprite);
    fields.Add("Outline", &VantroGamesElementGUI::Outline);
    fields.Method("OnClick", &VantroGamesElementGUI::OnClick);
}

void VantroGamesElementGUI::Setup(const VantroGame& item) {
    // OnClick needs the item long after this call, so the element keeps its own.
    currentItem = item;
    isCompleted = SylvaDataController::HasVantroGameSeen(item.Id);
    RewardText->SetText(ToText(RewardAmount));
    Setup(item, isCompleted);
}

// Changes only what is shown. The flag that OnClick tests is set by the other overload.
void VantroGamesElementGUI::Setup(const VantroGame& item, bool completed) {
    BackgroundImage->Picture = item.Background;
    ChangeCompletedState(completed);
}

// A scale of 0 hides an element while leaving its object active.
void VantroGamesElementGUI::ChangeCompletedState(bool completed) {
    TickSprite->GetTransform().SetLocalScale(GetScale(completed));
    Outline->GetTransform().SetLocalScale(GetScale(completed));
    RewardText->GetTransform().SetLocalScale(GetScale(!completed));
    RewardSprite->GetTransform().SetLocalScale(GetScale(!completed));
}

void VantroGamesElementGUI::OnClick() {
    // Reads the old flag and sets it in one step, so further presses skip the reward and only open
    // the address.
    if (!std::exchange(isCompleted, true)) {
        SylvaDataController::SetVantroGameSeen(currentItem.Id);
        AddCurrency();
        ChangeCompletedState(true);
    }
    OpenAddress(currentItem.StoreDependentURL());
}

void VantroGamesElementGUI::AddCurrency() {
    SylvaDataController::AddLight(RewardAmount);
}

} // namespace Sylva
