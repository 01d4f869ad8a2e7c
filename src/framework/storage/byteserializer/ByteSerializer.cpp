/*
 * Keeps an ordered registry that pairs each type with a writer and a reader, and passes whole
 * records through the process-wide buffer and read position of WireFormat. Serialize and
 * Deserialize look the type up, reset the shared state and run the registered function; saving,
 * cloning and ToBytes first find the type that the record has at run time. A finished stream stays
 * in the shared buffer, so it must be saved or copied out before the next write begins.
 */
#include "framework/storage/byteserializer/ByteSerializer.h"

#include "engine/base/Format.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/storage/byteserializer/BSExtension.h"
#include "framework/utilities/files/FileHelper.h"

namespace Zeph {
namespace {

struct Registration {
    const TypeInfo* Type;
    ByteSerializer::SerializeMethod Serialize;
    ByteSerializer::DeserializeMethod Deserialize;
};

// A type's index here is its key, so entries are only appended and keep their places.
std::vector<Registration>& Registry() {
    struct Registered {
        std::vector<Registration> Types;
    };
    return Lasting<Registered>().Types;
}

} // namespace

void ByteSerializer::RegisterSerializer(const TypeInfo& type) {
    BSExtension::CheckShape(type);
    // Both lambdas hold the type by reference, and the registry finds it by address, so a TypeInfo
    // must stay in place for as long as the registry is used.
    RegisterSerializer(
        type, [&type](const void* record) { BSExtension::ToBSArray(type, record); },
        [&type](AnyRecord record, ByteView data) { return BSExtension::FromBSArray(type, std::move(record), data); });
}

void ByteSerializer::RegisterSerializer(const TypeInfo& type, SerializeMethod serialize,
                                        DeserializeMethod deserialize) {
    Registry().push_back({&type, std::move(serialize), std::move(deserialize)});
}

int ByteSerializer::KeyOf(const TypeInfo& type) {
    // Types match by address, not by content, and the search stops at the first match. The third
    // type registered has key 2.
    const auto found = std::ranges::find(Registry(), &type, &Registration::Type);
    return found == Registry().end() ? -1 : static_cast<int>(found - Registry().begin());
}

void ByteSerializer::Serialize(const void* record, const TypeInfo& type) {
    // The reset comes before the lookup, so that an unregistered type leaves an empty stream and
    // not the bytes of the record before it.
    InitializeWrite();
    const int key = KeyOf(type);
    if (key < 0) return;
    try {
        Registry()[key].Serialize(record);
    } catch (...) {
        // Part of a stream, with blocks left open, is no stream that anyone could save or read.
        InitializeWrite();
        throw;
    }
}

bool ByteSerializer::SerializeAsItIs(const void* record, const TypeInfo& type) {
    const auto [actual, address] = BSExtension::RuntimeTypeOf(type, record);
    if (!actual || !CanSerialize(*actual)) {
        // Serialize is not reached on this path, and ToBytes ignores the result, so without this
        // it would return the previous stream.
        InitializeWrite();
        return false;
    }
    Serialize(address, *actual);
    return true;
}

AnyRecord ByteSerializer::Clone(const void* record, const TypeInfo& type) {
    const auto [actual, address] = BSExtension::RuntimeTypeOf(type, record);
    if (!actual || !CanSerialize(*actual)) return nullptr;
    Serialize(address, *actual);
    AnyRecord copy = Deserialize(ToArray(), *actual, nullptr);
    // A record whose fields are all at their defaults has an empty stream, which reads as no record at all.
    if (!copy) copy = BSExtension::NewRecord(*actual);
    // DeepClone casts the untyped pointer straight to its own T, so the copy must first be turned
    // from its actual type into the one asked for.
    return BSExtension::AsBase(*actual, std::move(copy), type);
}

AnyRecord ByteSerializer::Deserialize(ByteView data, const TypeInfo& type, AnyRecord record) {
    // This also clears the block end that an earlier read may have left behind by throwing inside
    // a block.
    InitializeRead();
    const int key = KeyOf(type);
    return key < 0 ? record : Registry()[key].Deserialize(std::move(record), data);
}

bool ByteSerializer::TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) {
    return TryLoad(type, result, AsBytes(LoadFile(fileName)));
}

bool ByteSerializer::TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) {
    // A field takes at least a header byte and a value byte, so one byte cannot hold a record. The
    // result is left untouched here, and also when reading throws.
    if (bytes.size() <= 1) return false;
    try {
        result = Deserialize(bytes, type.Info, nullptr);
        return true;
    } catch (const std::exception& error) {
        ZephLogger::LogError(Format("Error message: {0}\nStackTrace:\n{1} at byte {2}\nSource:\nByteSerializer",
                                    error.what(), type.Info.Name, ReadOffset));
        return false;
    }
}

bool ByteSerializer::Save(const RecordType& type, const void* record, const std::string& fileName) {
    if (!record) return Save(type, ByteView(), fileName);
    // An empty file would read back as no record at all.
    if (!SerializeAsItIs(record, type.Info)) return false;
    // Written is a view into the shared buffer, so nothing may be serialized until the file has
    // been written.
    return Save(type, Written(), fileName);
}

bool ByteSerializer::Save(const RecordType&, ByteView serializedData, const std::string& fileName) {
    return FileHelper::TryWriteAllBytes(fileName, serializedData);
}

std::vector<std::uint8_t> ByteSerializer::ToBytes(const RecordType& type, const void* record) {
    SerializeAsItIs(record, type.Info);
    return ToArray();
}

AnyRecord ByteSerializer::FromBytes(const RecordType& type, ByteView bytes, AnyRecord defaultValue) {
    // Unlike TryLoad, this lets a read error pass to the caller.
    return Deserialize(bytes, type.Info, std::move(defaultValue));
}

void ByteSerializerRegistration2::_RegisterAsSerializer() {
    // The types are registered from left to right, which sets their keys: in an empty registry
    // Bounds gets 0 and Vector4 gets 7.
    ByteSerializer::Register<Bounds, Color, Matrix4, Quaternion, Rect, Vector2, Vector3, Vector4>();
}

} // namespace Zeph
