#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// The settings. Each change takes effect, and goes into the save record, at once.
class OptionsController final : public FadeableGUIBase<OptionsController> {
public:
    static constexpr std::string_view TypeName = "OptionsController";
    static void Describe(Fields<OptionsController>& fields);

    /// Opens the options over whatever is on the screen.
    static void Open();

    void OnHideClick();
    void OnSoundSliderValueChanged(float value);
    void OnMusicSliderValueChanged(float value);
    // There is one language so far.
    void OnLanguageRightClick();
    void OnLanguageLeftClick();
    void ChangeButtonPosition();
    void OnInvCamButtonClick();
    void OnCreditsButtonClick();

    Ref<Text> CurrentSelectedLanguage;
    Ref<SceneObject> LanguageLeftArrow;
    Ref<SceneObject> LanguageRightArrow;
    Ref<Slider> SoundsSlider;
    Ref<Slider> MusicSlider;
    Ref<Text> SoundsValueText;
    Ref<Text> MusicValueText;
    Ref<Text> CurrentButtonPosition;
    Ref<SceneObject> ButtonPositionLeftArrow;
    Ref<SceneObject> ButtonPositionRightArrow;
    Ref<Graphic> InvCamCheckmark;
    Ref<Text> UID;

private:
    void OnBeforeShow() override;

    void ShowButtonPosition();

    /// The setting that the label shows.
    int currentButtonPosition = 0;
};

} // namespace Sylva
