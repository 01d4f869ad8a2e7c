#pragma once

#include "framework/storage/ISerializer.h"

namespace Zeph {

/// The serializers in the order of choice: the engine's JSON, the JSON mapper, bytes.
namespace SerializerProvider {
std::span<ISerializer* const> Serializers();
}

/// Keeps one live record of each type, in a file of the documents folder named after the type.
namespace StorageManager {

struct LiveRecord {
    const RecordType* Type;
    AnyRecord Record;
};

/// From now on, every live record is saved when the app goes to the background.
void Init();

/// The live record, loaded on first use. When nothing usable is stored a new one is made, and a file that could
/// not be read is first put aside as "NAME.bad".
AnyRecord Data(const RecordType& type);

void Set(const RecordType& type, AnyRecord record, bool forceSave);

/// Writes the live record, loading it first if need be. `cloud` makes no difference: the store is local.
bool Save(const RecordType& type, bool cloud);

/// True when every record was written. A failure does not stop the others.
bool SaveAll();

bool HasLocalSave(const RecordType& type);

/// Overwrites the file with its serializer's form of "no record" and forgets the live record.
void Clear(const RecordType& type);

/// Forgets every live record and touches no file.
void ClearAll();

template <class T>
std::shared_ptr<T> Data() {
    return std::static_pointer_cast<T>(Data(RecordTypeOf<T>()));
}

template <class T>
void Set(std::shared_ptr<T> record, bool forceSave) {
    Set(RecordTypeOf<T>(), std::move(record), forceSave);
}

template <class T>
bool Save(bool cloud = false) {
    return Save(RecordTypeOf<T>(), cloud);
}

template <class T>
bool HasLocalSave() {
    return HasLocalSave(RecordTypeOf<T>());
}

template <class T>
void Clear() {
    Clear(RecordTypeOf<T>());
}

/// The UTC time, as "yyyyMMddHHmmss", that the next save hands to its record; empty before the first.
const std::string& SaveTimeStamp();
/// The current UTC time in that form, and in ticks.
std::string GetReadableTimeStamp();
std::string GetTimeStamp();

/// The live records, in the order they came, and the serializers chosen so far.
const std::vector<LiveRecord>& data();
const std::map<const RecordType*, ISerializer*>& serializerByType();

ISerializer& GetSerializerForType(const RecordType& type);

/// The last serializer stands in for an unknown number.
ISerializer& GetSerializerFromVersion(std::uint8_t versionNumber);

const std::string& GetFileName(const RecordType& type);
const std::string& GetFileName(std::string_view typeName);

AnyRecord NewClass(const RecordType& type);
void Rebuild(const RecordType& type, void* record);
void UpgradeClass(const RecordType& type, void* record);

} // namespace StorageManager
} // namespace Zeph
