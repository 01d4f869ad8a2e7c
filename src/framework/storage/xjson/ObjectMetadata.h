#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"
#include "framework/storage/xjson/Attributes.h"

#include <map>
#include <set>

namespace Zeph::XJson {

/// The pieces of a document, and the kinds of value.
enum ValueToken : std::uint8_t {
    TOKEN_NONE,
    TOKEN_OBJECT_START,
    TOKEN_OBJECT_END,
    TOKEN_ARRAY_START,
    TOKEN_ARRAY_END,
    TOKEN_VALUE_WRITE,
    TOKEN_PROPERTY_NAME_WRITE,
    TOKEN_ITERATE_LIST,
    TOKEN_ITERATE_ARRAY,
    TOKEN_ITERATE_DICTIONARY,
    TOKEN_ITERATE_HASHET,
    TOKEN_STRING,
    TOKEN_DOUBLE,
    TOKEN_INT32,
    TOKEN_BOOLEAN,
    TOKEN_INT64,
    TOKEN_ARRAY,
    TOKEN_ILIST,
    TOKEN_IDICTIONARY,
    TOKEN_HASHSET,
    TOKEN_ENUM,
    TOKEN_SINGLE,
    TOKEN_BYTE,
    TOKEN_CHAR,
    TOKEN_QUATERNION,
    TOKEN_VECTOR4,
    TOKEN_VECTOR3,
    TOKEN_VECTOR2,
    TOKEN_OBJECT,
    TOKEN_RECT,
    TOKEN_COLOR,
};

/// A type that the writer has a form of its own for.
struct SerializedType {
    TypeGetter Type;
    ValueToken Token;
};

std::span<const SerializedType> SerializedTypes();

/// `TOKEN_NONE` for all but the serialized types.
ValueToken GetTokenFromType(const TypeInfo& type);

/// One member as the mapper sees it.
struct PropertyMetadata {
    std::string ToString() const;

    const FieldInfo* Info = nullptr;
    bool IsField = true;
    bool IsLiteral = false;
    TypeGetter Type = nullptr;
    ValueToken Token = TOKEN_NONE;
    bool IsReadOnly = false;
};

/// The members of a record type that take part in its JSON form.
struct ObjectMetadata {
    /// Worked out once for each type.
    static const ObjectMetadata& Of(const TypeInfo& type);

    static bool IsSerializeable(const FieldInfo& member, bool canSerializeStatics, bool isStatic, bool isPrivate);

    /// The member that a key of the text stands for, after renames and deletes; null when it is to be skipped, as
    /// the value of a constant is.
    const PropertyMetadata* Find(std::string_view key) const;

    bool AlwaysSerializeStatics = false;
    /// Properties before fields; of each, the public, the static and then the others, as declared.
    std::vector<PropertyMetadata> Properties;
    std::map<std::string, std::string, std::less<>> Renames;
    std::set<std::string, std::less<>> Deletes;
};

/// The members of the type that take part, in writing order.
inline const std::vector<PropertyMetadata>& AddTypeProperties(const TypeInfo& type) {
    return ObjectMetadata::Of(type).Properties;
}

} // namespace Zeph::XJson
