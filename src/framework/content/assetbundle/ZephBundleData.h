/*
 * Describes a small version record and reaches it through StorageManager, which supplies the
 * instance and does the saving.
 */
#pragma once

#include "framework/storage/storagemanager/StorageManager.h"

namespace Zeph {

/// The stored record of which bundle versions this device holds.
struct ZephBundleData {
    static constexpr std::string_view TypeName = "ZephBundleData";

    static void Describe(Fields<ZephBundleData>& fields) {
        fields.Add("OfflineBundleVersion", &ZephBundleData::OfflineBundleVersion);
        fields.Add("CurrentGameVersion", &ZephBundleData::CurrentGameVersion);
        fields.Add("CurrentBundleVersion", &ZephBundleData::CurrentBundleVersion);
    }

    static ZephBundleData& Instance() { return *StorageManager::Data<ZephBundleData>(); }
    // Takes no record: StorageManager is told only the type. Change the record through the
    // reference from Instance(), since changes to a copy would not be saved.
    static bool Save() { return StorageManager::Save<ZephBundleData>(true); }

    std::map<int, int> OfflineBundleVersion;
    int CurrentGameVersion = 0;
    int CurrentBundleVersion = 0;
};

} // namespace Zeph
