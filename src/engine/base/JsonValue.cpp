/*
 * Parses JSON text into a tree of JsonValue and reads that tree back by kind. The parser sends its
 * events to a builder, which writes each value straight into its place, guided by a stack of the
 * containers still open. The accessors then look at which alternative the variant holds and throw
 * DataError when it is another one.
 */
#include "engine/base/JsonValue.h"

#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Everything that walks a value recurses, so the depth is bounded here, once.
constexpr std::size_t DeepestNesting = 128;

/// Builds a JsonValue from the events of the parser.
class Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        // The member goes in with a null value, which the next event fills through Next. A
        // repeated key adds a second member, and Find returns the first.
        std::get<JsonValue::Object>(open.back()->Content).push_back({std::move(key), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Cuts the library's bracketed tag off the front of the message. With no space in it, npos
        // + 1 wraps to 0 and the whole message stays.
        throw DataError(std::string(message.substr(message.find(' ') + 1)));
    }

    JsonValue Root;

private:
    JsonValue& Next() {
        if (open.empty()) return Root;
        if (auto* array = std::get_if<JsonValue::Array>(&open.back()->Content)) return array->emplace_back();
        return std::get<JsonValue::Object>(open.back()->Content).back().Value;
    }

    template <class T>
    bool Put(T value) {
        // Naming T picks the alternative exactly, with no conversion between the number kinds: 5
        // arrives as unsigned, -5 as signed.
        Next().Content.emplace<T>(std::move(value));
        return true;
    }

    template <class T>
    bool Open(T container) {
        if (open.size() == DeepestNesting) throw DataError("the JSON is nested too deeply");
        // The pointers on the stack stay valid because only the innermost open container grows,
        // and whatever it held before is already closed.
        open.push_back(&Next());
        open.back()->Content.emplace<T>(std::move(container));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<JsonValue*> open;
};

template <class T>
const T& Expect(const JsonValue& value, const char* kind) {
    if (const T* content = std::get_if<T>(&value.Content)) return *content;
    throw DataError(std::string("expected ") + kind);
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict*/ true, /*comments*/ true);
    // Root is a member, so without the move the return would copy the whole tree.
    return std::move(builder.Root);
}

bool JsonValue::Flag() const {
    return Expect<bool>(*this, "true or false");
}

double JsonValue::Number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&Content)) return static_cast<double>(*whole);
    if (const auto* whole = std::get_if<std::uint64_t>(&Content)) return static_cast<double>(*whole);
    return Expect<double>(*this, "a number");
}

const std::string& JsonValue::Text() const {
    return Expect<std::string>(*this, "a text");
}

const JsonValue::Array& JsonValue::Items() const {
    return Expect<Array>(*this, "an array");
}

const JsonValue::Object& JsonValue::Members() const {
    return Expect<Object>(*this, "an object");
}

// Throws when this is not an object. A key whose value is JSON null still gives a pointer, to a
// value for which IsNull is true.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.Key == key) return &member.Value;
    }
    return nullptr;
}

} // namespace Engine
