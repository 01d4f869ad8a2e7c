#pragma once

#include <string>

namespace Zeph {

/// Marks an enumeration field as a set of flags, for tools that edit it.
struct EnumFlagAttribute {
    std::string enumName;
};

} // namespace Zeph
