/*
 * Maps and compares letter case one code point at a time, under a fixed locale that is made on
 * first use and then kept. Compare builds on ToLower, and both case mappings share MapCase.
 */
#include "framework/utilities/text/Unicode.h"

#include "engine/base/Utf8.h"
#include "framework/Zeph.h"

#include <clocale>
#include <cwctype>

namespace Zeph::Unicode {
namespace {

locale_t NeutralLocale() {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Where the system offers no C.UTF-8 locale, the plain C locale takes its place.
    static const locale_t neutral = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    return neutral;
}

std::string MapCase(std::string_view text, std::wint_t (*map)(std::wint_t, locale_t)) {
    std::string mapped;
    for (std::size_t at = 0; at < text.size();) {
        Utf8::Append(mapped, map(Utf8::Next(text, at), NeutralLocale()));
    }
    return mapped;
}

} // namespace

std::string_view FirstCharacter(std::string_view text) {
    std::size_t end = 0;
    if (!text.empty()) Utf8::Next(text, end);
    return text.substr(0, end);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

bool IsUpper(char32_t character) {
    return iswupper_l(character, NeutralLocale()) != 0;
}

int Compare(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    // The operands are swapped because capitals have the smaller bytes: "apple" against "Apple"
    // gives a negative result. Only identical texts give 0.
    return order != 0 ? order : b.compare(a);
}

} // namespace Zeph::Unicode
