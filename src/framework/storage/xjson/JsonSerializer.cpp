/*
 * Loads and saves records as JSON, in files or as bytes, with JSONExtension doing the conversion.
 * The file overload of TryLoad only strips a byte order mark and passes the rest to the overload
 * for bytes, which reports a failed parse as false.
 */
#include "framework/storage/xjson/JsonSerializer.h"

#include "engine/base/Utf8.h"
#include "framework/storage/xjson/JSONExtension.h"

namespace Zeph {

bool JsonSerializer::TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) {
    // Some text editors put this in front of a file that they save.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    const std::string text = LoadFile(fileName);
    return TryLoad(type, result, AsBytes(text).subspan(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

bool JsonSerializer::TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) {
    try {
        AnyRecord record = DeserializeObject(type, bytes);
        if (!record) return false;
        // Assigned only after the whole text has been read, so a failed load leaves the caller's
        // record as it was.
        result = std::move(record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool JsonSerializer::Save(const RecordType& type, const void* record, const std::string& fileName) {
    // A null record writes an empty file.
    return FileHelper::TryWriteAllText(fileName, record ? JSONExtension::ToJson(type.Info, record, false) : "");
}

std::vector<std::uint8_t> JsonSerializer::ToBytes(const RecordType& type, const void* record) {
    const std::string text = JSONExtension::ToJson(type.Info, record, false);
    return {text.begin(), text.end()};
}

AnyRecord JsonSerializer::FromBytes(const RecordType& type, ByteView bytes, AnyRecord) {
    // The default value is not used, and the bytes are sanitized as UTF-8 before they are parsed.
    return JSONExtension::FromJsonString(Utf8::Sanitize(AsText(bytes)), type.Info);
}

} // namespace Zeph
