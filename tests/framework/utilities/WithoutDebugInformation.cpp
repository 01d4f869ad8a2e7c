/*
 * Wraps the called function's text in parentheses, work that keeps this frame on the stack during
 * the call.
 */
#include "WithoutDebugInformation.h"

namespace Zeph {

[[gnu::noipa]] std::string CallWithoutDebugInformation(std::string (*function)()) {
    return "(" + function() + ")";
}

} // namespace Zeph
