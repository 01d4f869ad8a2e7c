#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A minimal, forgiving JSON codec over plain containers, with no exceptions and no mapping to types.
namespace Zeph::PlainJson {

struct Value;
using List = std::vector<Value>;
using Dictionary = std::vector<std::pair<std::string, Value>>;

/// Any JSON value; null by default.
struct Value : std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, List, Dictionary> {
    using variant::variant;
};

namespace Json {

/// The first value of the text; null when it is malformed.
Value Deserialize(std::string_view json);

std::string Serialize(const Value& value);

} // namespace Json
} // namespace Zeph::PlainJson
