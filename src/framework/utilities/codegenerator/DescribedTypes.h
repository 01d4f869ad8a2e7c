/*
 * Describes fixed-size arrays and two list templates to the engine, so that generators can ask
 * about them as about its own containers. Each specialisation fills in a TypeInfo and marks it
 * with an attribute. TypeExtension reads that mark to tell an array from a list, or to learn a
 * template's name and argument.
 */
#pragma once

#include "engine/base/Fields.h"
#include "framework/runtime/collections/VaryingList.h"
#include "framework/utilities/codegenerator/TypeExtension.h"

#include <array>

// Descriptions of the types that generators ask about and no stored format holds.

template <class T, std::size_t Size>
struct Engine::TypeTraits<std::array<T, Size>> {
    using Array = std::array<T, Size>;

    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::List;
        type.HasFixedLength = true;
        type.Element = &TypeOf<T>;
        type.Count = [](const void*) { return Size; };
        type.ElementAt = [](void* array, std::size_t index) -> void* { return &static_cast<Array*>(array)->at(index); };
        // Asking for the present length is accepted: with a Size of 3, a count of 3 passes and 2
        // throws.
        type.Resize = [](void*, std::size_t count) {
            if (count != Size) throw std::length_error("An array cannot change its length.");
        };
        Fields<Array>(type).Mark(Zeph::ArrayAttribute{});
    }
};

template <class T>
struct Engine::TypeTraits<Zeph::BufferedList<T>> {
    using List = Zeph::BufferedList<T>;

    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Record;
        Fields<List> fields(type);
        fields.Add("Buffer", &List::Buffer).Add("Length", &List::Length);
        fields.Mark(Zeph::GenericAttribute{"BufferedList", {&TypeOf<T>}});
    }
};

template <class T>
struct Engine::TypeTraits<Zeph::VaryingList<T>> {
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Record;
        Fields<Zeph::VaryingList<T>> fields(type);
        fields.template Inherit<Zeph::BufferedList<T>>();
        // Must follow Inherit, which brings in the base's own mark: TypeExtension takes the last
        // GenericAttribute as the type's own.
        fields.Mark(Zeph::GenericAttribute{"VaryingList", {&TypeOf<T>}});
    }
};
