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

    /// Starts a new document; throws std::logic_error while a mark is held. With `escape`, the quotes around strings
    /// are escaped, for embedding in a literal.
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

    /// A place in the text that what is written after it can be taken back to.
    class Mark;
    /// Until the mark goes, a caller's stream receives nothing, so that what follows can still be taken back. What is
    /// written meanwhile stays inside the container that was open at the mark.
    [[nodiscard]] Mark SetMark();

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
    void Release(Mark& mark);

    std::string inst_string_builder;
    std::string* buffer = nullptr;
    std::ostream* stream = nullptr;
    std::string literal;
    std::vector<WriterContext> ctx_stack{1};
    bool has_reached_end = false;
    bool escapeStrings = false;
    int indent_value = 1;
    int indentation = 0;
    /// The mark set last of those still held.
    Mark* innermost = nullptr;
    /// What a caller's stream has yet to receive.
    std::string held;
};

/// Takes the text back to where it stood when it goes, unless it was kept. Marks go in the opposite order from the
/// one they were set in, as scopes do; one that goes first takes with it the text of those set after it.
class JsonWriter::Mark {
public:
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
    ~Mark();

    /// Keeps what was written since the mark, and lets it go. Keeping it again does nothing. Throws std::logic_error
    /// while a mark set after it is held.
    void Keep();

private:
    friend JsonWriter;
    explicit Mark(JsonWriter& writer);

    JsonWriter& writer;
    Mark* outer;
    bool isHeld = true;
    // The containers below the top stay as they are while the mark is held, so the top alone is kept.
    std::size_t length;
    std::size_t depth;
    WriterContext top;
    bool has_reached_end;
    int indentation;
};

} // namespace Zeph::XJson
