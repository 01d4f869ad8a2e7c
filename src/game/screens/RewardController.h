#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/content/languagemanager/LanguageText.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "framework/runtime/behaviours/BasicSingleton.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The reward popup's controls.
class RewardGUIController final : public BaseBehaviour {
public:
    static constexpr std::string_view TypeName = "RewardGUIController";
    static void Describe(Fields<RewardGUIController>& fields);

    void Show(const ShopItem& item);
    /// Makes the first picture follow its number, however wide that is.
    void SetTextSize();
    void ClearGUI();

    void ClaimReward();
    void DismissReward();

    Ref<LanguageText> Title;
    Ref<LanguageText> RewardDescription;
    Ref<LanguageText> ButtonText;
    Ref<Text> RewardAmount;
    Ref<Text> RewardAmount2;
    Ref<Image> RewardImage;
    Ref<Image> RewardImage2;
    Ref<Image> BoxImage;
    /// The lives of a combo.
    Ref<SceneObject> RewardAdditionalDetails;
    Ref<Graphic> bgdim;

private:
    void HandleDestroy() override;
};

/// Offers one item, for free or for a video, and holds the game until the player has taken or refused it.
class RewardController final : public BasicSingleton<RewardController> {
public:
    using Action = std::function<void()>;

    static constexpr int CHANCE_OF_LIGHT = 100;
    static constexpr int GUARANTEED_LIFE_SLOT_COUNTER = 50;

    /// Without an item it offers some light: more of it for a video, if one is ready and `onlyClaim` is off.
    void CreateSurpriseBox(std::optional<ShopItem> item, Action actionAfterSuccess, Action actionAfterFail,
                           bool onlyClaim);
    void ClaimItem();
    /// The popup was closed, or its video was not watched.
    void OnFail();
    /// Free light is the player's from the moment that it is offered.
    std::optional<ShopItem> UnpaidItem() const;
    /// Ends the offer, and pays it if it was free.
    void Withdraw();

    Ref<RewardGUIController> RewardGUI;

private:
    void ShowGUIInternal();
    void OnSuccess();
    void Close();

    std::optional<ShopItem> currentItem;
    Action ActionAfterSuccess;
    Action ActionAfterFail;
};

} // namespace Sylva
