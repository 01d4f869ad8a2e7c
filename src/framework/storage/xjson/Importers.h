#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"
#include "framework/storage/xjson/JsonReader.h"

namespace Zeph::XJson {

template <class TJson, class TValue>
using ImporterFunc = std::function<TValue(const TJson&)>;

/// Converts one kind of JSON scalar to one type. On a type, as an attribute, it is that type's own conversion.
struct Importer {
    template <class TJson, class TValue>
    static Importer Of(ImporterFunc<TJson, TValue> convert) {
        const auto import = [convert](const JsonScalar& json, void* value) {
            *static_cast<TValue*>(value) = convert(std::get<TJson>(json));
        };
        return {JsonScalar(TJson()).index(), &TypeOf<TValue>, import};
    }

    std::size_t JsonKind = 0;
    TypeGetter Target = nullptr;
    std::function<void(const JsonScalar& json, void* value)> Import;
};

/// The conversions that let a scalar of the text fill a member of another type.
namespace Importers {

/// Adds or replaces a custom importer. Custom importers win over the built-in ones.
void Register(Importer importer);
void ClearCustom();

/// Stores the scalar in a value of that type, or throws `JsonException` when nothing converts it.
void Assign(const JsonScalar& json, const TypeInfo& type, void* value);

} // namespace Importers

/// The custom importers that are there from the start, for texts that hold numbers and flags as strings.
namespace JsonExtend {

void AddExtends();
float double2float(double number);

} // namespace JsonExtend
} // namespace Zeph::XJson
