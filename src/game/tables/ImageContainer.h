/*
 * Loads the shared pictures as bundle references and picks the one that stands for a reward.
 */
#pragma once

#include "framework/storage/loader/ByteLoader.h"
#include "game/tables/PictureSet.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The shared pictures, as references into the bundles.
struct ImageContainer final : ByteLoader<ImageContainer>, PictureSet<std::optional<ZephBundleObject>> {
    static constexpr std::string_view TypeName = "ImageContainer";

    // Any type but Light and Life gives nullopt, LightLifeCombo included, whereas Images shows the
    // life picture for that one.
    static std::optional<ZephBundleObject> GetRewardImage(BuyRewardType type) {
        if (type == BuyRewardType::Light) return Instance().ImageLight;
        if (type == BuyRewardType::Life) return Instance().ImageLife;
        return std::nullopt;
    }
};

} // namespace Sylva
