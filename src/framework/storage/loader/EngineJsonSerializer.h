/*
 * Fits the engine's JSON functions to the serializer interface. The store reaches it through the
 * virtual methods with a type description, while the templates serve callers that know the type at
 * compile time and hold the text themselves.
 */
#pragma once

#include "engine/base/Json.h"
#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/storage/ISerializer.h"

namespace Zeph {

/// Stores records marked `IEngineJsonSerializable` in the engine's JSON form. It works on files and texts only:
/// the operations on bytes answer with nothing.
class EngineJsonSerializer final : public ISerializer, public BasicSingleton<EngineJsonSerializer> {
public:
    // StorageManager::GetSerializerFromVersion finds a serializer by this number, so it must
    // differ from those of the others.
    static constexpr std::uint8_t Version = 2;

    bool TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) override;
    bool TryLoad(const RecordType&, AnyRecord&, ByteView) override { return false; }
    bool Save(const RecordType& type, const void* record, const std::string& fileName) override;
    std::uint8_t VersionNumber() const override { return Version; }
    bool IsSerializable(const RecordType& type) const override { return type.IsEngineJsonSerializable; }

    using ISerializer::DeserializeObject;

    template <class T>
    std::shared_ptr<T> DeserializeObject(std::string_view text) {
        return std::make_shared<T>(FromJson<T>(text));
    }

    // The copy is made by way of JSON text, so it holds only what that text carries.
    template <class T>
    std::shared_ptr<T> DeepClone(const T& record) {
        return DeserializeObject<T>(ToJson(record));
    }

private:
    std::vector<std::uint8_t> ToBytes(const RecordType&, const void*) override { return {}; }
    AnyRecord FromBytes(const RecordType&, ByteView, AnyRecord) override { return nullptr; }
};

} // namespace Zeph
