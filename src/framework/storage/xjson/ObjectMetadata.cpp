#include "framework/storage/xjson/ObjectMetadata.h"

#include "engine/base/Fields.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <mutex>

namespace Zeph::XJson {
namespace {

struct Cache {
    std::mutex Lock;
    std::map<const TypeInfo*, ObjectMetadata> ByType;
};

int WritingGroup(const PropertyMetadata& property) {
    if (property.Member.IsStatic) return 1;
    return property.Member.IsPrivate ? 2 : 0;
}

ObjectMetadata Describe(const TypeInfo& type) {
    ObjectMetadata metadata;
    const bool withStatics = type.Attributes.Find<JsonSerializeStatics>();
    for (const FieldInfo& field : type.Fields) {
        const JsonMember* described = field.Attributes.Find<JsonMember>();
        const JsonMember member = described ? *described : JsonMember();
        if (ObjectMetadata::IsSerializeable(field, withStatics, member.IsStatic, member.IsPrivate)) {
            metadata.Properties.push_back({&field, member});
        }
    }
    std::ranges::stable_sort(metadata.Properties, {}, WritingGroup);

    for (const std::any& attribute : type.Attributes.Items) {
        if (const auto* rename = std::any_cast<JsonRename>(&attribute)) metadata.Renames[rename->From] = rename->To;
        if (const auto* removal = std::any_cast<JsonDelete>(&attribute)) metadata.Deletes.insert(removal->Name);
    }
    return metadata;
}

} // namespace

ValueToken GetTokenFromType(const TypeInfo& type) {
    static constexpr std::pair<TypeGetter, ValueToken> SerializedTypes[] = {
        {&TypeOf<std::string>, ValueToken::String},
        {&TypeOf<double>, ValueToken::Double},
        {&TypeOf<float>, ValueToken::Single},
        {&TypeOf<std::uint8_t>, ValueToken::Byte},
        {&TypeOf<char>, ValueToken::Char},
        {&TypeOf<std::int32_t>, ValueToken::Int32},
        {&TypeOf<bool>, ValueToken::Boolean},
        {&TypeOf<std::int64_t>, ValueToken::Int64},
        {&TypeOf<Quaternion>, ValueToken::Quaternion},
        {&TypeOf<Vector4>, ValueToken::Vector4},
        {&TypeOf<Vector3>, ValueToken::Vector3},
        {&TypeOf<Vector2>, ValueToken::Vector2},
        {&TypeOf<Rect>, ValueToken::Rect},
        {&TypeOf<Color>, ValueToken::Color},
    };
    for (const auto& [getType, token] : SerializedTypes) {
        if (&getType() == &type) return token;
    }
    return ValueToken::Other;
}

std::string PropertyMetadata::ToString() const {
    return Format("Info: {0} IsField: {1} IsLiteral: {2} Type: {3} Token: {4}", Info->Name, !Member.IsProperty,
                  Member.IsLiteral, Info->Type().Name, GetTokenFromType(Info->Type()));
}

const ObjectMetadata& ObjectMetadata::Of(const TypeInfo& type) {
    Cache& cache = Lasting<Cache>();
    const std::lock_guard guard(cache.Lock);
    const auto [entry, isNew] = cache.ByType.try_emplace(&type);
    if (isNew) entry->second = Describe(type);
    return entry->second;
}

bool ObjectMetadata::IsSerializeable(const FieldInfo& member, bool canSerializeStatics, bool isStatic, bool isPrivate) {
    if (member.Attributes.Find<JsonSerialize>()) return true;
    if (member.Attributes.Find<JsonIgnore>()) return false;
    return isStatic ? canSerializeStatics : !isPrivate;
}

const PropertyMetadata* ObjectMetadata::Find(std::string_view key) const {
    if (const auto rename = Renames.find(key); rename != Renames.end()) key = rename->second;
    if (Deletes.contains(key)) return nullptr;
    for (const PropertyMetadata& property : Properties) {
        if (property.Info->Name != key) continue;
        return property.Member.IsLiteral || property.Member.IsReadOnly ? nullptr : &property;
    }
    return nullptr;
}

} // namespace Zeph::XJson
