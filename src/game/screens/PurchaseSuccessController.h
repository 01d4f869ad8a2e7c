#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The claim panel: shows what a video has earned, and pays it at the press of its button.
class PurchaseSuccessController final : public ZephBehaviour {
public:
    static constexpr std::string_view TypeName = "PurchaseSuccessController";
    static void Describe(Fields<PurchaseSuccessController>& fields);

    static void ShowGUI(const ShopItem& item, std::function<void()> actionAfterSuccess);
    static void SetupUI(const ShopItem& item);
    /// The item that waits to be claimed, if there is one.
    static std::optional<ShopItem> UnpaidItem();

    void OnClaimClick();

    static inline Ref<PurchaseSuccessController> currentGUI;

    /// Shows a single reward.
    Ref<SceneObject> RewardInfo;
    Ref<Image> RewardImage;
    Ref<Text> RewardAmountText;

    /// Shows light and lives.
    Ref<SceneObject> RewardInfoCombo;
    Ref<Image> RewardImage1;
    Ref<Text> RewardAmountText1;
    Ref<Image> RewardImage2;
    Ref<Text> RewardAmountText2;

private:
    void HandleDestroy() override;
    void Pay();

    std::optional<ShopItem> currentItem;
    std::function<void()> ActionAfterSuccess;
};

} // namespace Sylva
