/*
 * Walks a value along its type description and writes it as JSON. WriteValue chooses by kind, and
 * records, dictionaries and lists call back into it for their parts with the depth raised by one.
 * The overloads that return text share one locked writer, while the last one uses the caller's. An
 * exception ends the document, except that a dictionary drops and logs an entry whose value fails.
 */
#include "framework/storage/xjson/JsonMapper.h"

#include "engine/base/Format.h"
#include "engine/base/VisitNumber.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/ObjectMetadata.h"

#include <mutex>
#include <utility>

namespace Zeph::XJson::JsonMapper {
namespace {

struct SharedWriter {
    std::mutex static_writer_lock;
    JsonWriter static_writer;
};

void WriteValue(const TypeInfo& type, const void* value, JsonWriter& writer, int depth);

template <class Number>
void WriteNumber(Number number, JsonWriter& writer) {
    // Widening sends each unsigned type to the std::uint64_t overload; a std::uint32_t passed as
    // it is would match the other numeric overloads equally well.
    if constexpr (std::is_unsigned_v<Number>) {
        writer.Write(std::uint64_t{number});
    } else {
        writer.Write(number);
    }
}

// The built-in vector types win over an exporter, and an exporter over the field-by-field form. An
// exporter is not told the depth and has to leave exactly one value in the writer.
void WriteRecord(const TypeInfo& type, const void* record, JsonWriter& writer, int depth) {
    switch (GetTokenFromType(type)) {
    case TOKEN_QUATERNION: return writer.Write(*static_cast<const Quaternion*>(record));
    case TOKEN_VECTOR4: return writer.Write(*static_cast<const Vector4*>(record));
    case TOKEN_VECTOR3: return writer.Write(*static_cast<const Vector3*>(record));
    case TOKEN_VECTOR2: return writer.Write(*static_cast<const Vector2*>(record));
    case TOKEN_RECT: return writer.Write(*static_cast<const Rect*>(record));
    case TOKEN_COLOR: return writer.Write(*static_cast<const Color*>(record));
    default: break;
    }
    if (const auto* exporter = type.Attributes.Find<ExporterFunc<const void*>>()) return (*exporter)(record, writer);
    // Compares descriptions by address, which relies on TypeOf giving one object per type. An
    // untyped tree becomes null, so a property name before it still gets a value.
    if (&type == &TypeOf<JsonData>()) {
        const auto& tree = *static_cast<const JsonData*>(record);
        return tree.GetJsonType() == JsonType::None ? writer.Write(nullptr) : tree.ToJson(writer);
    }

    writer.WriteObjectStart();
    for (const PropertyMetadata& property : AddTypeProperties(type)) {
        if (!property.IsField || property.IsLiteral) continue;
        writer.WritePropertyName(property.Info->Name);
        WriteValue(property.Type(), property.Info->In(record), writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

// A number key becomes its entry in ValueNames, or else its digits. With two names, key 1 gives
// the second name, key 5 gives "5" and key -1 gives "-1"; the test against zero keeps a negative
// number from being used as an index.
std::string KeyText(const TypeInfo& type, const void* key) {
    if (type.Kind == TypeKind::String) return *static_cast<const std::string*>(key);
    std::string text;
    const bool isNumber = VisitNumber(type, const_cast<void*>(key), [&](auto number) {
        const bool isNamed = number >= decltype(number)() && static_cast<double>(number) < type.ValueNames.size();
        text = isNamed ? ToText(type.ValueNames[static_cast<std::size_t>(number)]) : ToText(number);
    });
    if (!isNumber) throw JsonException(Format("A {0} cannot be a key", type.Name));
    return text;
}

/// Containers have no names of their own.
std::string NameOf(const TypeInfo& type) {
    if (!type.Name.empty()) return std::string(type.Name);
    switch (type.Kind) {
    case TypeKind::Map: return "Dictionary<" + NameOf(type.Key()) + ", " + NameOf(type.Element()) + ">";
    case TypeKind::Set: return "HashSet<" + NameOf(type.Key()) + ">";
    case TypeKind::List: return "List<" + NameOf(type.Element()) + ">";
    case TypeKind::Optional: return NameOf(type.Element());
    default: return "?";
    }
}

void WriteDictionary(const TypeInfo& type, const void* dictionary, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    type.ForEach(dictionary, [&](const void* key, const void* value) {
        // Spelled outside the try: a key type that cannot be a name would fail for each entry
        // alike, so it fails the whole dictionary.
        const std::string name = KeyText(type.Key(), key);
        try {
            // Set before the name goes out and kept only after the value is complete, so that a
            // comma and name never remain without their value.
            JsonWriter::Mark entry = writer.SetMark();
            writer.WritePropertyName(name);
            WriteValue(type.Element(), value, writer, depth + 1);
            entry.Keep();
        } catch (const std::exception& error) {
            // The mark has taken out whole an entry that failed halfway, and the others still go in.
            ZephLogger::LogError(name + " Cannot be Serialized!" + NameOf(type) + error.what());
        }
    });
    writer.WriteObjectEnd();
}

void WriteElements(const TypeInfo& type, const void* container, JsonWriter& writer, int depth) {
    writer.WriteArrayStart();
    // Nothing is caught here, so one failing item abandons the whole array, up to the nearest
    // enclosing dictionary entry.
    if (type.Kind == TypeKind::Set) {
        type.ForEach(container, [&](const void* key, const void*) { WriteValue(type.Key(), key, writer, depth + 1); });
    } else {
        for (std::size_t i = 0; i < type.Count(container); ++i) {
            WriteValue(type.Element(), type.At(container, i), writer, depth + 1);
        }
    }
    writer.WriteArrayEnd();
}

void WriteValue(const TypeInfo& type, const void* value, JsonWriter& writer, int depth) {
    // A value at max_nesting_depth is still written; one level deeper it is replaced by null
    // without an error.
    if (depth > max_nesting_depth || !value) return writer.Write(nullptr);

    switch (type.Kind) {
    case TypeKind::Bool: return writer.Write(*static_cast<const bool*>(value));
    case TypeKind::Char: return writer.Write(std::string_view(static_cast<const char*>(value), 1));
    case TypeKind::String: return writer.Write(*static_cast<const std::string*>(value));
    case TypeKind::Asset: return writer.Write(type.Path(value));
    // A type that its description gives no kind has an exporter of its own.
    case TypeKind::Record:
    case TypeKind::Opaque: return WriteRecord(type, value, writer, depth);
    case TypeKind::Map: return WriteDictionary(type, value, writer, depth);
    case TypeKind::List:
    case TypeKind::Set: return WriteElements(type, value, writer, depth);
    case TypeKind::Optional:
        // An optional adds no level of its own, so the depth stays the same; an empty one passes
        // nullptr on and comes out as null.
        return WriteValue(type.Element(), type.Count(value) > 0 ? type.At(value, 0) : nullptr, writer, depth);
    case TypeKind::Reference: throw JsonException("A reference to a live object cannot be written");
    default: VisitNumber(type, const_cast<void*>(value), [&](auto number) { WriteNumber(number, writer); });
    }
}

// The reset comes at the start, so it also drops whatever a failed document left behind. The
// result is built before the guard lets go. The mutex is not recursive: an exporter called from
// here has to use the writer it is given, not the overloads that return text.
std::string WriteDocument(const TypeInfo& type, const void* value, bool escapeStrings, bool pretty) {
    auto& [lock, writer] = Lasting<SharedWriter>();
    const std::lock_guard guard(lock);
    writer.Reset(escapeStrings);
    writer.PrettyPrint = pretty;
    WriteValue(type, value, writer, 0);
    return writer.ToString();
}

} // namespace

std::string ToJson(const TypeInfo& type, const void* value, bool escapeStrings) {
    return WriteDocument(type, value, escapeStrings, false);
}

std::string ToJsonPretty(const TypeInfo& type, const void* value, bool escapeStrings) {
    return WriteDocument(type, value, escapeStrings, true);
}

// Counts the depth from 0 again, even when called in the middle of a document. After an exception,
// the text written so far stays in the caller's writer.
void ToJson(const TypeInfo& type, const void* value, JsonWriter& writer) {
    WriteValue(type, value, writer, 0);
}

} // namespace Zeph::XJson::JsonMapper
