#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"
#include "framework/storage/xjson/Attributes.h"

#include <map>
#include <set>

namespace Zeph::XJson {

/// The kinds of value that the writer has a form of its own for.
enum class ValueToken : std::uint8_t {
    Other = 0,
    String = 11,
    Double,
    Int32,
    Boolean,
    Int64,
    Single = 21,
    Byte,
    Char,
    Quaternion,
    Vector4,
    Vector3,
    Vector2,
    Rect = 29,
    Color,
};

ValueToken GetTokenFromType(const TypeInfo& type);

/// One member as the mapper sees it.
struct PropertyMetadata {
    std::string ToString() const;

    const FieldInfo* Info = nullptr;
    JsonMember Member;
};

/// The members of a record type that take part in its JSON form.
struct ObjectMetadata {
    /// Worked out once for each type.
    static const ObjectMetadata& Of(const TypeInfo& type);

    static bool IsSerializeable(const FieldInfo& member, bool canSerializeStatics, bool isStatic, bool isPrivate);

    /// The member that a key of the text stands for, after renames and deletes; null when it is to be skipped.
    const PropertyMetadata* Find(std::string_view key) const;

    /// In writing order: public, static and then other members, each group as declared.
    std::vector<PropertyMetadata> Properties;
    std::map<std::string, std::string, std::less<>> Renames;
    std::set<std::string, std::less<>> Deletes;
};

} // namespace Zeph::XJson
