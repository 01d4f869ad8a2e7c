#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads "-key value" pairs and switches off the command line.
namespace Zeph::CommandLineArgParser {

/// At first the process's own, or one empty text when it has none.
const std::vector<std::string>& Args();
void SetArgs(std::vector<std::string> commandLineArgs);
void AppendArgs(const std::vector<std::string>& newArgs);

bool HasKey(std::string_view key);

/// The argument after the key, or the default when the key is missing or last.
std::string GetStringKey(std::string_view key, std::string_view defaultValue = "");
/// The same; an argument that is not a whole number throws std::invalid_argument.
int GetIntKey(std::string_view key, int defaultValue);

} // namespace Zeph::CommandLineArgParser
