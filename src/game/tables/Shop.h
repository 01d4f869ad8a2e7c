#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "framework/content/assetbundle/ZephBundleObject.h"
#include "framework/content/languagemanager/LanguageKey.h"
#include "framework/storage/loader/ByteLoader.h"
#include "game/Sylva.h"

namespace Sylva {

// The numbers are stored in data files, gaps and all.
enum class PaymentType { Claim = 0, Light = 2, Advert = 3 };
enum class BuyRewardType { Nothing = 0, Light = 1, Life = 2, LightLifeCombo = 4 };
enum class ItemTitleType { SurpriseBox, OutOfLives, GetMoreLight };

inline auto EnumNames(PaymentType) {
    return std::to_array<std::string_view>({"Claim", "", "Light", "Advert"});
}

inline auto EnumNames(BuyRewardType) {
    return std::to_array<std::string_view>({"Nothing", "Light", "Life", "", "LightLifeCombo"});
}

inline auto EnumNames(ItemTitleType) {
    return std::to_array<std::string_view>({"SurpriseBox", "OutOfLives", "GetMoreLight"});
}

/// Something that the player can be given, and how it is paid for.
struct ShopItem {
    static constexpr std::string_view TypeName = "ShopItem";
    static void Describe(Fields<ShopItem>& fields);

    /// Takes `BuyAmount` as its argument.
    LanguageKey Description;
    Sylva::PaymentType PaymentType = Sylva::PaymentType::Claim;
    float Price = 0;
    Sylva::BuyRewardType BuyRewardType = Sylva::BuyRewardType::Nothing;
    float BuyAmount = 0;
    std::string ItemID;
    std::optional<ZephBundleObject> Image;

    // These are not in the byte form.
    ItemTitleType title = ItemTitleType::SurpriseBox;
    Asset<Engine::Sprite> Sprite;
    /// The lives of a `LightLifeCombo`.
    LanguageKey Description2;
    float BuyAmount2 = 0;
};

/// The shop's items, as a data file.
struct Shop final : ByteLoader<Shop> {
    static constexpr std::string_view TypeName = "Shop";
    static void Describe(Fields<Shop>& fields);

    static constexpr int GetVideoLightRewardAmount() { return 20; }

    std::vector<ShopItem> Items;
};

} // namespace Sylva
