/*
 * Converts shop items into whole amounts of light and lives, for paying them and for adding up
 * what is still owed. Both go through WorthOf, so the total owed matches what Pay would add.
 */
#include "game/screens/Rewards.h"

#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/RewardController.h"
#include "game/screens/VictoryScreenGUIController.h"
#include "game/tables/Images.h"

namespace Sylva::Rewards {
namespace {

OwedReward WorthOf(const ShopItem& item) {
    // The cast drops any fraction: 5.9 becomes 5.
    const int amount = static_cast<int>(item.BuyAmount);
    switch (item.BuyRewardType) {
    case BuyRewardType::Light: return {.Light = amount};
    case BuyRewardType::Life: return {.Lives = amount};
    case BuyRewardType::LightLifeCombo: return {.Light = amount, .Lives = static_cast<int>(item.BuyAmount2)};
    default: return {};
    }
}

} // namespace

void Show(Image& picture, Text& label, BuyRewardType type, float amount) {
    picture.Picture = Images::GetRewardImage(type);
    label.SetText(ToText(amount));
}

void Pay(const ShopItem& item, bool announceLives) {
    const OwedReward worth = WorthOf(item);
    // A zero amount is skipped, so an item without light causes no call for it.
    if (worth.Light != 0) SylvaDataController::AddLight(worth.Light);
    if (worth.Lives != 0) SylvaDataController::AddLifeSlots(worth.Lives, announceLives);
}

OwedReward Outstanding() {
    OwedReward total{.Light = VictoryScreenGUIController::UnpaidLight()};
    for (const auto& item : {PurchaseSuccessController::UnpaidItem(), RewardController::Instance().UnpaidItem()}) {
        if (!item) continue;
        // With 12 light from the victory screen and an unclaimed combo of 20 light and 2 lives,
        // the total is 32 light and 2 lives.
        total.Light += WorthOf(*item).Light;
        total.Lives += WorthOf(*item).Lives;
    }
    return total;
}

} // namespace Sylva::Rewards
