/*
 * Builds JSON text from a sequence of calls and, with Validate on, refuses calls that do not fit.
 * ctx_stack holds a root entry and one context per open container; a write checks and counts in
 * the top one, puts comma and line break, then the text, and last updates the context. Text goes
 * to a stream, a caller's string or the writer's own. A Mark makes a stretch provisional: unless
 * it is kept, its destructor restores text and state.
 */
#include "framework/storage/xjson/JsonWriter.h"

#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/JsonText.h"
#include "framework/utilities/text/IntExtension.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Zeph::XJson {
namespace {

std::string Spell(float number) {
    return JsonText::General(number, JsonText::FloatDigits);
}

// JSON has no spelling for a number that is not finite, so it travels as a text.
void WriteReal(JsonWriter& writer, double number, int significantDigits) {
    const std::string text = JsonText::General(number, significantDigits);
    if (std::isfinite(number)) {
        writer.WriteRaw(text);
    } else {
        writer.Write(text);
    }
}

} // namespace

JsonWriter::JsonWriter() = default;

// Only the address is stored, so the string has to outlive the writer; new text goes after what it
// already holds.
JsonWriter::JsonWriter(std::string& buffer) : buffer(&buffer) {}

JsonWriter::JsonWriter(std::ostream& writer) : stream(&writer) {}

void JsonWriter::Reset(bool escape) {
    // A mark's text lies in the old document, which a new one would write over.
    if (innermost) throw std::logic_error("Cannot start a new document while a mark is held");
    has_reached_end = false;
    escapeStrings = escape;
    // The root entry is never popped by Close, so back() stays valid with no container open.
    ctx_stack.assign(1, {});
    indentation = 0; // A document that failed halfway must not shift the next one.
    inst_string_builder.clear();
}

void JsonWriter::SetIndentValue(int spaces) {
    // Rescales the levels already open: at 8 spaces with a step of 4, a new step of 2 gives 8 / 4
    // * 2 = 4.
    indentation = indent_value == 0 ? 0 : indentation / indent_value * spaces;
    indent_value = spaces;
}

void JsonWriter::WriteObjectStart() {
    Open("{", {.InObject = true});
}

void JsonWriter::WriteObjectEnd() {
    Close("}", Condition::InObject);
}

void JsonWriter::WriteArrayStart() {
    Open("[", {.InArray = true});
}

void JsonWriter::WriteArrayEnd() {
    Close("]", Condition::InArray);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation(Condition::Property);
    PutNewline();
    PutString(name);
    Emit(PrettyPrint ? ": " : ":");
    // Set after the name is out: the value then follows on the same line, with no comma and no
    // count of its own.
    ctx_stack.back().ExpectingValue = true;
}

// Nothing in json is checked or escaped, so it must be one complete value.
void JsonWriter::WriteRaw(std::string_view json) {
    DoValidation(Condition::Value);
    PutNewline();
    Put(json);
    ctx_stack.back().ExpectingValue = false;
}

JsonWriter::Mark JsonWriter::SetMark() {
    // Returned without a copy or move, so the address that the constructor stores in innermost is
    // that of the caller's own variable.
    return Mark(*this);
}

JsonWriter::Mark::Mark(JsonWriter& writer)
    : writer(writer), outer(writer.innermost), length(writer.Output().size()), depth(writer.ctx_stack.size()),
      top(writer.ctx_stack.back()), has_reached_end(writer.has_reached_end), indentation(writer.indentation) {
    // From here on Emit holds back a stream's text, as what a stream has received cannot be cut
    // off again.
    writer.innermost = this;
}

JsonWriter::Mark::~Mark() {
    if (!isHeld) return;
    // The text of a mark set after this one goes too, so such a mark lets go without taking anything back.
    while (writer.innermost != this) {
        writer.innermost->isHeld = false;
        writer.innermost = writer.innermost->outer;
    }
    writer.Output().resize(length);
    writer.ctx_stack.resize(depth);
    // Count comes back with the context. If one member stood before the mark, a dropped second one
    // had raised Count to 2; back at 1, the next member again gets exactly one comma.
    writer.ctx_stack.back() = top;
    writer.has_reached_end = has_reached_end;
    writer.indentation = indentation;
    try {
        writer.Release(*this);
    } catch (...) {
        // A stream that fails keeps its own failure state, and a destructor may throw nothing.
    }
}

void JsonWriter::Mark::Keep() {
    if (!isHeld) return;
    // A mark set after this one may still take its text back, which this one's stream would already have received.
    if (writer.innermost != this) throw std::logic_error("Cannot keep a mark while one set after it is held");
    writer.Release(*this);
}

void JsonWriter::Release(Mark& mark) {
    mark.isHeld = false;
    innermost = mark.outer;
    // With a stream, an inner mark's text stays in held until the outermost mark goes.
    if (innermost || !stream) return;
    // What the stream is handed is no longer held, even if the stream fails. The text keeps its room for the next mark.
    struct Handed {
        std::string& text;
        ~Handed() { text.clear(); }
    } handed{held};
    *stream << held;
}

void JsonWriter::Write(std::string_view text) {
    DoValidation(Condition::Value);
    PutNewline();
    PutString(text);
    ctx_stack.back().ExpectingValue = false;
}

void JsonWriter::Write(const char* text) {
    if (text) {
        Write(std::string_view(text));
    } else {
        Write(nullptr);
    }
}

void JsonWriter::Write(std::nullptr_t) {
    WriteRaw("null");
}

void JsonWriter::Write(bool value) {
    WriteRaw(value ? "true" : "false");
}

void JsonWriter::Write(std::int32_t value) {
    WriteRaw(ToStringFast(value));
}

void JsonWriter::Write(std::int64_t value) {
    WriteRaw(std::to_string(value));
}

void JsonWriter::Write(std::uint64_t value) {
    WriteRaw(std::to_string(value));
}

void JsonWriter::Write(float value) {
    WriteReal(*this, value, JsonText::FloatDigits);
}

void JsonWriter::Write(double value) {
    WriteReal(*this, value, JsonText::DoubleDigits);
}

void JsonWriter::Write(Vector2 value) {
    WriteRaw(JsonText::Composite({{"x", value.x}, {"y", value.y}}, Spell));
}

void JsonWriter::Write(Vector3 value) {
    WriteRaw(JsonText::Composite({{"x", value.x}, {"y", value.y}, {"z", value.z}}, Spell));
}

void JsonWriter::Write(Vector4 value) {
    WriteRaw(JsonText::Composite({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}, Spell));
}

void JsonWriter::Write(Quaternion value) {
    Write(Vector4(value.x, value.y, value.z, value.w));
}

void JsonWriter::Write(const Rect& value) {
    WriteRaw(
        JsonText::Composite({{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}}, Spell));
}

void JsonWriter::Write(const Color& value) {
    WriteRaw(JsonText::Composite({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}, Spell));
}

std::string JsonWriter::ToStringFast(int number) {
    return std::string(IntExtension::ToStringFast(number));
}

void JsonWriter::Open(std::string_view bracket, WriterContext context) {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    // The bracket is put in the parent's context, so after a name it stays on that line; only then
    // does the new context go on top.
    Put(bracket);
    ctx_stack.push_back(context);
    if (PrettyPrint) indentation += indent_value;
}

void JsonWriter::Close(std::string_view bracket, Condition condition) {
    // Only the top of the containers open at a mark is kept, so none of them may close before it goes.
    if (innermost && ctx_stack.size() > 1 && ctx_stack.size() <= innermost->depth) {
        throw JsonException("Can't close here what was open at the mark");
    }
    DoValidation(condition);
    PutNewline(false);
    if (ctx_stack.size() > 1) ctx_stack.pop_back();
    has_reached_end = ctx_stack.size() == 1;
    // Cleared before the bracket is put, or Put would take the bracket for a value after a name
    // and leave out its indentation.
    ctx_stack.back().ExpectingValue = false;
    if (PrettyPrint) indentation -= indent_value;
    Put(bracket);
}

void JsonWriter::DoValidation(Condition condition) {
    WriterContext& context = ctx_stack.back();
    // Counted even with Validate off, because PutNewline needs Count for the commas. A value after
    // a name is not counted, so the pair is one item.
    if (!context.ExpectingValue) ++context.Count;
    if (!Validate) return;
    if (has_reached_end) throw JsonException("A complete JSON symbol has already been written");

    const bool expectsProperty = context.InObject && !context.ExpectingValue;
    switch (condition) {
    case Condition::InArray:
        if (!context.InArray) throw JsonException("Can't close an array here");
        break;
    case Condition::InObject:
        if (!expectsProperty) throw JsonException("Can't close an object here");
        break;
    // Used for opening a container, which unlike a plain value may also stand at the root.
    case Condition::NotAProperty:
        if (expectsProperty) throw JsonException("Expected a property");
        break;
    case Condition::Property:
        if (!expectsProperty) throw JsonException("Can't add a property here");
        break;
    case Condition::Value:
        if (!context.InArray && !context.ExpectingValue) throw JsonException("Can't add a value here");
        break;
    }
}

void JsonWriter::PutNewline(bool addComma) {
    const WriterContext& context = ctx_stack.back();
    if (context.ExpectingValue) return;
    // Count already includes the current item, so the first, at 1, gets no comma and the second,
    // at 2, does.
    if (addComma && context.Count > 1) Emit(",");
    if (PrettyPrint) Emit("\n");
}

void JsonWriter::Put(std::string_view text) {
    if (PrettyPrint && !ctx_stack.back().ExpectingValue) {
        // With Validate off, surplus closing calls can take indentation below zero, which would
        // turn into a huge size.
        Emit(std::string(static_cast<std::size_t>(std::max(indentation, 0)), ' '));
    }
    Emit(text);
}

void JsonWriter::PutString(std::string_view text) {
    const std::string_view quote = escapeStrings ? "\\\"" : "\"";
    literal = quote;
    JsonText::AppendEscaped(literal, text);
    literal += quote;
    Put(literal);
}

void JsonWriter::Emit(std::string_view text) {
    if (stream && !innermost) {
        *stream << text;
    } else {
        Output() += text;
    }
}

std::string& JsonWriter::Output() {
    if (stream) return held;
    return buffer ? *buffer : inst_string_builder;
}

} // namespace Zeph::XJson
