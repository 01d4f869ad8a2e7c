#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// What the popup says about one ability.
struct AbilityGainedInfo {
    std::string AbilityGainText;
    std::string AbilityName;
    std::string AbilityDescription;
    Asset<Sprite> AbilitySprite;
};

/// The popup that holds the game while it explains a new ability.
class AbilityGainedController final : public FadeableGUIBase<AbilityGainedController> {
public:
    static constexpr std::string_view TypeName = "AbilityGainedController";
    static void Describe(Fields<AbilityGainedController>& fields);

    void OnHideButtonClick();

    /// Read at each show.
    AbilityGainedInfo currentInfo;

private:
    void OnBeforeShow() override;

    Ref<Text> GainText;
    Ref<Text> AbilityNameText;
    Ref<Text> AbilityDescription;
    Ref<Image> AbilityImage;
};

} // namespace Sylva
