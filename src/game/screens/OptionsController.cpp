/*
 * Shows the saved settings and applies changes to them. OnBeforeShow fills the controls from the
 * save record, because the same screen object is reused from one show to the next. The volume,
 * button and camera handlers then write a new value to the record and pass it on to whatever uses
 * it: the audio manager, the HUD or the event queue's listeners. The order matters where the
 * receiver reads the record itself, as the HUD does.
 */
#include "game/screens/OptionsController.h"

#include "framework/content/audio/AudioManager.h"
#include "framework/content/languagemanager/LanguageManager.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/gamecenter/GameCenterService.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/CreditsController.h"
#include "game/screens/DevGUIController.h"
#include "game/screens/IngameGUIController.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

#ifdef NDEBUG
// NDEBUG is the macro that also turns off the standard assert, so the developer screen comes with
// builds that keep their asserts.
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

constexpr int VolumeDecimals = 2;

/// Returns the volume as it is shown.
float ShowVolume(Text& label, float value) {
    // Rounding comes first, so the label, the audio manager and the save record get the same
    // number: 0.456 becomes 0.46 in all three.
    const float volume = Helpers::MathfHelper::RoundToPrecision(value, VolumeDecimals);
    label.SetText(ToText(volume));
    return volume;
}

} // namespace

void OptionsController::Describe(Fields<OptionsController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("CurrentSelectedLanguage", &OptionsController::CurrentSelectedLanguage);
    fields.Add("LanguageLeftArrow", &OptionsController::LanguageLeftArrow);
    fields.Add("LanguageRightArrow", &OptionsController::LanguageRightArrow);
    fields.Add("SoundsSlider", &OptionsController::SoundsSlider);
    fields.Add("MusicSlider", &OptionsController::MusicSlider);
    fields.Add("SoundsValueText", &OptionsController::SoundsValueText);
    fields.Add("MusicValueText", &OptionsController::MusicValueText);
    fields.Add("CurrentButtonPosition", &OptionsController::CurrentButtonPosition);
    fields.Add("ButtonPositionLeftArrow", &OptionsController::ButtonPositionLeftArrow);
    fields.Add("ButtonPositionRightArrow", &OptionsController::ButtonPositionRightArrow);
    fields.Add("InvCamCheckmark", &OptionsController::InvCamCheckmark);
    fields.Add("UID", &OptionsController::UID);

    fields.Method("OnHideClick", &OptionsController::OnHideClick);
    fields.Method("OnSoundSliderValueChanged", &OptionsController::OnSoundSliderValueChanged);
    fields.Method("OnMusicSliderValueChanged", &OptionsController::OnMusicSliderValueChanged);
    fields.Method("OnLanguageRightClick", &OptionsController::OnLanguageRightClick);
    fields.Method("OnLanguageLeftClick", &OptionsController::OnLanguageLeftClick);
    fields.Method("ChangeButtonPosition", &OptionsController::ChangeButtonPosition);
    fields.Method("OnInvCamButtonClick", &OptionsController::OnInvCamButtonClick);
    fields.Method("OnCreditsButtonClick", &OptionsController::OnCreditsButtonClick);
}

void OptionsController::Open() {
    // The argument asks for the dim behind the screen. A call while the options are shown or still
    // hiding changes nothing.
    CreateGUI(SylvaPathHelper::TEMPLATE_OPTIONSGUI).ShowGUI(true);
}

void OptionsController::OnHideClick() {
    Screens::PlayButtonSound();
    HideGUI();
    // The developer screen is opened along with this one in debug builds, so it is closed along
    // with it. The test covers the case where none was made.
    if (DevGUIController::currentGUI) DevGUIController::currentGUI->HideGUI();
}

// Called for slider changes and also directly by OnBeforeShow, so it must work without a player's
// touch.
void OptionsController::OnSoundSliderValueChanged(float value) {
    const float volume = ShowVolume(*SoundsValueText, value);
    AudioManager::SetSoundEffectsVolume(volume);
    SylvaDataController::SetSoundVolume(volume);
}

void OptionsController::OnMusicSliderValueChanged(float value) {
    const float volume = ShowVolume(*MusicValueText, value);
    AudioManager::SetMusicVolume(volume);
    SylvaDataController::SetMusicVolume(volume);
}

void OptionsController::OnLanguageRightClick() {
    Screens::PlayButtonSound();
    ZephLogger::Log("LanguageRightClick");
}

void OptionsController::OnLanguageLeftClick() {
    Screens::PlayButtonSound();
    ZephLogger::Log("LanguageLeftClick");
}

void OptionsController::ChangeButtonPosition() {
    // Toggles between the two sides: 1 becomes 0, and any other value becomes 1. It is saved first
    // because the label and the HUD below both read the record.
    SylvaDataController::SetButtonPosition(SylvaDataController::GetButtonPosition() == 1 ? 0 : 1);
    ShowButtonPosition();
    // The options can be open with no HUD alive; the HUD's Init then picks up the saved side
    // later.
    if (IngameGUIController::currentGUI) IngameGUIController::currentGUI->SetShootButtonPosition();
}

void OptionsController::OnInvCamButtonClick() {
    Screens::PlayButtonSound();
    const bool isInverted = !SylvaDataController::GetCameraInverted();
    SylvaDataController::SetCameraInverted(isInverted);
    InvCamCheckmark->GetSceneObject().SetActive(isInverted);
    // Listeners are told last, so one that looks at the save record or the checkmark finds the new
    // state.
    EventQueue::NotifyOnCameraInverted(isInverted);
}

void OptionsController::OnCreditsButtonClick() {
    Screens::PlayButtonSound();
    // The options are not hidden here and remain open underneath.
    CreditsController::ShowGUI();
    ZephLogger::Log("Rolling credits");
}

void OptionsController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    // As the last sibling the screen is drawn above the others under its parent.
    GetTransform().SetAsLastSibling();

    CurrentSelectedLanguage->SetText(SylvaDataController::GetCurrentLanguage());
    SoundsSlider->SetValue(SylvaDataController::GetSoundVolume());
    // The direct call brings the label and the audio manager up to date whether or not SetValue
    // reports a change. It uses the value read back from the slider, so the label agrees with the
    // handle. It also saves the rounded volume again.
    OnSoundSliderValueChanged(SoundsSlider->Value());
    MusicSlider->SetValue(SylvaDataController::GetMusicVolume());
    OnMusicSliderValueChanged(MusicSlider->Value());
    ShowButtonPosition();
    InvCamCheckmark->GetSceneObject().SetActive(SylvaDataController::GetCameraInverted());

    const GameCenterService* const gamesService = GameCenterService::Instance();
    // The service may be absent, and so may its user ID. Both cases fall back to the same text, so
    // the screen opens without either.
    UID->SetText("UID: " + (gamesService ? gamesService->UserID().value_or("") : ""));

    // Comes after SetAsLastSibling, so that call does not lift the options over a developer screen
    // opened here. It asks for no dim, since Open has already asked for one. The condition is an
    // ordinary if, so the call must compile in release builds too.
    if (IsDebugBuild) DevGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_DEVELOPERGUI).ShowGUI(false);
}

void OptionsController::ShowButtonPosition() {
    currentButtonPosition = SylvaDataController::GetButtonPosition();
    // The hand that is named is the one that jumps, so a right-handed player has the shoot button on the left.
    const bool isButtonOnLeft = currentButtonPosition == 0;
    // Position 0 is labelled right_handed, and any other value left_handed.
    CurrentButtonPosition->SetText(LanguageManager::Get(isButtonOnLeft ? "right_handed" : "left_handed"));
}

} // namespace Sylva
