#pragma once

#include "engine/ui/Image.h"
#include "framework/content/languagemanager/LanguageText.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "framework/runtime/behaviours/BasicSingleton.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The message popup's controls.
class PopupGUIController final : public BaseBehaviour {
public:
    static constexpr std::string_view TypeName = "PopupGUIController";
    static void Describe(Fields<PopupGUIController>& fields);

    void OnHideButtonClick();
    void OnOKButtonClick();

    Ref<LanguageText> Description;
    Ref<LanguageText> ButtonText;
    Ref<Image> DescriptionImage;
    Ref<Graphic> bgdim;
};

/// Shows a message with a picture, an OK button and a close button. The game runs on behind it.
class PopupController final : public BasicSingleton<PopupController> {
public:
    using Action = std::function<void()>;

    /// A text that is not a key shows as it is. Without an image, the picture of the last message stays.
    void ShowGUI(std::string_view DescriptionKey, std::string_view OKButtonKey, const Asset<Sprite>& image,
                 Action actionOnOKButton, Action actionOnHideButton);
    /// Says that the player is short of light or of lives, and offers to get more.
    void ShowNotEnough(BuyRewardType lacking, Action onGetMore, Action onHide);
    void ShowNoVideo();

    void HideGUI() { Close(actionOnHide); }
    void OKButton() { Close(actionOnOK); }

    Ref<PopupGUIController> currentGUI;

private:
    /// By value, since the action may show the next message.
    void Close(Action action);

    Action actionOnOK;
    Action actionOnHide;
};

} // namespace Sylva
