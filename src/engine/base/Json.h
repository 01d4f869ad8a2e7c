#pragma once

#include "engine/base/Fields.h"

/// The engine's JSON form: a record is an object of its fields, in the order of its field list.
///
/// For those who write it by hand, the reader also takes a colour as "#rrggbb" or "#rrggbbaa" and an enumeration by
/// name; reading strictly, also a record as an array of its first fields ([1, 2] for a vector) or as its first alone.
namespace Engine {

class JsonValue;

/// An attribute of a record type: how to read it when it is not written as an object.
struct JsonShorthand {
    void (*Read)(const JsonValue& json, void* record);
};

struct JsonReadOptions {
    /// Our own sources are read strictly: a key that is no field is an error. Stored records skip such keys.
    bool Strict = false;
    /// Sees each value first, and returns true when it has read it itself.
    std::function<bool(const JsonValue& json, const TypeInfo& type, void* value)> Intercept;
};

/// Fields that the JSON leaves out keep their values. Throws DataError, which names the field.
void ReadJson(const JsonValue& json, const TypeInfo& type, void* value, const JsonReadOptions& options = {});
/// As above, from the text of one JSON object.
void ReadJson(std::string_view text, const TypeInfo& type, void* value, const JsonReadOptions& options = {});

std::string WriteJson(const TypeInfo& type, const void* value, bool pretty = false);

template <class T>
T FromJson(std::string_view text, const JsonReadOptions& options = {}) {
    T value{};
    ReadJson(text, TypeOf<T>(), &value, options);
    return value;
}

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    return WriteJson(TypeOf<T>(), &value, pretty);
}

} // namespace Engine
