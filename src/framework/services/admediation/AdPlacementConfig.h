#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"

namespace Zeph {

enum class AdFormatEnum { None, Banner, Interstitial, RewardedVideo };

constexpr auto EnumNames(AdFormatEnum) {
    return std::to_array<std::string_view>({"None", "Banner", "Interstitial", "RewardedVideo"});
}

/// The keys by which the advert network knows the app.
struct AppKeyConfig {
    static void Describe(Fields<AppKeyConfig>& fields);

    const std::string& Key() const { return AndroidAppKey; }

    std::string IOSAppKey;
    std::string AndroidAppKey;
};

/// A place for adverts, as the network knows it.
struct AdPlacement {
    static void Describe(Fields<AdPlacement>& fields);

    std::string UnitId;
    std::string PlacementName;
};

/// Ties the name that the game asks with to the network's placement.
struct AdPlacementConfig {
    static void Describe(Fields<AdPlacementConfig>& fields);

    const AdPlacement& Placement() const { return AndroidPlacement; }

    std::string InGamePlacementId;
    AdFormatEnum AdFormat = AdFormatEnum::None;
    AdPlacement IOSPlacement;
    AdPlacement AndroidPlacement;
};

/// A placement in the form that older configurations have.
struct AdPlacementDefinitionOld {
    static void Describe(Fields<AdPlacementDefinitionOld>& fields);

    const std::string& PlatformKey() const { return AndroidKey; }

    std::string Key;
    std::string AndroidKey;
    std::string IOSKey;
    AdFormatEnum AdType = AdFormatEnum::None;
};

} // namespace Zeph
