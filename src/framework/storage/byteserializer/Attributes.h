#pragma once

#include "framework/runtime/behaviours/StrippableAttribute.h"

#include <any>
#include <vector>

// Markers for the editor's code generator. The serializer takes its field numbers from each type's field list.
namespace Zeph {

/// Marks a type that has a byte form.
struct BSContract : StrippableAttribute {};

/// Gives a member its field number.
struct BSMember : StrippableAttribute {
    explicit BSMember(int tag, std::any defaultValue = {}) : Tag(tag), DefaultValue(std::move(defaultValue)) {}

    bool HasDefaultValue() const { return DefaultValue.has_value(); }

    int Tag;
    bool SkipNullOrDefault = false;
    std::any DefaultValue;
};

struct BSInherit : StrippableAttribute {};

struct BSAlwaysCreateInstance : StrippableAttribute {
    explicit BSAlwaysCreateInstance(bool inherit = false) : Inherit(inherit) {}

    bool Inherit;
};

/// Field numbers that must not be used again.
struct BSObsolete : StrippableAttribute {
    explicit BSObsolete(std::vector<int> id) : IDs(std::move(id)) {}

    std::vector<int> IDs;
};

struct BSSerializeDefaults : StrippableAttribute {};

} // namespace Zeph
