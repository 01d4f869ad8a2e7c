/*
 * Writes a value as JSON by walking its TypeInfo, either compact or indented. One writer recurses
 * through records, lists, sets, maps and optionals and appends to a single string. Commas and line
 * breaks come from a depth and a first-item flag that all nesting levels share, so each container
 * must be opened, filled through the Begin methods and closed in that order.
 */
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/VisitNumber.h"

namespace Engine {
namespace {

class Writer {
public:
    explicit Writer(bool pretty) : pretty(pretty) {}

    void Write(const TypeInfo& type, const void* value) {
        switch (type.Kind) {
        case TypeKind::Bool: Text += *static_cast<const bool*>(value) ? "true" : "false"; return;
        case TypeKind::Char: return WriteText({static_cast<const char*>(value), 1});
        case TypeKind::String: return WriteText(*static_cast<const std::string*>(value));
        case TypeKind::Asset: return WriteText(type.Path(value));
        case TypeKind::Record: return WriteRecord(type, value);
        case TypeKind::List: return WriteList(type, value);
        case TypeKind::Set:
        case TypeKind::Map: return WriteKeyed(type, value);
        case TypeKind::Optional:
            // An empty optional falls through to null, as does an optional that holds an empty
            // optional.
            if (type.Count(value) > 0) return Write(type.Element(), type.At(value, 0));
            [[fallthrough]];
        case TypeKind::Reference: Text += "null"; return;
        default: VisitNumber(type, const_cast<void*>(value), [this](auto number) { WriteNumber(number); });
        }
    }

    std::string Text;

private:
    template <class Number>
    void WriteNumber(Number number) {
        // JSON has no literal for infinity or NaN, so these are written as quoted text.
        if (!std::isfinite(number)) return WriteText(ToText(number));
        Text += ToText(number);
    }

    void WriteText(std::string_view text) {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        Text += '"';
        // The byte is unsigned so that the bytes of UTF-8 from 0x80 up do not compare as negative,
        // below the space; they pass through unchanged.
        for (const unsigned char byte : text) {
            if (byte < ' ') {
                Text.append("\\u00").append(1, HexDigits[byte >> 4]).append(1, HexDigits[byte & 15]);
                continue;
            }
            if (byte == '"' || byte == '\\') Text += '\\';
            Text += static_cast<char>(byte);
        }
        Text += '"';
    }

    void WriteRecord(const TypeInfo& type, const void* record) {
        Open('{');
        for (const FieldInfo& field : type.Fields) {
            BeginMember(field.Name);
            Write(field.Type(), field.In(record));
        }
        Close('}');
    }

    void WriteList(const TypeInfo& type, const void* list) {
        Open('[');
        for (std::size_t i = 0; i < type.Count(list); ++i) {
            BeginItem();
            Write(type.Element(), type.At(list, i));
        }
        Close(']');
    }

    void WriteKeyed(const TypeInfo& type, const void* container) {
        const bool isMap = type.Kind == TypeKind::Map;
        const bool hasTextKeys = type.Key().Kind == TypeKind::String;
        Open(isMap ? '{' : '[');
        type.ForEach(container, [&](const void* key, const void* value) {
            if (isMap) {
                // A JSON key must be a string, so a key of another type is first written as JSON
                // itself and then quoted: the number 5 becomes "5", and quotes inside a record key
                // are escaped.
                BeginMember(hasTextKeys ? *static_cast<const std::string*>(key) : WriteJson(type.Key(), key));
                Write(type.Element(), value);
            } else {
                BeginItem();
                Write(type.Key(), key);
            }
        });
        Close(isMap ? '}' : ']');
    }

    void Open(char bracket) {
        Text += bracket;
        ++depth;
        isFirstItem = true;
    }

    void Close(char bracket) {
        --depth;
        // The flag is still set only when nothing was written since Open, so an empty container
        // stays on one line, as [].
        if (!isFirstItem) BreakLine();
        Text += bracket;
        // The closed container was itself an item of its parent, so the next sibling needs a
        // comma.
        isFirstItem = false;
    }

    void BeginItem() {
        if (!isFirstItem) Text += ',';
        // Cleared before the value is written, because a nested container sets it again in Open.
        isFirstItem = false;
        BreakLine();
    }

    void BeginMember(std::string_view key) {
        BeginItem();
        WriteText(key);
        Text += pretty ? ": " : ":";
    }

    void BreakLine() {
        constexpr std::size_t Indent = 4;
        if (pretty) Text.append(1, '\n').append(depth * Indent, ' ');
    }

    bool pretty;
    std::size_t depth = 0;
    bool isFirstItem = true;
};

} // namespace

std::string WriteJson(const TypeInfo& type, const void* value, bool pretty) {
    Writer writer(pretty);
    writer.Write(type, value);
    return std::move(writer.Text);
}

} // namespace Engine
