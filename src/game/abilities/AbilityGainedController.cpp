#include "game/abilities/AbilityGainedController.h"

#include "game/app/AppController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {

void AbilityGainedController::Describe(Fields<AbilityGainedController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("GainText", &AbilityGainedController::gainText);
    fields.Add("AbilityNameText", &AbilityGainedController::abilityNameText);
    fields.Add("AbilityDescription", &AbilityGainedController::abilityDescription);
    fields.Add("AbilityImage", &AbilityGainedController::abilityImage);
    fields.Method("OnHideButtonClick", &AbilityGainedController::OnHideButtonClick);
}

void AbilityGainedController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    AudioManagerGenerated::Assets_Audio_SFX_new_ability_wav.Play();
    gainText->SetText(currentInfo.AbilityGainText);
    abilityNameText->SetText(currentInfo.AbilityName);
    abilityDescription->SetText(currentInfo.AbilityDescription);
    abilityImage->Picture = currentInfo.AbilitySprite;
    FreezeGame(AppController::TIMESCALE_ABILITYGAINED);
}

void AbilityGainedController::OnHideButtonClick() {
    Screens::PlayButtonSound();
    HideGUI();
}

} // namespace Sylva
