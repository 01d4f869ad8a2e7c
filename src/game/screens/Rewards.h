#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/Shop.h"

/// What the screens that hand out light and lives have in common.
namespace Sylva::Rewards {

/// Puts the reward's picture and its amount on a screen.
void Show(Image& picture, Text& label, BuyRewardType type, float amount);

/// Adds the item's light and lives to the save record. New light is always announced.
void Pay(const ShopItem& item, bool announceLives);

/// All that the player has earned and no screen has handed over yet.
OwedReward Outstanding();

} // namespace Sylva::Rewards
