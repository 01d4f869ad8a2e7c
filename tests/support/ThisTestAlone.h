#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Runs the command, a test program and its first arguments, on the current test alone, in the place of this process:
/// the child of a death test that shows what a program does. The command's own output goes to the standard error,
/// which the death test reads, and the program writes no report and no shard's status of this run.
[[noreturn]] void RunThisTestAlone(std::vector<std::string> command);

} // namespace Engine
