#include "game/screens/Rewards.h"

#include "game/save/SylvaDataController.h"
#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/RewardController.h"
#include "game/screens/VictoryScreenGUIController.h"
#include "game/tables/Images.h"

namespace Sylva::Rewards {

void Show(Image& picture, Text& label, BuyRewardType type, float amount) {
    picture.Picture = Images::GetRewardImage(type);
    label.SetText(ToText(amount));
}

void Pay(const ShopItem& item, bool announceLives) {
    const int amount = static_cast<int>(item.BuyAmount);
    switch (item.BuyRewardType) {
    case BuyRewardType::Nothing: return;
    case BuyRewardType::Light: return SylvaDataController::AddLight(amount);
    case BuyRewardType::Life: return SylvaDataController::AddLifeSlots(amount, announceLives);
    case BuyRewardType::LightLifeCombo:
        SylvaDataController::AddLight(amount);
        SylvaDataController::AddLifeSlots(static_cast<int>(item.BuyAmount2), announceLives);
    }
}

void PayOutstanding() {
    VictoryScreenGUIController::PayOutstanding();
    PurchaseSuccessController::PayOutstanding();
    RewardController::Instance().PayOutstanding();
}

} // namespace Sylva::Rewards
