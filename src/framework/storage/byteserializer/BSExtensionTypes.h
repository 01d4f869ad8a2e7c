#pragma once

#include "framework/storage/byteserializer/BSExtension.h"
#include "framework/storage/byteserializer/BSInclude.h"
#include "framework/storage/byteserializer/ScalarForm.h"
#include "framework/storage/byteserializer/WireFormat.h"

#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// What the writer, the reader and the checks at registration know of record types: their include tags, the numbering
// of each level, and the names that messages give them.
namespace Zeph::BSExtension {

/// How deep records may be held one inside another, for the writer and the reader alike. A record held in a field or
/// a list is one level, whatever include blocks it carries. Only a type that contains itself can come near this; it
/// keeps hostile data off the end of the stack.
constexpr int DeepestNesting = 128;

/// Refuses a record, or bytes, that nest deeper than that.
[[noreturn]] void RefuseNesting();

/// For a value that registration would have refused.
[[noreturn]] void RejectType(const TypeInfo& type);

template <class Match>
const BSInclude* FindInclude(const TypeInfo& type, Match matches) {
    for (const std::any& attribute : type.Attributes.Items) {
        const auto* include = std::any_cast<BSInclude>(&attribute);
        if (include && matches(*include)) return include;
    }
    return nullptr;
}

/// The tags under which the type carries the included types that derive from it, in the order of its attributes.
std::vector<const BSInclude*> IncludesIn(const TypeInfo& type);

/// The include of the type itself under that tag.
inline const BSInclude* IncludeUnder(const TypeInfo& type, int tag) {
    return FindInclude(type,
                       [&](const BSInclude& include) { return include.Tag == tag && &include.BaseType() == &type; });
}

/// The tag that puts the type inside its base's stream, if it has one.
inline const BSInclude* IncludeOf(const TypeInfo& type) {
    return FindInclude(type, [&](const BSInclude& include) { return &include.Type() == &type; });
}

/// An included type leaves the fields that it inherits to its base.
inline std::span<const FieldInfo> OwnFields(const TypeInfo& type) {
    const BSInclude* asIncluded = IncludeOf(type);
    return std::span(type.Fields).subspan(asIncluded ? asIncluded->BaseType().Fields.size() : 0);
}

/// The first base of an included type's line, which no tag includes, and the record's address as one.
std::pair<const TypeInfo*, void*> RootOf(const TypeInfo& type, void* record);

/// Whether `type` is `base` or one of the types that include tags lead to from it.
bool IsAtOrBelow(const TypeInfo& type, const TypeInfo& base);

/// The address as a `type` of a record given by that of its root part; null when it is no `type`.
void* FromRoot(const TypeInfo& type, void* root);

/// Whether the type has a stored name that it did not take from a base.
bool HasOwnName(const TypeInfo& type);

std::string NameOf(const std::type_info& type);

/// A derived type without a name of its own has its base's, but include tags know its own; one that no tag names is
/// told by what it derives from. Containers, and enumerations without a name, are spelt from what they hold.
std::string NameOf(const TypeInfo& type);

/// `None` for a type that the format has no form for.
inline WireType WireTypeOf(const TypeInfo& type) {
    switch (type.Kind) {
    case TypeKind::Optional: return WireTypeOf(type.Element());
    case TypeKind::Record:
    case TypeKind::List: return WireType::Length;
    default: {
        const ScalarForm* form = ScalarFormOf(type);
        return form ? form->Wire : WireType::None;
    }
    }
}

/// What goes under a field number in the type's own numbering: a field, an included type's block, or nothing.
struct Member {
    const FieldInfo* Field = nullptr;
    const BSInclude* Include = nullptr;

    explicit operator bool() const { return Field || Include; }
    WireType Wire() const { return Field ? WireTypeOf(Field->Type()) : WireType::Length; }
    std::string Describe() const {
        return Field ? "its field " + std::string(Field->Name) : "its block of " + NameOf(Include->Type());
    }
};

Member MemberUnder(const TypeInfo& type, int tag);

/// The engine's value types, whose fields are their components.
bool IsValueType(const TypeInfo& type);

/// The components that the writer left out are 0, which a new quaternion or matrix is not.
void ZeroComponents(const TypeInfo& type, void* value);

/// Whether something absent of the type can hold its place in a list: the null text, or an empty block, which reads
/// back as a new record. A value type's block is always its value.
inline bool CanStandInForNothing(const TypeInfo& type) {
    return type.Kind == TypeKind::String || (type.Kind == TypeKind::Record && !IsValueType(type));
}

} // namespace Zeph::BSExtension
