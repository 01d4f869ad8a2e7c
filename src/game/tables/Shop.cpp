/*
 * Describes the shop and its items to the serializer, with tags for the fields that the byte form
 * carries.
 */
#include "game/tables/Shop.h"

namespace Sylva {

void ShopItem::Describe(Fields<ShopItem>& fields) {
    fields.Add("Description", &ShopItem::Description).Tag(1);
    fields.Add("PaymentType", &ShopItem::PaymentType).Tag(2);
    fields.Add("Price", &ShopItem::Price).Tag(3);
    // Stored by number, so the enum's values must not be renumbered; tag 4 is unused.
    fields.Add("BuyRewardType", &ShopItem::BuyRewardType).Tag(5);
    fields.Add("BuyAmount", &ShopItem::BuyAmount).Tag(6);
    fields.Add("ItemID", &ShopItem::ItemID).Tag(7);
    fields.Add("Image", &ShopItem::Image).Tag(8);
    // From here on the fields have no tag and are described by name only.
    fields.Add("title", &ShopItem::title);
    fields.Add("Sprite", &ShopItem::Sprite);
    fields.Add("Description2", &ShopItem::Description2);
    fields.Add("BuyAmount2", &ShopItem::BuyAmount2);
}

void Shop::Describe(Fields<Shop>& fields) {
    fields.Add("Items", &Shop::Items).Tag(1);
}

} // namespace Sylva
