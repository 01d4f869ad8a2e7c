#pragma once

#include "framework/utilities/text/CompositeFormat.h"
#include "framework/utilities/text/StringExtension.h"

/// Line writers for generated files. Each appends to the text it is given and returns it.
namespace Zeph::StringBuilderExtension {

/// The shared indent level. Whoever raises it lowers it again.
int Indent();
void SetIndent(int level);

std::string& IndentAppend(std::string& sb, std::string_view value);
std::string& IndentAppendLine(std::string& sb, std::string_view value);

std::string& AppendLineWindows(std::string& sb, std::string_view value = "");
std::string& IndentAppendLineWindows(std::string& sb, std::string_view value);

std::string& AppendLineUnix(std::string& sb, std::string_view value = "");
std::string& IndentAppendLineUnix(std::string& sb, std::string_view value);

template <class... Args>
std::string& AppendLineWindowsFormat(std::string& sb, std::string_view pattern, const Args&... args) {
    return AppendLineWindows(sb, CompositeFormat(pattern, args...));
}

template <class... Args>
std::string& IndentAppendLineWindowsFormat(std::string& sb, std::string_view pattern, const Args&... args) {
    return IndentAppendLineWindows(sb, CompositeFormat(pattern, args...));
}

template <class... Args>
std::string& AppendLineUnixFormat(std::string& sb, std::string_view pattern, const Args&... args) {
    return AppendLineUnix(sb, CompositeFormat(pattern, args...));
}

template <class... Args>
std::string& IndentAppendLineUnixFormat(std::string& sb, std::string_view pattern, const Args&... args) {
    return IndentAppendLineUnix(sb, CompositeFormat(pattern, args...));
}

} // namespace Zeph::StringBuilderExtension
