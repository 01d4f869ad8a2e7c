#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "framework/storage/loader/DataAssetBase.h"
#include "game/tables/PictureSet.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The pictures that code puts on screens, from assets/resources/Images.json.
class Images final : public PictureSet<Asset<Sprite>>, public DataAssetBase<Images> {
public:
    static constexpr std::string_view TypeName = "Images";

    /// None for a reward that has no picture.
    static Asset<Sprite> GetRewardImage(BuyRewardType type) {
        switch (type) {
        case BuyRewardType::Light: return Instance().ImageLight;
        case BuyRewardType::Life:
        case BuyRewardType::LightLifeCombo: return Instance().ImageLife;
        default: return nullptr;
        }
    }
};

} // namespace Sylva
