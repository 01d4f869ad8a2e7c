#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Referable;
struct TypeInfo;

/// Types name each other through these, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind {
    Bool,
    Char,
    SignedByte,
    Byte,
    Short,
    UnsignedShort,
    Int,
    UnsignedInt,
    Long,
    UnsignedLong,
    Float,
    Double,
    String,
    Enum,      ///< Element is its integer type, as which its memory may be read and written.
    Record,    ///< Anything with a field list, vectors and colours too.
    List,      ///< std::vector
    Optional,  ///< std::optional and std::shared_ptr: a list of at most one element.
    Set,       ///< std::set
    Map,       ///< std::map
    Reference, ///< Ref
    Asset,     ///< Asset, whose stored form is its path.
    Opaque,    ///< A type whose description gives it no kind: only a format that knows the type carries it.
};

/// The marker records put on a field or a type. Only those who know their types look at them.
struct AttributeList {
    std::vector<std::any> Items;

    template <class Attribute>
    const Attribute* Find() const {
        for (const std::any& item : Items) {
            if (const auto* attribute = std::any_cast<Attribute>(&item)) return attribute;
        }
        return nullptr;
    }
};

/// One entry of a field list. Its calls take the address of the record that lists it.
struct FieldInfo {
    std::string_view Name;
    TypeGetter Type = nullptr;
    std::function<void*(void* record)> Address;
    /// To be called after writing the field of a living object; may be empty.
    std::function<void(void* record)> Changed;
    /// Its number in the byte format; 0 when it has none.
    int Tag = 0;
    AttributeList Attributes;

    void* In(void* record) const { return Address(record); }
    const void* In(const void* record) const { return Address(const_cast<void*>(record)); }
};

/// A member function that data may call by name: a button's handler, a clip's event.
struct MethodInfo {
    std::string_view Name;
    /// The argument is read as a number or a text if the function takes one.
    std::function<void(void* record, std::string_view argument)> Call;
};

/// What is known about a type at run time. There is one for each type, so their addresses compare. See TypeOf.
struct TypeInfo {
    TypeKind Kind = TypeKind::Opaque;
    std::string_view Name;
    AttributeList Attributes;

    /// A new default value; null when the type has none.
    std::shared_ptr<void> (*Create)() = nullptr;
    /// Null for what cannot be copied.
    void (*Assign)(void* to, const void* from) = nullptr;

    // Records.
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    /// The types whose field lists this one inherits.
    std::vector<TypeGetter> Bases;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    // Enumerations: the names of the values from 0 up, where the type gives them.
    std::span<const std::string_view> ValueNames;

    // Containers. A set has keys only.
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;
    std::size_t (*Count)(const void* container) = nullptr;
    /// A set or a map can only be resized to 0, and a list of fixed length only to that length.
    void (*Resize)(void* container, std::size_t count) = nullptr;
    /// A list whose type sets its length, as std::array's.
    bool HasFixedLength = false;
    /// Lists and optionals.
    void* (*ElementAt)(void* container, std::size_t index) = nullptr;
    const void* At(const void* container, std::size_t index) const {
        return ElementAt(const_cast<void*>(container), index);
    }
    /// Sets and maps. Returns the map's value under that key, and null for a set.
    void* (*Insert)(void* container, const void* key) = nullptr;
    void (*ForEach)(const void* container, const std::function<void(const void* key, const void* value)>&) = nullptr;

    // References.
    Referable* (*Target)(const void* reference) = nullptr;
    /// False when the target is of another type, which leaves the reference null.
    bool (*SetTarget)(void* reference, Referable* target) = nullptr;

    // Assets.
    const std::string& (*Path)(const void* asset) = nullptr;
    /// Loads the asset; throws when there is none.
    void (*SetPath)(void* asset, std::string_view path) = nullptr;
};

} // namespace Engine
