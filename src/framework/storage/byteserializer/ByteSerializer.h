#pragma once

#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/storage/ISerializer.h"
#include "framework/storage/byteserializer/WireFormat.h"

namespace Zeph {

/// Turns whole records into the tagged binary format and back. A stream does not say what type it holds, and only
/// registered types are written or read.
class ByteSerializer final : public WireFormat, public ISerializer, public BasicSingleton<ByteSerializer> {
public:
    static constexpr std::uint8_t Version = 3;
    static constexpr std::string_view GENERATED_TYPE_NAME = "BSerializer";

    using SerializeMethod = std::function<void(const void* record)>;
    using DeserializeMethod = std::function<AnyRecord(AnyRecord record, ByteView data)>;

    /// Registers each type with the pair that follows its field list; see the single form for what it refuses.
    template <class... Types>
    static void Register() {
        (RegisterSerializer(TypeOf<Types>()), ...);
    }

    /// Throws, registering nothing, for a type whose records could not be written and read back whole.
    static void RegisterSerializer(const TypeInfo& type);

    /// Of two registrations of one type, the first holds.
    static void RegisterSerializer(const TypeInfo& type, SerializeMethod serialize, DeserializeMethod deserialize);

    /// The type's place in the order of registration, or -1.
    static int KeyOf(const TypeInfo& type);
    static bool CanSerialize(const TypeInfo& type) { return KeyOf(type) >= 0; }

    /// Leaves the record's stream in the write buffer, by the writer of that type; nothing for an unregistered type,
    /// nor when the writer throws.
    static void Serialize(const void* record, const TypeInfo& type);

    /// The same by the writer of the type that the record is at run time, which include tags tell: nothing when that
    /// type is not registered.
    template <class T>
    static void Serialize(const T& record) {
        SerializeAsItIs(&record, TypeOf<T>());
    }

    template <class T>
    static std::vector<std::uint8_t> SerializeReturn(const T& record) {
        return Instance().SerializeObject(record);
    }

    /// Reads into `record`, or into a new one. An empty stream or an unregistered type gives `record` back.
    static AnyRecord Deserialize(ByteView data, const TypeInfo& type, AnyRecord record);

    /// A new record of the same type at run time, with the same tagged fields; null when that type is not registered.
    template <class T>
    std::shared_ptr<T> DeepClone(const T& record) {
        return std::static_pointer_cast<T>(Clone(&record, TypeOf<T>()));
    }

    bool TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) override;
    bool TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) override;
    bool Save(const RecordType& type, const void* record, const std::string& fileName) override;
    bool Save(const RecordType& type, ByteView serializedData, const std::string& fileName);
    std::uint8_t VersionNumber() const override { return Version; }
    bool IsSerializable(const RecordType& type) const override { return CanSerialize(type.Info); }

private:
    /// False, with nothing written, when the record's type at run time is not registered.
    static bool SerializeAsItIs(const void* record, const TypeInfo& type);
    static AnyRecord Clone(const void* record, const TypeInfo& type);

    std::vector<std::uint8_t> ToBytes(const RecordType& type, const void* record) override;
    AnyRecord FromBytes(const RecordType& type, ByteView bytes, AnyRecord defaultValue) override;
};

namespace ByteSerializerRegistration2 {

/// Registers the engine's value types.
void _RegisterAsSerializer();

} // namespace ByteSerializerRegistration2
} // namespace Zeph
