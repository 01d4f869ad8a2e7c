/*
 * Describes the level settings to the serializer and finds those of one level by its id.
 */
#include "game/tables/MapSettingsDatabase.h"

namespace Sylva {

// The tags identify the fields in the byte form, so they must stay unique and unchanged; 2 and 4
// are not used.
void MapSettings::Describe(Fields<MapSettings>& fields) {
    fields.Add("MapID", &MapSettings::MapID).Tag(1);
    fields.Add("LifeFullRefillPrice", &MapSettings::LifeFullRefillPrice).Tag(3);
    fields.Add("LifeRefillVideoAmount", &MapSettings::LifeRefillVideoAmount).Tag(5);
    fields.Add("CompletionLightReward1", &MapSettings::CompletionLightReward1).Tag(6);
    fields.Add("CompletionLightReward2", &MapSettings::CompletionLightReward2).Tag(7);
    fields.Add("CompletionLightReward3", &MapSettings::CompletionLightReward3).Tag(8);
    fields.Add("CompletionLifeSlotReward", &MapSettings::CompletionLifeSlotReward).Tag(9);
    fields.Add("CloudTS", &MapSettings::CloudTS).Tag(10);
}

void MapSettingsDatabase::Describe(Fields<MapSettingsDatabase>& fields) {
    fields.Add("settings", &MapSettingsDatabase::settings).Tag(1);
}

// A linear search. The pointer leads into `settings`, so it is valid only until that vector
// changes.
const MapSettings* MapSettingsDatabase::GetMapSetting(int mapID) const {
    const auto found = std::ranges::find(settings, mapID, &MapSettings::MapID);
    return found == settings.end() ? nullptr : &*found;
}

} // namespace Sylva
