#pragma once

#include "framework/storage/RecordType.h"
#include "framework/storage/xjson/Attributes.h"
#include "framework/storage/xjson/Importers.h"
#include "framework/storage/xjson/JsonData.h"
#include "framework/storage/xjson/JsonWriter.h"

/// Turns records into JSON text and back by their field lists. An empty `std::optional` or `std::shared_ptr` is null.
namespace Zeph::XJson::JsonMapper {

using WrapperFactory = std::function<std::unique_ptr<IJsonWrapper>()>;

/// Values that lie deeper than this below the top are written as null.
inline constexpr int max_nesting_depth = 10;

// What the mapper always does, for tools that ask.
inline constexpr bool IgnoreConstantFields = true;
inline constexpr bool LimitDecimalPlaces = true;

std::string ToJson(const TypeInfo& type, const void* value, bool escapeStrings = false);
std::string ToJsonPretty(const TypeInfo& type, const void* value, bool escapeStrings = false);
void ToJson(const TypeInfo& type, const void* value, JsonWriter& writer);

template <class T>
std::string ToJson(const T& value, bool escapeStrings = false) {
    return ToJson(TypeOf<T>(), static_cast<const void*>(&value), escapeStrings);
}

template <class T>
std::string ToJsonPretty(const T& value, bool escapeStrings = false) {
    return ToJsonPretty(TypeOf<T>(), static_cast<const void*>(&value), escapeStrings);
}

/// A new value read from the reader's next text; empty when there is none. Unknown keys are skipped, and members
/// without a key keep their defaults. A value that does not fit its member throws.
AnyRecord ToObject(JsonReader& reader, const TypeInfo& type);
AnyRecord ToObject(std::string json, const TypeInfo& type);

/// `source` is a text, a stream or a `JsonReader`. Without a type the result is the generic tree.
template <class T = JsonData, class Source>
std::shared_ptr<T> ToObject(Source&& source) {
    if constexpr (std::is_same_v<Source, JsonReader&>) {
        return std::static_pointer_cast<T>(ToObject(source, TypeOf<T>()));
    } else {
        JsonReader reader(std::forward<Source>(source));
        return ToObject<T>(reader);
    }
}

/// The next value as a tree of the factory's nodes; empty for null and at the end of the input.
std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, JsonReader& reader);
std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, std::string json);

/// Consumes the next value, however deeply it is nested.
void ReadSkip(JsonReader& reader);

template <class TJson, class TValue>
void RegisterImporter(ImporterFunc<TJson, TValue> importer) {
    Importers::Register(Importer::Of<TJson, TValue>(std::move(importer)));
}

inline void UnregisterImporters() {
    Importers::ClearCustom();
}

} // namespace Zeph::XJson::JsonMapper
