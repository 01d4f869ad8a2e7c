#pragma once

#include "engine/base/Fields.h"
#include "framework/storage/xjson/Attributes.h"
#include "framework/storage/xjson/Decimal.h"
#include "framework/storage/xjson/JsonWriter.h"

// Lets a field list name the decimal number, which the mapper knows and the other formats do not.

namespace Zeph::XJson {

/// Describes a number as a type that is written as a `Written`. The importers know how to read it.
template <class Number, class Written>
void DescribeNumber(TypeInfo& type, std::string_view name) {
    type.Name = name;
    type.Attributes.Items.emplace_back(ExporterFunc<const void*>(
        [](const void* number, JsonWriter& writer) { writer.Write(Written(*static_cast<const Number*>(number))); }));
}

} // namespace Zeph::XJson

namespace Engine {

template <>
struct TypeTraits<Zeph::XJson::Decimal> {
    using Decimal = Zeph::XJson::Decimal;
    static void Describe(TypeInfo& type) { Zeph::XJson::DescribeNumber<Decimal, Decimal>(type, "Decimal"); }
};

} // namespace Engine
