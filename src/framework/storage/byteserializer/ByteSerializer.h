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

    /// Registers each type with the pair that follows its field list.
    template <class... Types>
    static void Register() {
        (RegisterSerializer(TypeOf<Types>()), ...);
    }

    static void RegisterSerializer(const TypeInfo& type);

    /// Of two registrations of one type, the first holds.
    static void RegisterSerializer(const TypeInfo& type, SerializeMethod serialize, DeserializeMethod deserialize);

    /// The type's place in the order of registration, or -1.
    static int KeyOf(const TypeInfo& type);
    static bool CanSerialize(const TypeInfo& type) { return KeyOf(type) >= 0; }

    /// Leaves the record's stream in the write buffer; nothing for an unregistered type.
    static void Serialize(const void* record, const TypeInfo& type);

    template <class T>
    static void Serialize(const T& record) {
        Serialize(&record, TypeOf<T>());
    }

    template <class T>
    static std::vector<std::uint8_t> SerializeReturn(const T& record) {
        return Instance().SerializeObject(record);
    }

    /// Reads into `record`, or into a new one. An empty stream or an unregistered type gives `record` back.
    static AnyRecord Deserialize(ByteView data, const TypeInfo& type, AnyRecord record);

    /// A new record with the same tagged fields.
    template <class T>
    std::shared_ptr<T> DeepClone(const T& record) {
        return DeserializeObject<T>(SerializeObject(record));
    }

    bool TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) override;
    bool TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) override;
    bool Save(const RecordType& type, const void* record, const std::string& fileName) override;
    bool Save(const RecordType& type, ByteView serializedData, const std::string& fileName);
    std::uint8_t VersionNumber() const override { return Version; }
    bool IsSerializable(const RecordType& type) const override { return CanSerialize(type.Info); }

private:
    std::vector<std::uint8_t> ToBytes(const RecordType& type, const void* record) override;
    AnyRecord FromBytes(const RecordType& type, ByteView bytes, AnyRecord defaultValue) override;
};

namespace ByteSerializerRegistration2 {

/// Registers the engine's value types.
void _RegisterAsSerializer();

} // namespace ByteSerializerRegistration2
} // namespace Zeph
