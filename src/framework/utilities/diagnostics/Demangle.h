#pragma once

#include <optional>
#include <string>
#include <typeinfo>

namespace Zeph {

/// The name of a symbol or type as the source spells it; none when the compiler's spelling cannot be read back.
std::optional<std::string> Demangle(const char* mangled);
std::optional<std::string> Demangle(const std::type_info& type);

} // namespace Zeph
