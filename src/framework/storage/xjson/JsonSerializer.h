/*
 * Plugs JSON into the serializer interface as a singleton: the public methods load and save, while
 * the private overrides convert between a record and its bytes.
 */
#pragma once

#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/storage/ISerializer.h"

namespace Zeph {

/// Stores a record of any type as the JSON mapper's compact text.
class JsonSerializer final : public ISerializer, public BasicSingleton<JsonSerializer> {
public:
    static constexpr std::uint8_t Version = 1;

    bool TryLoad(const RecordType& type, AnyRecord& result, const std::string& fileName) override;
    bool TryLoad(const RecordType& type, AnyRecord& result, ByteView bytes) override;
    bool Save(const RecordType& type, const void* record, const std::string& fileName) override;
    std::uint8_t VersionNumber() const override { return Version; }
    // Accepts each type unseen; one that cannot be converted shows up only when it is saved or
    // loaded.
    bool IsSerializable(const RecordType&) const override { return true; }

private:
    std::vector<std::uint8_t> ToBytes(const RecordType& type, const void* record) override;
    AnyRecord FromBytes(const RecordType& type, ByteView bytes, AnyRecord defaultValue) override;
};

} // namespace Zeph
