#pragma once

#include "framework/storage/xjson/JsonToken.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Zeph::XJson {

/// Every failure of reading, writing or mapping JSON.
class JsonException : public std::runtime_error {
public:
    JsonException();
    explicit JsonException(const std::string& message);

    /// A symbol that the grammar does not allow where it stands.
    explicit JsonException(ParserToken token);

    /// A character that starts or continues no symbol.
    explicit JsonException(char32_t character);

    /// Any of the above, with the failure that led to it.
    template <class Reason>
    JsonException(const Reason& reason, std::exception_ptr inner) : JsonException(reason) {
        InnerException = std::move(inner);
    }

    std::exception_ptr InnerException;
};

} // namespace Zeph::XJson
