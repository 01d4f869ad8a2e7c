/*
 * Wraps a type description in an object that generators can question and subclasses can override.
 * Questions about one particular type compare addresses and give false when there is no
 * description, while the others go through Described, which throws then. Names and generic
 * arguments come from TypeExtension, and arguments are wrapped again through the cache in Get.
 */
#include "framework/utilities/codegenerator/TypeMetadata.h"

#include "framework/utilities/codegenerator/DescribedTypes.h"

namespace Zeph {
namespace {

/// Type descriptions live for the whole run, so the coroutine may keep one by pointer.
Sequence<const TypeMetadata*>::Pass Arguments(const TypeInfo* type) {
    if (!type) throw NullReferenceError();
    for (const TypeInfo* argument : TypeExtension::GetGenericArguments(*type)) {
        co_yield &TypeMetadata::Get(*argument);
    }
}

} // namespace

const TypeMetadata& TypeMetadata::Get(const TypeInfo& type) {
    static std::map<const TypeInfo*, TypeMetadata> Cache;
    // Keyed by the description's address, and an entry is built only on the first request. A
    // std::map never moves its entries, so references handed out earlier stay valid as it grows.
    return Cache.try_emplace(&type, &type).first->second;
}

const TypeInfo& TypeMetadata::Described() const {
    // An object made without a type can answer only the questions that do not come through here,
    // or those that a subclass overrides.
    if (!type) throw NullReferenceError();
    return *type;
}

std::string TypeMetadata::Name() const {
    return TypeExtension::NameSafe(Described());
}

std::string TypeMetadata::Namespace() const {
    return TypeExtension::GetNamespace(Described());
}

std::string TypeMetadata::FullName() const {
    return TypeExtension::FullNameSafe(Described());
}

bool TypeMetadata::IsBoolean() const {
    return type == &TypeOf<bool>();
}

bool TypeMetadata::IsByte() const {
    return type == &TypeOf<std::uint8_t>();
}

bool TypeMetadata::IsInt32() const {
    return type == &TypeOf<std::int32_t>();
}

bool TypeMetadata::IsUInt32() const {
    return type == &TypeOf<std::uint32_t>();
}

bool TypeMetadata::IsInt64() const {
    return type == &TypeOf<std::int64_t>();
}

bool TypeMetadata::IsUInt16() const {
    return type == &TypeOf<std::uint16_t>();
}

bool TypeMetadata::IsUInt64() const {
    return type == &TypeOf<std::uint64_t>();
}

bool TypeMetadata::IsString() const {
    return type == &TypeOf<std::string>();
}

bool TypeMetadata::IsSingle() const {
    return type == &TypeOf<float>();
}

bool TypeMetadata::IsPublic() const {
    return type != nullptr;
}

bool TypeMetadata::IsSealed() const {
    // The second test seals whatever IsPrimitive accepts even if its kind is Record, so
    // std::uint16_t is sealed whatever its kind.
    return Described().Kind != TypeKind::Record || IsPrimitive();
}

bool TypeMetadata::IsClass() const {
    // IsValueType is virtual and asks IsPrimitive and IsEnum, so overriding those changes this
    // answer as well. A subclass without a description must still override this method if it is
    // not a value type, because the interface test needs one.
    return !IsValueType() && !TypeExtension::IsInterface(Described());
}

bool TypeMetadata::IsValueType() const {
    return IsPrimitive() || IsEnum();
}

bool TypeMetadata::IsPrimitive() const {
    // Depends on the order of TypeKind: any kind placed at or before Double counts as primitive.
    // std::uint16_t is matched by identity instead, so its kind does not matter.
    return Described().Kind <= TypeKind::Double || IsUInt16();
}

bool TypeMetadata::IsEnum() const {
    return Described().Kind == TypeKind::Enum;
}

bool TypeMetadata::IsGenericType() const {
    return TypeExtension::IsGeneric(Described());
}

bool TypeMetadata::IsArray() const {
    return TypeExtension::IsArray(Described());
}

bool TypeMetadata::IsList() const {
    // Arrays have the kind List as well but no generic definition, so the second test leaves them
    // to IsArray.
    return TypeExtension::IsList(Described()) && IsGenericType();
}

bool TypeMetadata::IsHashset() const {
    return TypeExtension::IsHashSet(Described());
}

bool TypeMetadata::IsDictionary() const {
    return TypeExtension::IsDictionary(Described());
}

bool TypeMetadata::IsBufferedList() const {
    // Looks at the type's own template only. A VaryingList derives from BufferedList but answers
    // "VaryingList", so it gives false here.
    return TypeExtension::GetGenericDefinition(Described()) == "BufferedList";
}

bool TypeMetadata::IsVaryingVector3List() const {
    return type == &TypeOf<VaryingVector3List>();
}

bool TypeMetadata::IsVaryingVector2List() const {
    return type == &TypeOf<VaryingVector2List>();
}

bool TypeMetadata::IsVaryingIntList() const {
    return type == &TypeOf<VaryingIntList>();
}

bool TypeMetadata::IsVaryingUInt16List() const {
    return type == &TypeOf<VaryingUInt16List>();
}

const TypeMetadata& TypeMetadata::GetFirstGenericArgument() const {
    // An array has no generic arguments, so at(0) would throw for it and its element type is taken
    // directly. The result lives in the cache and outlasts this object.
    return Get(IsArray() ? Described().Element() : *TypeExtension::GetGenericArguments(Described()).at(0));
}

const TypeMetadata& TypeMetadata::GetSecondGenericArgument() const {
    // Needs a type with two arguments, such as a map, where this is the value type. Lists, sets
    // and arrays throw.
    return Get(*TypeExtension::GetGenericArguments(Described()).at(1));
}

Sequence<const TypeMetadata*> TypeMetadata::GetGenericArguments() const {
    // The sequence may outlive this description, which may be a temporary, but not the type it describes.
    return Sequence<const TypeMetadata*>([type = type] { return Arguments(type); });
}

} // namespace Zeph
