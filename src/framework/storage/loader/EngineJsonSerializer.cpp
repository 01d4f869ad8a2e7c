/*
 * Loads a record by filling a newly created one from the JSON text of a file, and saves one by the
 * reverse path.
 */
#include "framework/storage/loader/EngineJsonSerializer.h"

#include "framework/utilities/files/FileHelper.h"

namespace Zeph {

bool EngineJsonSerializer::TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) {
    try {
        result = type.Info.Create();
        ReadJson(FileHelper::ReadAllText(fileName), type.Info, result.get());
        return true;
    } catch (const std::exception&) {
        // The record may be half filled by now, so it is dropped before the failure is reported.
        result = nullptr;
        return false;
    }
}

bool EngineJsonSerializer::Save(const RecordType& type, const void* record, const std::string& fileName) {
    return FileHelper::TryWriteAllText(fileName, record ? WriteJson(type.Info, record) : "{}");
}

} // namespace Zeph
