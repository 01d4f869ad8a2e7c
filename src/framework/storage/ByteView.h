#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Zeph {

/// Bytes that belong to somebody else.
using ByteView = std::span<const std::uint8_t>;

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace Zeph
