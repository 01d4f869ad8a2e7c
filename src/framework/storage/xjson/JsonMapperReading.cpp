/*
 * Walks the reader's tokens and builds either a typed value described by TypeInfo or a tree of
 * wrapper nodes. The entry points read the first token and start at depth 0. ReadValue then
 * chooses by token and type, and the functions for records, dictionaries and elements call it back
 * for their parts, one level deeper. Scalars end in Importers::Assign.
 */
#include "framework/storage/xjson/JsonMapper.h"

#include "engine/base/Format.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/ObjectMetadata.h"

// Every function here that takes a depth starts on the first token of a value and ends on its last.
namespace Zeph::XJson::JsonMapper {
namespace {

// False at the closing bracket, which leaves the reader on the array's last token, and also when
// the reader has nothing more.
bool NextElement(JsonReader& reader) {
    return reader.Read() && reader.Token() != JsonToken::ArrayEnd;
}

bool NextKey(JsonReader& reader) {
    return reader.Read() && reader.Token() != JsonToken::ObjectEnd;
}

const std::string& TextOf(const JsonReader& reader) {
    return std::get<std::string>(reader.Value());
}

std::unique_ptr<IJsonWrapper> ReadTree(const WrapperFactory& factory, JsonReader& reader, int depth) {
    // The null pointer stands for a JSON null in the parent. It returns before the depth check, so
    // a null never counts as too deep.
    if (reader.Token() == JsonToken::Null || reader.Token() == JsonToken::ArrayEnd) return nullptr;
    JsonReader::RequireTreeDepth(depth);

    std::unique_ptr<IJsonWrapper> node = factory();
    switch (reader.Token()) {
    case JsonToken::ObjectStart:
        // Set before the loop, so that an object without members still gets its kind.
        node->SetJsonType(JsonType::Object);
        while (NextKey(reader)) {
            // Copied, because the next Read moves the reader off the key.
            const std::string key = TextOf(reader);
            reader.Read();
            node->SetMember(key, ReadTree(factory, reader, depth + 1));
        }
        break;
    case JsonToken::ArrayStart:
        node->SetJsonType(JsonType::Array);
        while (NextElement(reader)) {
            node->AddElement(ReadTree(factory, reader, depth + 1));
        }
        break;
    case JsonToken::Int: node->SetInt(std::get<std::int32_t>(reader.Value())); break;
    case JsonToken::Long: node->SetLong(std::get<std::int64_t>(reader.Value())); break;
    case JsonToken::Double: node->SetDouble(std::get<double>(reader.Value())); break;
    case JsonToken::Boolean: node->SetBoolean(std::get<bool>(reader.Value())); break;
    case JsonToken::String: node->SetString(TextOf(reader)); break;
    default: break;
    }
    return node;
}

void ReadValue(const TypeInfo& type, void* value, JsonReader& reader, int depth);

/// A record with members of its own, as against the engine's values, which have forms of their own.
bool IsHeldRecord(const TypeInfo& type) {
    return type.Kind == TypeKind::Record && GetTokenFromType(type) == TOKEN_NONE &&
           !type.Attributes.Find<ExporterFunc<const void*>>();
}

void ReadRecord(const TypeInfo& type, void* record, JsonReader& reader, int depth) {
    const ObjectMetadata& metadata = ObjectMetadata::Of(type);
    while (NextKey(reader)) {
        const PropertyMetadata* property = metadata.Find(TextOf(reader));
        if (!property) {
            // The reader still stands on the key here, and ReadSkip itself reads on to the value.
            ReadSkip(reader);
            continue;
        }
        const FieldInfo& field = *property->Info;
        const TypeInfo& fieldType = field.Type();
        if (property->IsReadOnly) {
            // Read all the same, so that a value of the wrong type fails the load.
            const AnyRecord dropped = fieldType.Create();
            reader.Read();
            ReadValue(fieldType, dropped.get(), reader, depth + 1);
            continue;
        }
        void* value = field.In(record);
        // What the text holds replaces the old value; it is not merged into it.
        if (fieldType.Kind == TypeKind::Record) ResetToDefault(fieldType, value);
        // ReadValue and ReadDictionary count on an empty container: a list with three default
        // elements and the text [7] must end with one element, and the check for repeated keys
        // starts from zero.
        if (fieldType.Resize) fieldType.Resize(value, 0);

        reader.Read();
        ReadValue(fieldType, value, reader, depth + 1);
        // Runs once the member is complete. Read-only members and those absent from the text do
        // not get here.
        if (field.Changed) field.Changed(record);
    }
}

void ReadKey(const TypeInfo& type, void* key, const std::string& text) {
    // JSON keys are texts, so a key such as "12" reaches an integer type through the importer from
    // string.
    if (type.Kind != TypeKind::Enum) return Importers::Assign(text, type, key);
    // A name is turned into its position, so the third name gives 2. A text that is no name is
    // read as a number of the element type.
    const auto name = std::ranges::find(type.ValueNames, text);
    if (name == type.ValueNames.end()) return Importers::Assign(text, type.Element(), key);
    Importers::Assign(static_cast<std::int32_t>(name - type.ValueNames.begin()), type, key);
}

void ReadDictionary(const TypeInfo& type, void* dictionary, JsonReader& reader, int depth) {
    const AnyRecord key = type.Key().Create();
    // The count is the size expected after this insertion. With "a" twice, the second Insert
    // leaves 1 where 2 is expected, and that throws. An enum key given once by name and once by
    // its number collides in the same way.
    for (std::size_t count = 1; NextKey(reader); ++count) {
        ReadKey(type.Key(), key.get(), TextOf(reader));
        void* value = type.Insert(dictionary, key.get());
        if (type.Count(dictionary) != count) throw JsonException("The key '" + TextOf(reader) + "' is repeated");
        reader.Read();
        ReadValue(type.Element(), value, reader, depth + 1);
    }
}

void ReadElements(const TypeInfo& type, void* container, JsonReader& reader, int depth) {
    if (type.Kind == TypeKind::List) {
        for (std::size_t i = 0; NextElement(reader); ++i) {
            type.Resize(container, i + 1);
            // The element's address is taken afresh after each Resize, because growth may move the
            // elements.
            ReadValue(type.Element(), type.ElementAt(container, i), reader, depth + 1);
        }
    } else if (type.Kind == TypeKind::Set) {
        while (NextElement(reader)) {
            // Each element is made anew and read in full before it is inserted, so nothing is left
            // over from the one before. A repeated element is not checked for here, unlike a
            // repeated key.
            const AnyRecord element = type.Key().Create();
            ReadValue(type.Key(), element.get(), reader, depth + 1);
            type.Insert(container, element.get());
        }
    } else {
        const std::string message = Format("Type {0} can't act as an array {1}", type.Name, 0);
        ZephLogger::LogError(message);
        throw JsonException(message);
    }
}

void ReadValue(const TypeInfo& type, void* value, JsonReader& reader, int depth) {
    JsonReader::RequireTreeDepth(depth);
    const JsonToken token = reader.Token();

    // Containers arrive here empty, which is the nearest they come to null.
    if (token == JsonToken::Null && type.Resize) return;

    if (type.Kind == TypeKind::Optional) {
        // A null has already returned above, so a value is certain to follow. The depth stays the
        // same because an optional adds no nesting to the text.
        type.Resize(value, 1);
        ReadValue(type.Element(), type.ElementAt(value, 0), reader, depth);
    } else if (&type == &TypeOf<JsonData>()) {
        const auto tree = ReadTree([] { return std::make_unique<JsonData>(); }, reader, depth);
        // For a JSON null there is no tree, and the value keeps what it held on entry.
        if (tree) *static_cast<JsonData*>(value) = static_cast<JsonData&>(*tree);
    } else if (token == JsonToken::ArrayStart) {
        ReadElements(type, value, reader, depth);
    } else if (token == JsonToken::ObjectStart) {
        if (type.Kind == TypeKind::Map) return ReadDictionary(type, value, reader, depth);
        // A record type with an exporter has a text form of its own, so it is not read member by
        // member.
        const bool hasMembers = type.Kind == TypeKind::Record && !type.Attributes.Find<ExporterFunc<const void*>>();
        if (!hasMembers) throw JsonException(Format("Type {0} can't act as an object", type.Name));
        ReadRecord(type, value, reader, depth);
    } else if (token == JsonToken::Null && type.Kind == TypeKind::String) {
        static_cast<std::string*>(value)->clear();
    } else if (token == JsonToken::Null && IsHeldRecord(type)) {
        // Held by value, it cannot be null; the nearest it comes is a new one.
        ResetToDefault(type, value);
    } else if (token == JsonToken::String && type.Kind == TypeKind::Asset) {
        type.SetPath(value, TextOf(reader));
    } else {
        // Numbers, flags and the remaining strings end here. An empty scalar makes Assign throw,
        // so a plain number cannot be null.
        Importers::Assign(reader.Value(), type, value);
    }
}

} // namespace

AnyRecord ToObject(JsonReader& reader, const TypeInfo& type) {
    if (!reader.Read()) return nullptr;
    // Created even when the text is a JSON null; only a failed first read gives an empty result.
    AnyRecord value = type.Create();
    ReadValue(type, value.get(), reader, 0);
    return value;
}

AnyRecord ToObject(std::string json, const TypeInfo& type) {
    JsonReader reader(std::move(json));
    return ToObject(reader, type);
}

std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, JsonReader& reader) {
    return reader.Read() ? ReadTree(factory, reader, 0) : nullptr;
}

std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, std::string json) {
    JsonReader reader(std::move(json));
    return ToWrapper(factory, reader);
}

// Starts before the value, unlike the functions that take a depth, and counts brackets instead of
// recursing, so nesting has no limit here. For {"a":[1]} the count goes 1, 1, 2, 2, 1, 0 and
// stops; a scalar leaves it at 0 and ends after one Read.
void ReadSkip(JsonReader& reader) {
    int open = 0;
    while (reader.Read()) {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) ++open;
        if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --open;
        if (open <= 0) return;
    }
}

} // namespace Zeph::XJson::JsonMapper
