#include "framework/utilities/text/StringBuilderExtension.h"

namespace Zeph::StringBuilderExtension {

int Indent() {
    return StringExtension::Statics().Indent;
}

void SetIndent(int level) {
    StringExtension::Statics().Indent = level;
}

std::string& IndentAppend(std::string& sb, std::string_view value) {
    return sb.append(StringExtension::GetIndent(Indent())).append(value);
}

std::string& IndentAppendLine(std::string& sb, std::string_view value) {
    return IndentAppendLineUnix(sb, value);
}

std::string& AppendLineWindows(std::string& sb, std::string_view value) {
    return sb.append(value).append(StringExtension::WindowNewLine);
}

std::string& IndentAppendLineWindows(std::string& sb, std::string_view value) {
    return AppendLineWindows(IndentAppend(sb, value));
}

std::string& AppendLineUnix(std::string& sb, std::string_view value) {
    return sb.append(value).append(StringExtension::UnixNewLine);
}

std::string& IndentAppendLineUnix(std::string& sb, std::string_view value) {
    return AppendLineUnix(IndentAppend(sb, value));
}

} // namespace Zeph::StringBuilderExtension
