#pragma once

#include "framework/storage/loader/ByteLoader.h"
#include "game/Sylva.h"

namespace Sylva {

/// The prices and rewards of one level.
struct MapSettings {
    static constexpr std::string_view TypeName = "MapSettings";
    static void Describe(Fields<MapSettings>& fields);

    int MapID = 0;
    /// The light that a continue costs at the last checkpoint; earlier ones cost their share of it.
    int LifeFullRefillPrice = 0;
    int LifeRefillVideoAmount = 0;
    /// Light for every completion.
    int CompletionLightReward1 = 0;
    /// Light for the first time with two stars, and with three.
    int CompletionLightReward2 = 0;
    int CompletionLightReward3 = 0;
    /// Paid only when an old save is migrated.
    int CompletionLifeSlotReward = 0;
    std::optional<std::string> CloudTS;
};

/// The settings of all levels.
struct MapSettingsDatabase final : ByteLoader<MapSettingsDatabase> {
    static constexpr std::string_view TypeName = "MapSettingsDatabase";
    static void Describe(Fields<MapSettingsDatabase>& fields);

    /// The first settings of that level, or null.
    const MapSettings* GetMapSetting(int mapID) const;

    /// A hook for the editor; it does nothing in the game.
    void AddMapSettings() {}

    std::vector<MapSettings> settings;
};

} // namespace Sylva
