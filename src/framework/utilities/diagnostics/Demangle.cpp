#include "framework/utilities/diagnostics/Demangle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Zeph {

std::optional<std::string> Demangle(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    if (!name) return {};
    return name.get();
}

std::optional<std::string> Demangle(const std::type_info& type) {
    return Demangle(type.name());
}

} // namespace Zeph
