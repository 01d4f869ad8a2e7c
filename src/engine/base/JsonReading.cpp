/*
 * Fills a value of any described type from JSON, guided by its TypeInfo. ReadJson hands the value
 * to a Reader, whose Read chooses by kind and calls itself for fields, elements, keys and map
 * values, while numbers pass through VisitNumber to a ReadNumber that checks their range. Problems
 * are thrown as DataError, and each field on the way out puts its name in front of the message.
 * Nothing is rolled back, so what was read before an error stays written.
 */
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/base/VisitNumber.h"

#include <charconv>
#include <utility>

namespace Engine {
namespace {

template <std::integral T>
void ReadNumber(const JsonValue& json, T& value) {
    const auto take = [&value](auto whole) {
        // Compares by value whatever the signs of the two types: for an 8-bit unsigned field both
        // 300 and -1 throw instead of wrapping.
        if (!std::in_range<T>(whole)) throw DataError("the number is out of range");
        value = static_cast<T>(whole);
    };
    if (const auto* whole = std::get_if<std::uint64_t>(&json.Content)) return take(*whole);
    if (const auto* whole = std::get_if<std::int64_t>(&json.Content)) return take(*whole);

    // Just below 2^53, up to which a double holds every whole number exactly.
    constexpr double LargestExact = 9e15;
    const double number = json.Number();
    // Accepts 3.0 but not 3.5. NaN fails too, since it never equals itself.
    if (number != std::trunc(number) || std::abs(number) > LargestExact) throw DataError("expected a whole number");
    take(static_cast<std::int64_t>(number));
}

template <std::floating_point T>
void ReadNumber(const JsonValue& json, T& value) {
    using Limits = std::numeric_limits<T>;
    if (json.IsText()) {
        // JSON has no numbers for these, so they are written as texts.
        for (const T special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
            if (json.Text() == ToText(special)) {
                value = special;
                return;
            }
        }
    }
    value = static_cast<T>(json.Number());
    // A number such as 1e39 is a valid double but becomes infinite as a float.
    if (std::isinf(value)) throw DataError("the number is out of range");
}

Color32 ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    // The sizes count the "#": six digits, or eight with alpha.
    const bool hasShape = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    if (!hasShape || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        throw DataError(Format("\"{0}\" is not a colour", text));
    }
    // Without alpha the colour is opaque: "#ff8000" becomes ff8000ff, which gives 255, 128, 0 and
    // 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

class Reader {
public:
    explicit Reader(const JsonReadOptions& options) : options(options) {}

    void Read(const JsonValue& json, const TypeInfo& type, void* value) const {
        // Comes before everything else, so an interceptor can also take over nulls and references,
        // which the switch below refuses.
        if (options.Intercept && options.Intercept(json, type, value)) return;
        if (json.IsNull()) return ReadNull(type, value);

        switch (type.Kind) {
        case TypeKind::Bool: *static_cast<bool*>(value) = json.Flag(); return;
        case TypeKind::Char: *static_cast<char*>(value) = json.Text()[0]; return;
        case TypeKind::String: *static_cast<std::string*>(value) = json.Text(); return;
        case TypeKind::Enum: return ReadEnum(json, type, value);
        case TypeKind::Record: return ReadRecord(json, type, value);
        case TypeKind::List: return ReadList(json, type, value);
        // Resizing to 1 creates a value only when there is none. One that exists is read over, so
        // fields that the JSON omits keep their values.
        case TypeKind::Optional: type.Resize(value, 1); return Read(json, type.Element(), type.ElementAt(value, 0));
        case TypeKind::Set: return ReadSet(json, type, value);
        case TypeKind::Map: return ReadMap(json, type, value);
        case TypeKind::Asset: return type.SetPath(value, json.Text());
        case TypeKind::Reference: throw DataError("only a template or a scene can hold a reference");
        default: VisitNumber(type, value, [&json](auto& number) { ReadNumber(json, number); });
        }
    }

private:
    // Empties what can be empty: a list, set or map loses its entries and an optional its value.
    // Numbers, flags, texts and records have none of these functions, so null leaves them as they
    // were.
    static void ReadNull(const TypeInfo& type, void* value) {
        if (type.Resize) type.Resize(value, 0);
        if (type.SetTarget) type.SetTarget(value, nullptr);
        if (type.SetPath) type.SetPath(value, "");
    }

    void ReadEnum(const JsonValue& json, const TypeInfo& type, void* value) const {
        // A number is read as the underlying type and is not checked against the names.
        if (!json.IsText()) return Read(json, type.Element(), value);
        const auto name = std::ranges::find(type.ValueNames, json.Text());
        if (name == type.ValueNames.end()) throw DataError(Format("unknown value \"{0}\"", json.Text()));
        // The position of the name is the value, so names must be listed in the order of values
        // counted from 0: the third name gives 2.
        Read({std::int64_t{name - type.ValueNames.begin()}}, type.Element(), value);
    }

    // The forms are tried in order: an object, then the type's own shorthand, then a colour text,
    // and last the strict short forms. A type with a shorthand therefore receives every value that
    // is not an object.
    void ReadRecord(const JsonValue& json, const TypeInfo& type, void* record) const {
        if (json.IsObject()) {
            for (const auto& [key, member] : json.Members()) {
                if (const FieldInfo* field = type.FindField(key)) {
                    ReadField(member, *field, record);
                } else if (options.Strict) {
                    throw DataError(Format("unknown field \"{0}\"", key));
                }
            }
        } else if (const auto* shorthand = type.Attributes.Find<JsonShorthand>()) {
            shorthand->Read(json, record);
        } else if (json.IsText() && &type == &TypeOf<Color>()) {
            *static_cast<Color*>(record) = ToColor(ParseColor(json.Text()));
        } else if (json.IsText() && &type == &TypeOf<Color32>()) {
            *static_cast<Color32*>(record) = ParseColor(json.Text());
        } else {
            if (!options.Strict) throw DataError("expected an object");
            // A single value counts as an array of one. For a Vector3, [1, 2] sets x and y and
            // leaves z alone, and 5 sets only x.
            const std::span<const JsonValue> items = json.IsArray() ? std::span(json.Items()) : std::span(&json, 1);
            if (items.size() > type.Fields.size()) throw DataError("too many values");
            for (std::size_t i = 0; i < items.size(); ++i) {
                ReadField(items[i], type.Fields[i], record);
            }
        }
    }

    void ReadField(const JsonValue& json, const FieldInfo& field, void* record) const {
        try {
            Read(json, field.Type(), field.In(record));
        } catch (const DataError& error) {
            // Nested fields each add their name, so a bad x within a field called size reads
            // "size: x: ...".
            throw DataError(Format("{0}: {1}", field.Name, error.what()));
        }
    }

    void ReadList(const JsonValue& json, const TypeInfo& type, void* list) const {
        const JsonValue::Array& items = json.Items();
        // Emptying first makes every element new. Otherwise an old element would keep its values
        // for the fields that the JSON omits.
        type.Resize(list, 0);
        type.Resize(list, items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            Read(items[i], type.Element(), type.ElementAt(list, i));
        }
    }

    // Replaces the old content rather than adding to it; equal items end up as one.
    void ReadSet(const JsonValue& json, const TypeInfo& type, void* set) const {
        type.Resize(set, 0);
        for (const JsonValue& item : json.Items()) {
            Insert(item, type, set);
        }
    }

    void ReadMap(const JsonValue& json, const TypeInfo& type, void* map) const {
        type.Resize(map, 0);
        const bool hasTextKeys = type.Key().Kind == TypeKind::String;
        for (const auto& [key, member] : json.Members()) {
            // JSON keys are always texts. A key of another type is parsed as JSON itself, so "3"
            // becomes the number 3. Insert returns the address of the entry's value, which is then
            // read in place.
            Read(member, type.Element(), Insert(hasTextKeys ? JsonValue{key} : JsonValue::Parse(key), type, map));
        }
    }

    // The key is read into a separate object first, because a container needs the finished key to
    // place it. The key type must therefore have a Create function.
    void* Insert(const JsonValue& json, const TypeInfo& type, void* container) const {
        const std::shared_ptr<void> key = type.Key().Create();
        Read(json, type.Key(), key.get());
        return type.Insert(container, key.get());
    }

    // Held by reference, so a Reader must not outlive the call that was given the options.
    const JsonReadOptions& options;
};

} // namespace

void ReadJson(const JsonValue& json, const TypeInfo& type, void* value, const JsonReadOptions& options) {
    Reader(options).Read(json, type, value);
}

void ReadJson(std::string_view text, const TypeInfo& type, void* value, const JsonReadOptions& options) {
    const JsonValue json = JsonValue::Parse(text);
    // The outermost record must be an object here, even when reading strictly. Short forms remain
    // possible for the fields inside it.
    if (type.Kind == TypeKind::Record && !json.IsObject()) throw DataError("expected an object");
    ReadJson(json, type, value, options);
}

} // namespace Engine
