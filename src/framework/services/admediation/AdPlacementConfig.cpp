/*
 * Lists the fields of the advert configuration under the names that stand for them in the data. A
 * member takes part only if it has an entry here, and renaming an entry changes the name that
 * existing data must use.
 */
#include "framework/services/admediation/AdPlacementConfig.h"

namespace Zeph {

void AppKeyConfig::Describe(Fields<AppKeyConfig>& fields) {
    fields.Add("IOSAppKey", &AppKeyConfig::IOSAppKey).Add("AndroidAppKey", &AppKeyConfig::AndroidAppKey);
}

void AdPlacement::Describe(Fields<AdPlacement>& fields) {
    fields.Add("UnitId", &AdPlacement::UnitId).Add("PlacementName", &AdPlacement::PlacementName);
}

void AdPlacementConfig::Describe(Fields<AdPlacementConfig>& fields) {
    // The service's caches use this as their key, so it may occur once per advert format.
    fields.Add("InGamePlacementId", &AdPlacementConfig::InGamePlacementId);
    fields.Add("AdFormat", &AdPlacementConfig::AdFormat);
    fields.Add("IOSPlacement", &AdPlacementConfig::IOSPlacement);
    fields.Add("AndroidPlacement", &AdPlacementConfig::AndroidPlacement);
}

void AdPlacementDefinitionOld::Describe(Fields<AdPlacementDefinitionOld>& fields) {
    fields.Add("Key", &AdPlacementDefinitionOld::Key);
    fields.Add("AndroidKey", &AdPlacementDefinitionOld::AndroidKey);
    fields.Add("IOSKey", &AdPlacementDefinitionOld::IOSKey);
    fields.Add("AdType", &AdPlacementDefinitionOld::AdType);
}

} // namespace Zeph
