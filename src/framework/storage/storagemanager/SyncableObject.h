#pragma once

#include "framework/storage/RecordType.h"

namespace Zeph {

/// A ready-made base for stored records, with empty hooks.
class SyncableObject : public IOnMerge, public IOnInvalidate, public IOnSave, public IOnCreateNew, public IOnReBuild {
public:
    static constexpr std::string_view TypeName = "SyncableObject";

    static void Describe(Fields<SyncableObject>& fields) {
        fields.Add("TimeStamp", &SyncableObject::TimeStamp);
        fields.Add("Version", &SyncableObject::Version);
    }

    void OnReBuild() override {}
    void OnCreateNew() override {}
    void OnSave() override {}
    void OnInvalidate() override {}

    /// Follows `OnReBuild` when the record was loaded or created.
    virtual void OnUpgrade() {}

    std::string TimeStamp = "0";
    int Version = 0;
};

} // namespace Zeph
