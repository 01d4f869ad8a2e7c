#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"
#include "framework/storage/xjson/Decimal.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph::XJson {

/// Produces JSON text token by token. A call that would break the grammar throws `JsonException`.
class JsonWriter {
public:
    /// Writes into a buffer of its own, which `ToString` returns.
    JsonWriter();
    explicit JsonWriter(std::string& buffer);
    explicit JsonWriter(std::ostream& writer);

    /// Starts a new document. With `escape`, the quotes around strings are escaped, for embedding in a literal.
    void Reset(bool escape);

    /// The text so far; empty when the writer writes into a caller's buffer or stream.
    const std::string& ToString() const { return inst_string_builder; }

    /// The caller's stream, if the writer writes into one.
    std::ostream* TextWriter() const { return stream; }

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

    void Write(std::nullptr_t);
    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(Decimal value) { WriteRaw(value.ToString()); }
    void Write(std::string_view text);
    void Write(const char* text);
    void Write(Vector2 value);
    void Write(Vector3 value);
    void Write(Vector4 value);
    void Write(Quaternion value);
    void Write(const Rect& value);
    void Write(const Color& value);

    /// Writes text that is already JSON as one value.
    void WriteRaw(std::string_view json);

    /// Where the text stood at `SetMark`.
    class Mark;
    /// Until the mark is let go, a caller's stream receives nothing, so that what follows can still be taken back.
    /// Marks are let go in the opposite order from the one they were set in.
    Mark SetMark();
    /// Lets the mark go and keeps what was written since.
    void Keep(const Mark& mark);
    /// Lets the mark go and takes back all that was written since.
    void Rewind(const Mark& mark);

    /// The spaces added per level of nesting in pretty mode.
    int IndentValue() const { return indent_value; }
    void SetIndentValue(int spaces);

    /// The decimal text of a number; those from 0 to 999 come from a table.
    static std::string ToStringFast(int number);

    bool PrettyPrint = false;
    bool Validate = true;

private:
    /// One open container, or the top level.
    struct WriterContext {
        int Count = 0;
        bool ExpectingValue = false;
        bool InArray = false;
        bool InObject = false;
    };

    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    void Open(std::string_view bracket, WriterContext context);
    void Close(std::string_view bracket, Condition condition);
    void DoValidation(Condition condition);
    void PutNewline(bool addComma = true);
    void Put(std::string_view text);
    void PutString(std::string_view text);
    void Emit(std::string_view text);
    std::string& Output();
    void LetGo();

    std::string inst_string_builder;
    std::string* buffer = nullptr;
    std::ostream* stream = nullptr;
    std::string literal;
    std::vector<WriterContext> ctx_stack{1};
    bool has_reached_end = false;
    bool escapeStrings = false;
    int indent_value = 1;
    int indentation = 0;
    int open_marks = 0;
    /// What a caller's stream has yet to receive.
    std::string held;
};

class JsonWriter::Mark {
    friend JsonWriter;

    std::size_t length;
    std::vector<WriterContext> contexts;
    bool has_reached_end;
    int indentation;
};

} // namespace Zeph::XJson
