#pragma once

#include <string>

namespace Zeph {

/// Calls the function from a frame of its own in code that no debug information describes: this file's code is
/// built without it.
std::string CallWithoutDebugInformation(std::string (*function)());

} // namespace Zeph
