#pragma once

#include "engine/base/Lasting.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

/// The description of T. A record gives its own through `static void Describe(Fields<T>&)` and `TypeName`; an
/// enumeration names its values through a function `EnumNames(T)` beside it that returns an array of string_view.
template <class T>
const TypeInfo& TypeOf();

// Scalars and the value types are described once, in Fields.cpp.
template <>
const TypeInfo& TypeOf<bool>();
template <>
const TypeInfo& TypeOf<char>();
template <>
const TypeInfo& TypeOf<std::int8_t>();
template <>
const TypeInfo& TypeOf<std::uint8_t>();
template <>
const TypeInfo& TypeOf<std::int16_t>();
template <>
const TypeInfo& TypeOf<std::uint16_t>();
template <>
const TypeInfo& TypeOf<std::int32_t>();
template <>
const TypeInfo& TypeOf<std::uint32_t>();
template <>
const TypeInfo& TypeOf<std::int64_t>();
template <>
const TypeInfo& TypeOf<std::uint64_t>();
template <>
const TypeInfo& TypeOf<float>();
template <>
const TypeInfo& TypeOf<double>();
template <>
const TypeInfo& TypeOf<std::string>();
template <>
const TypeInfo& TypeOf<Vector2>();
template <>
const TypeInfo& TypeOf<Vector3>();
template <>
const TypeInfo& TypeOf<Vector4>();
template <>
const TypeInfo& TypeOf<Quaternion>();
template <>
const TypeInfo& TypeOf<Matrix4>();
template <>
const TypeInfo& TypeOf<Color>();
template <>
const TypeInfo& TypeOf<Color32>();
template <>
const TypeInfo& TypeOf<Rect>();
template <>
const TypeInfo& TypeOf<Bounds>();
template <>
const TypeInfo& TypeOf<LayerMask>();

/// Adds all that a base type lists; upcast turns the address of the derived record into that of its base.
void InheritFrom(TypeInfo& type, TypeGetter base, void* (*upcast)(void*));

/// Reads a method's argument; throws when it is not a number.
float ParseArgument(std::string_view argument);

/// A type's one field list, which drives every format, template loading, copying and animation.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : type(type) {}

    template <class Value, class Owner>
    Fields& Add(std::string_view name, Value Owner::*member) {
        return Add(name, &TypeOf<Value>, [member](void* record) -> void* { return &(Cast(record).*member); });
    }

    /// Adds a field that no member pointer reaches.
    Fields& Add(std::string_view name, TypeGetter fieldType, std::function<void*(void*)> address) {
        type.Fields.push_back({name, fieldType, std::move(address)});
        return *this;
    }

    /// Gives the field just added its number in the byte format.
    Fields& Tag(int number) {
        type.Fields.back().Tag = number;
        return *this;
    }

    /// Puts an attribute on the field just added.
    Fields& With(std::any attribute) {
        type.Fields.back().Attributes.Items.push_back(std::move(attribute));
        return *this;
    }

    /// Names the function that must hear when an animation has written the field just added.
    template <class Owner>
    Fields& OnChange(void (Owner::*changed)()) {
        type.Fields.back().Changed = [changed](void* record) { (Cast(record).*changed)(); };
        return *this;
    }

    /// Puts an attribute on the type itself.
    void Mark(std::any attribute) { type.Attributes.Items.push_back(std::move(attribute)); }

    /// Lets data call a member function that takes nothing, a number or a text.
    template <class Owner, class... Parameter>
    void Method(std::string_view name, void (Owner::*method)(Parameter...)) {
        type.Methods.push_back({name, [method](void* record, [[maybe_unused]] std::string_view argument) {
                                    (Cast(record).*method)(Convert<std::remove_cvref_t<Parameter>>(argument)...);
                                }});
    }

    /// Takes over the fields, methods and attributes of a base class.
    template <class Base>
    void Inherit() {
        InheritFrom(type, &TypeOf<Base>, [](void* record) -> void* { return static_cast<Base*>(&Cast(record)); });
    }

private:
    static T& Cast(void* record) { return *static_cast<T*>(record); }

    template <class Parameter>
    static Parameter Convert(std::string_view argument) {
        if constexpr (std::is_arithmetic_v<Parameter>) {
            return static_cast<Parameter>(ParseArgument(argument));
        } else {
            return Parameter(argument);
        }
    }

    TypeInfo& type;
};

/// Fills in the description of T. The primary form serves enumerations and records.
template <class T>
struct TypeTraits {
    static void Describe(TypeInfo& type) {
        if constexpr (std::is_enum_v<T>) {
            type.Kind = TypeKind::Enum;
            type.Element = &TypeOf<std::underlying_type_t<T>>;
            if constexpr (requires { EnumNames(T{}); }) {
                static const auto names = EnumNames(T{});
                type.ValueNames = names;
            }
        } else {
            static_assert(
                requires { T::TypeName; } || requires { &T::Describe; }, "This type has no description.");
            type.Kind = TypeKind::Record;
            if constexpr (requires { T::TypeName; }) type.Name = T::TypeName;
            if constexpr (requires { &T::Describe; }) ListFields(type, &T::Describe);
        }
    }

private:
    /// A class without a field list of its own has that of its base.
    template <class Owner>
    static void ListFields(TypeInfo& type, void (*describe)(Fields<Owner>&)) {
        Fields<T> fields(type);
        if constexpr (std::is_same_v<Owner, T>) {
            describe(fields);
        } else {
            fields.template Inherit<Owner>();
        }
    }
};

template <class T>
struct TypeTraits<std::vector<T>> {
    using List = std::vector<T>;
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::List;
        type.Element = &TypeOf<T>;
        type.Count = [](const void* list) { return static_cast<const List*>(list)->size(); };
        type.Resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); };
        type.ElementAt = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    }
};

template <class Holder, class T>
struct OptionalTraits {
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Optional;
        type.Element = &TypeOf<T>;
        type.Count = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
        type.ElementAt = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); };
        type.Resize = [](void* address, std::size_t count) {
            Holder& holder = *static_cast<Holder*>(address);
            if (count == 0) return holder.reset();
            if (holder) return;
            if constexpr (requires { holder.emplace(); }) {
                holder.emplace();
            } else {
                holder = std::make_shared<T>();
            }
        };
    }
};

template <class T>
struct TypeTraits<std::optional<T>> : OptionalTraits<std::optional<T>, T> {};
template <class T>
struct TypeTraits<std::shared_ptr<T>> : OptionalTraits<std::shared_ptr<T>, T> {};

template <class Container>
struct KeyedTraits {
    using Key = typename Container::key_type;
    static constexpr bool IsMap = requires { typename Container::mapped_type; };

    static void Describe(TypeInfo& type) {
        type.Kind = IsMap ? TypeKind::Map : TypeKind::Set;
        type.Key = &TypeOf<Key>;
        if constexpr (IsMap) type.Element = &TypeOf<typename Container::mapped_type>;
        type.Count = [](const void* container) { return static_cast<const Container*>(container)->size(); };
        type.Resize = [](void* container, std::size_t) { static_cast<Container*>(container)->clear(); };
        type.Insert = &Insert;
        type.ForEach = &ForEach;
    }

    static void* Insert(void* container, const void* key) {
        if constexpr (IsMap) {
            return &(*static_cast<Container*>(container))[*static_cast<const Key*>(key)];
        } else {
            static_cast<Container*>(container)->insert(*static_cast<const Key*>(key));
            return nullptr;
        }
    }

    static void ForEach(const void* container, const std::function<void(const void*, const void*)>& visit) {
        for (const auto& entry : *static_cast<const Container*>(container)) {
            if constexpr (IsMap) {
                visit(&entry.first, &entry.second);
            } else {
                visit(&entry, nullptr);
            }
        }
    }
};

template <class Key, class Order>
struct TypeTraits<std::set<Key, Order>> : KeyedTraits<std::set<Key, Order>> {};
template <class Key, class T, class Order>
struct TypeTraits<std::map<Key, T, Order>> : KeyedTraits<std::map<Key, T, Order>> {};

template <class T>
struct TypeTraits<Ref<T>> {
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Reference;
        if constexpr (requires { T::TypeName; }) type.Name = T::TypeName;
        type.Target = [](const void* ref) -> Referable* { return static_cast<const Ref<T>*>(ref)->Get(); };
        type.SetTarget = [](void* ref, Referable* target) {
            T* const typed = dynamic_cast<T*>(target);
            *static_cast<Ref<T>*>(ref) = typed;
            return typed || !target;
        };
    }
};

template <class T>
const TypeInfo& TypeOf() {
    struct Described : TypeInfo {
        Described() {
            if constexpr (std::is_default_constructible_v<T>) {
                Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
            if constexpr (std::is_copy_assignable_v<T>) {
                Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
            }
            TypeTraits<T>::Describe(*this);
        }
    };
    return Enduring<Described>();
}

} // namespace Engine
