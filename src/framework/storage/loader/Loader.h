#pragma once

#include "engine/base/Lasting.h"
#include "framework/storage/ISerializer.h"
#include "framework/storage/InstanceSlot.h"
#include "framework/storage/loader/DataFile.h"
#include "framework/storage/loader/PreloadedData.h"

namespace Zeph {

/// The base of a read-only data class T, whose one object is read from its data file on first use. A variant such
/// as `ByteLoader` gives T its `LOADER_IDENTIFIER` and its `Serializer()`.
template <class T>
class Loader : public PreloadedData {
public:
    /// Without a data file the object is as its constructor made it. A damaged file throws `DataError`.
    static T& Instance() {
        if (!Cached()) {
            auto data = std::make_shared<T>();
            const auto read = [&](ByteView bytes) { data = T::Serializer().DeserializeObject(bytes, data); };
            if (!File().ReadOverride(read)) File().ReadResource(read);
            Set(std::move(data));
        }
        return *Cached();
    }

    /// Replaces the object; after null, the next `Instance` loads again.
    static void Set(std::shared_ptr<T> data) {
        Cached() = std::move(data);
        if (Cached()) static_cast<Loader&>(*Cached()).OnAfterLoad();
    }

    static void RecacheInstance() { Set(nullptr); }

    /// Writes the cached object to the override file.
    static bool SavePersistentFile() {
        return T::Serializer().Save(RecordTypeOf<T>(), Cached().get(), File().OverrideToWrite());
    }

    /// Named at the first call, from the data folder of that time.
    static const DataFile& File() {
        struct Named {
            const DataFile File{T::TypeName, T::LOADER_IDENTIFIER};
        };
        return Engine::Lasting<Named>().File;
    }

protected:
    /// Runs on every object that becomes the instance.
    virtual void OnAfterLoad() {}

private:
    static std::shared_ptr<T>& Cached() { return InstanceSlot<T>(); }
};

} // namespace Zeph
