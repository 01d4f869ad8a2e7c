#pragma once

#include "engine/base/Json.h"
#include "engine/base/Lasting.h"
#include "framework/storage/InstanceSlot.h"
#include "framework/storage/RecordType.h"
#include "framework/storage/loader/DataFile.h"
#include "framework/storage/loader/PreloadedData.h"
#include "framework/utilities/files/FileHelper.h"

namespace Zeph {

/// The base of a data class T whose data file, for all its name, holds the engine's JSON.
template <class T>
class EngineJsonLoader : public PreloadedData, public IEngineJsonSerializable {
public:
    static constexpr std::string_view LOADER_IDENTIFIER = "_bs";

    /// Without a data file the object is as its constructor made it. A damaged file throws `DataError`.
    static T& Instance() {
        if (!Cached() && !File().ReadOverride(Read)) LoadFromResources(std::make_shared<T>());
        return *Cached();
    }

    /// Makes the built-in file's object the instance, or `newObject` when there is no such file.
    static void LoadFromResources(std::shared_ptr<T> newObject) {
        if (!File().ReadResource(Read)) Cached() = std::move(newObject);
    }

    /// Writes the instance to the override file and forgets it, unless the write fails.
    static bool SavePersistentFile() {
        if (!FileHelper::TryWriteAllText(File().OverrideToWrite(), ToJson(Instance(), true))) return false;
        Cached() = nullptr;
        return true;
    }

    /// Named at the first call, from the data folder of that time.
    static const DataFile& File() {
        struct Named {
            const DataFile File{T::TypeName, LOADER_IDENTIFIER};
        };
        return Engine::Lasting<Named>().File;
    }

private:
    static void Read(ByteView text) { Cached() = std::make_shared<T>(FromJson<T>(AsText(text))); }

    static std::shared_ptr<T>& Cached() { return InstanceSlot<T>(); }
};

} // namespace Zeph
