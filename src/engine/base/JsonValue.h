#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A parsed piece of JSON. Asking it for a kind that it is not throws DataError.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    struct Member;
    /// In the order of the text.
    using Object = std::vector<Member>;

    /// Allows comments. Throws DataError for a malformed or absurdly nested text.
    static JsonValue Parse(std::string_view text);

    bool IsNull() const { return Is<std::nullptr_t>(); }
    bool IsNumber() const { return Is<std::int64_t>() || Is<std::uint64_t>() || Is<double>(); }
    bool IsText() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Object>(); }

    bool Flag() const;
    double Number() const;
    const std::string& Text() const;
    const Array& Items() const;
    const Object& Members() const;
    /// The member of an object under this key, or null.
    const JsonValue* Find(std::string_view key) const;

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> Content;

private:
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(Content);
    }
};

struct JsonValue::Member {
    std::string Key;
    JsonValue Value;
};

} // namespace Engine
