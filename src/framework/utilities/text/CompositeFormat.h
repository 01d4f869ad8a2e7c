#pragma once

#include "engine/base/Format.h"
#include "framework/Zeph.h"

namespace Zeph {

std::string CompositeFormatTexts(std::string_view pattern, std::span<const std::string> texts);

/// A stricter Format that can pad whole numbers: "{0:D2}" and "{0:00}" show 7 as "07". A placeholder that is malformed
/// or has no argument throws std::invalid_argument.
template <class... Arguments>
std::string CompositeFormat(std::string_view pattern, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> texts{ToText(arguments)...};
    return CompositeFormatTexts(pattern, texts);
}

} // namespace Zeph
