#pragma once

#include "framework/storage/ByteView.h"
#include "framework/storage/RecordType.h"

namespace Zeph {

/// One stored form of records. The loads and the save report failure; the other operations throw.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    /// True, with the record in `result`, when something usable was read.
    virtual bool TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) = 0;
    virtual bool TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) = 0;

    /// Replaces the file whole or not at all. The record may be null.
    virtual bool Save(const RecordType& type, const void* record, const std::string& fileName) = 0;

    virtual std::uint8_t VersionNumber() const = 0;
    virtual bool IsSerializable(const RecordType& type) const = 0;

    template <class T>
    std::vector<std::uint8_t> SerializeObject(const T& record) {
        return ToBytes(RecordTypeOf<T>(), &record);
    }

    AnyRecord DeserializeObject(const RecordType& type, ByteView bytes) { return FromBytes(type, bytes, nullptr); }

    /// A form that can read into an existing record fills `defaultValue`; the others ignore it.
    template <class T>
    std::shared_ptr<T> DeserializeObject(ByteView bytes, std::shared_ptr<T> defaultValue = nullptr) {
        return std::static_pointer_cast<T>(FromBytes(RecordTypeOf<T>(), bytes, std::move(defaultValue)));
    }

protected:
    virtual std::vector<std::uint8_t> ToBytes(const RecordType& type, const void* record) = 0;
    virtual AnyRecord FromBytes(const RecordType& type, ByteView bytes, AnyRecord defaultValue) = 0;

    /// The file's content; empty when it is missing, and also, after a line in the log, when it cannot be read.
    static std::string LoadFile(const std::string& fileName);
};

} // namespace Zeph
