#pragma once

#include <string>
#include <string_view>

/// Letter case in UTF-8 texts, the same whatever the user's locale.
namespace Zeph::Unicode {

/// The bytes of the first character; none for an empty text.
std::string_view FirstCharacter(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool IsUpper(char32_t character);

/// Below, at or above 0, in the order of a dictionary: case only decides between equal words, lower case first.
int Compare(std::string_view a, std::string_view b);

} // namespace Zeph::Unicode
