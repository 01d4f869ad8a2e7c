#pragma once

#include "framework/storage/loader/DataAssetBase.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The shop's items with their sprites, as the shop screen shows them.
struct ShopDatabase final : DataAssetBase<ShopDatabase> {
    static constexpr std::string_view TypeName = "ShopDatabase";
    static void Describe(Fields<ShopDatabase>& fields) { fields.Add("Items", &ShopDatabase::Items); }

    std::vector<ShopItem> Items;
};

} // namespace Sylva
