/*
 * Turns JSON text into a tree of Values and back, by recursion in both directions. Deserialize
 * places a JsonReader on the first value and ReadCurrent builds the tree from there; Serialize has
 * ValueWriter walk a tree and feed a JsonWriter.
 */
#include "framework/storage/xjson/PlainJson.h"

#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/JsonReader.h"
#include "framework/storage/xjson/JsonWriter.h"

#include <algorithm>

namespace Zeph::PlainJson {
namespace {

using XJson::JsonToken;

// Expects the reader to stand on the first token of a value and leaves it on the last one. Depth
// starts at 0: in {"a":[1]} the object is at 0, the array at 1 and the number at 2.
Value ReadCurrent(XJson::JsonReader& reader, int depth) {
    XJson::JsonReader::RequireTreeDepth(depth);
    const XJson::JsonScalar& scalar = reader.Value();
    switch (reader.Token()) {
    case JsonToken::ObjectStart: {
        Dictionary members;
        while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
            // The scalar reference follows the reader, so the key is copied before the next Read
            // moves on to the member's value.
            std::string key = std::get<std::string>(scalar);
            reader.Read();
            // A repeated key drops the earlier member, and the new one goes to the end:
            // {"a":1,"b":2,"a":3} gives b = 2, then a = 3.
            std::erase_if(members, [&](const auto& member) { return member.first == key; });
            members.emplace_back(std::move(key), ReadCurrent(reader, depth + 1));
        }
        return members;
    }
    case JsonToken::ArrayStart: {
        List elements;
        while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
            elements.push_back(ReadCurrent(reader, depth + 1));
        }
        return elements;
    }
    // Value has no 32-bit alternative, so both integer tokens end up as std::int64_t.
    case JsonToken::Int: return std::int64_t{std::get<std::int32_t>(scalar)};
    case JsonToken::Long: return std::get<std::int64_t>(scalar);
    case JsonToken::Double: return std::get<double>(scalar);
    case JsonToken::String: return std::get<std::string>(scalar);
    case JsonToken::Boolean: return std::get<bool>(scalar);
    default: return nullptr;
    }
}

struct ValueWriter {
    void Write(const Value& value) { std::visit(*this, value); }

    void operator()(const List& elements) {
        Writer.WriteArrayStart();
        for (const Value& element : elements) {
            Write(element);
        }
        Writer.WriteArrayEnd();
    }

    void operator()(const Dictionary& members) {
        Writer.WriteObjectStart();
        for (const auto& [key, member] : members) {
            Writer.WritePropertyName(key);
            Write(member);
        }
        Writer.WriteObjectEnd();
    }

    // Takes the scalars; for a List or Dictionary the overloads above win, as they are not
    // templates.
    void operator()(const auto& scalar) { Writer.Write(scalar); }

    XJson::JsonWriter& Writer;
};

} // namespace

Value Json::Deserialize(std::string_view json) {
    // Inside an array, a lone scalar is a text that the reader accepts.
    XJson::JsonReader reader("[" + std::string(json) + " ");
    try {
        // The first Read enters the added array, the second reaches the value itself.
        reader.Read();
        reader.Read();
        return ReadCurrent(reader, 0);
    } catch (const XJson::JsonException&) {
        return nullptr;
    }
}

std::string Json::Serialize(const Value& value) {
    XJson::JsonWriter writer;
    // ValueWriter pairs every start with its end and every name with a value, so the order of its
    // calls is right by construction.
    writer.Validate = false;
    ValueWriter{writer}.Write(value);
    return writer.ToString();
}

} // namespace Zeph::PlainJson
