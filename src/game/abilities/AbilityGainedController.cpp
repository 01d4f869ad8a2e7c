/*
 * Fills the ability popup from currentInfo just before it shows, plays its sound and freezes the
 * game under a time scale key of its own. The hide button leads back out through HideGUI.
 */
#include "game/abilities/AbilityGainedController.h"

#include "game/app/AppController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {

void AbilityGainedController::Describe(Fields<AbilityGainedController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("GainText", &AbilityGainedController::GainText);
    fields.Add("AbilityNameText", &AbilityGainedController::AbilityNameText);
    fields.Add("AbilityDescription", &AbilityGainedController::AbilityDescription);
    fields.Add("AbilityImage", &AbilityGainedController::AbilityImage);
    // Registered by name, so that a template can bind its button to the method.
    fields.Method("OnHideButtonClick", &AbilityGainedController::OnHideButtonClick);
}

void AbilityGainedController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    AudioManagerGenerated::Assets_Audio_SFX_new_ability_wav.Play();
    // The texts and the picture are copied at this moment, so currentInfo must be filled before
    // ShowGUI is called.
    GainText->SetText(currentInfo.AbilityGainText);
    AbilityNameText->SetText(currentInfo.AbilityName);
    AbilityDescription->SetText(currentInfo.AbilityDescription);
    AbilityImage->Picture = currentInfo.AbilitySprite;
    FreezeGame(AppController::TIMESCALE_ABILITYGAINED);
}

void AbilityGainedController::OnHideButtonClick() {
    Screens::PlayButtonSound();
    HideGUI();
}

} // namespace Sylva
