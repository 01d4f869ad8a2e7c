/*
 * Works out which fields of a type take part in its JSON form, in what order and under which keys.
 * ObjectMetadata::Of has Describe filter, classify and sort the fields on the first request for a
 * type, and answers later ones from a shared cache. Find then uses the finished record to match a
 * key of the text to a field.
 */
#include "framework/storage/xjson/ObjectMetadata.h"

#include "engine/base/Fields.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <mutex>

namespace Zeph::XJson {
namespace {

// Types are told apart by the address of their TypeInfo. Map entries do not move when others are
// added, so a reference from Of stays good after the lock is released.
struct Cache {
    std::mutex Lock;
    std::map<const TypeInfo*, ObjectMetadata> ByType;
};

JsonMember MemberOf(const FieldInfo& field) {
    const JsonMember* described = field.Attributes.Find<JsonMember>();
    return described ? *described : JsonMember();
}

// Sort key of a member: false sorts before true, so a private property {false, 2} still precedes a
// public field {true, 0}. Static is tested first, so a private static member gets 1, not 2.
std::pair<bool, int> WritingGroup(const PropertyMetadata& property) {
    const JsonMember member = MemberOf(*property.Info);
    if (member.IsStatic) return {property.IsField, 1};
    return {property.IsField, member.IsPrivate ? 2 : 0};
}

ObjectMetadata Describe(const TypeInfo& type) {
    ObjectMetadata metadata;
    metadata.AlwaysSerializeStatics = type.Attributes.Find<JsonSerializeStatics>();
    for (const FieldInfo& field : type.Fields) {
        const JsonMember member = MemberOf(field);
        if (ObjectMetadata::IsSerializeable(field, metadata.AlwaysSerializeStatics, member.IsStatic,
                                            member.IsPrivate)) {
            // Constants are listed here as well, though Find gives null for them.
            metadata.Properties.push_back({&field, !member.IsProperty, member.IsLiteral, field.Type,
                                           GetTokenFromType(field.Type()), member.IsReadOnly});
        }
    }
    // The sort has to be stable to keep the declared order within a group.
    std::ranges::stable_sort(metadata.Properties, {}, WritingGroup);

    for (const std::any& attribute : type.Attributes.Items) {
        // Of two renames with the same From, the later one wins.
        if (const auto* rename = std::any_cast<JsonRename>(&attribute)) metadata.Renames[rename->From] = rename->To;
        if (const auto* removal = std::any_cast<JsonDelete>(&attribute)) metadata.Deletes.insert(removal->Name);
    }
    return metadata;
}

} // namespace

std::span<const SerializedType> SerializedTypes() {
    // Holding getters rather than the types themselves lets the table be constexpr; being static,
    // it outlives the span.
    static constexpr SerializedType Types[] = {
        {&TypeOf<std::string>, TOKEN_STRING},
        {&TypeOf<double>, TOKEN_DOUBLE},
        {&TypeOf<float>, TOKEN_SINGLE},
        {&TypeOf<std::uint8_t>, TOKEN_BYTE},
        {&TypeOf<char>, TOKEN_CHAR},
        {&TypeOf<std::int32_t>, TOKEN_INT32},
        {&TypeOf<bool>, TOKEN_BOOLEAN},
        {&TypeOf<std::int64_t>, TOKEN_INT64},
        {&TypeOf<Quaternion>, TOKEN_QUATERNION},
        {&TypeOf<Vector4>, TOKEN_VECTOR4},
        {&TypeOf<Vector3>, TOKEN_VECTOR3},
        {&TypeOf<Vector2>, TOKEN_VECTOR2},
        {&TypeOf<Rect>, TOKEN_RECT},
        {&TypeOf<Color>, TOKEN_COLOR},
    };
    return Types;
}

ValueToken GetTokenFromType(const TypeInfo& type) {
    for (const auto& [getType, token] : SerializedTypes()) {
        if (&getType() == &type) return token;
    }
    return TOKEN_NONE;
}

std::string PropertyMetadata::ToString() const {
    return Format("Info: {0} IsField: {1} IsLiteral: {2} Type: {3} Token: {4}", Info->Name, IsField, IsLiteral,
                  Type().Name, static_cast<int>(Token));
}

const ObjectMetadata& ObjectMetadata::Of(const TypeInfo& type) {
    Cache& cache = Lasting<Cache>();
    // The lock covers Describe too, so no other thread sees a half-filled entry. Describe must not
    // call Of, since the mutex is not recursive.
    const std::lock_guard guard(cache.Lock);
    const auto [entry, isNew] = cache.ByType.try_emplace(&type);
    if (isNew) entry->second = Describe(type);
    return entry->second;
}

// JsonSerialize outranks JsonIgnore, and both outrank the defaults. For a static member only
// canSerializeStatics counts, even if it is private.
bool ObjectMetadata::IsSerializeable(const FieldInfo& member, bool canSerializeStatics, bool isStatic, bool isPrivate) {
    if (member.Attributes.Find<JsonSerialize>()) return true;
    if (member.Attributes.Find<JsonIgnore>()) return false;
    return isStatic ? canSerializeStatics : !isPrivate;
}

const PropertyMetadata* ObjectMetadata::Find(std::string_view key) const {
    // Renames are applied once and not chained: with a to b and b to c, the key a looks for b.
    // Deletes are then checked against the new name.
    if (const auto rename = Renames.find(key); rename != Renames.end()) key = rename->second;
    if (Deletes.contains(key)) return nullptr;
    for (const PropertyMetadata& property : Properties) {
        if (property.Info->Name != key) continue;
        return property.IsLiteral ? nullptr : &property;
    }
    return nullptr;
}

} // namespace Zeph::XJson
