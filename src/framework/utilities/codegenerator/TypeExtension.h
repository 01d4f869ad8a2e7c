#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"

#include <typeinfo>

namespace Zeph {

/// Marks a record as an instance of a template. The engine's containers need no mark.
struct GenericAttribute {
    /// The template's name.
    std::string_view Definition;
    std::vector<TypeGetter> Arguments;
};

/// Marks a list whose length is fixed.
struct ArrayAttribute {};

/// Questions about the engine's type descriptions. In a type's name, dots follow namespaces and a plus an outer type.
/// What a type does not have is answered with null.
namespace TypeExtension {

/// "List", "HashSet", "Dictionary", "Nullable" or the name in a GenericAttribute; empty for all other types.
std::string_view GetGenericDefinition(const TypeInfo& type);
std::vector<const TypeInfo*> GetGenericArguments(const TypeInfo& type);
bool IsGeneric(const TypeInfo& type);

bool IsArray(const TypeInfo& type);

/// A record that holds nothing and cannot be made.
bool IsInterface(const TypeInfo& type);

/// Whether the type is the base itself or inherits from it.
bool IsAssignableTo(const TypeInfo& type, const TypeInfo& base);

/// Arrays count as lists, but have no generic argument: asking for it throws std::out_of_range.
bool IsList(const TypeInfo& type);
const TypeInfo* GetListElementType(const TypeInfo& type);

bool IsHashSet(const TypeInfo& type);
const TypeInfo* GetHashSetElementType(const TypeInfo& type);

bool IsDictionary(const TypeInfo& type);
const TypeInfo* GetDictionaryKeyElementType(const TypeInfo& type);
const TypeInfo* GetDictionaryValueElementType(const TypeInfo& type);

/// Whether the type or one of its bases is an instance of the template of this name.
bool IsSubclassOfRawGeneric(const TypeInfo* toCheck, std::string_view generic);

std::string GetNamespace(const TypeInfo& type);

/// "Dictionary<String, List<Zeph.Outer.Inner>>"
std::string GetFullName(const TypeInfo& type);
std::string FullNameSafe(const TypeInfo& type);

/// The same without namespaces, except in the names of nested types.
std::string GetName(const TypeInfo& type);
std::string NameSafe(const TypeInfo& type);

bool HasCustomAttribute(const TypeInfo& member, const std::type_info& customAttributeType, bool inherit = true);
bool HasCustomAttribute(const FieldInfo& member, const std::type_info& customAttributeType);

} // namespace TypeExtension
} // namespace Zeph
