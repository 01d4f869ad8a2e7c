#pragma once

#include "framework/storage/ByteView.h"
#include "framework/storage/RecordType.h"
#include "framework/storage/byteserializer/WireFormat.h"

namespace Zeph::BSExtension {

/// How the byte format carries a flag, a number or a text inside a stream. Records, lists and optionals travel as
/// what they hold; every other value needs one of these, and a field whose type has none is refused at registration.
struct ScalarForm {
    WireType Wire;
    void (*Write)(const void* value);
    void (*Read)(ByteView data, void* value);
    /// Whether a field holding the value is left out of the stream.
    bool (*IsDefault)(const void* value);
};

/// The form of the type's values; null when the type is no scalar or the format has no form for it. An enumeration
/// travels as its integer type.
const ScalarForm* ScalarFormOf(const TypeInfo& type);

} // namespace Zeph::BSExtension
