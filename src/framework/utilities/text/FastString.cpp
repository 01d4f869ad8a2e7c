/*
 * Builds text in a growable Buffer, of which the first Length characters count. Appends reserve
 * room, write at Length and then move it on, and they return the object so that calls chain.
 * Numbers other than int are first written to a local array. Clock texts are put together from
 * AppendClockField, while ReplaceFormat edits the text in place.
 */
#include "framework/utilities/text/FastString.h"

#include "engine/base/Lasting.h"
#include "engine/base/Random.h"
#include "framework/utilities/text/FloatExtension.h"
#include "framework/utilities/text/IntExtension.h"
#include "framework/utilities/text/Unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace Zeph {
namespace {

/// Room for the text of any number.
using Digits = std::array<char, FloatExtension::MaxLength>;

} // namespace

FastString& FastString::Get() {
    struct Shared {
        FastString Instance;
    };
    // Each call empties the one shared instance, so its text must be copied out before the next
    // Get.
    return Engine::Lasting<Shared>().Instance.Clear();
}

FastString& FastString::Clear() {
    Length = 0;
    return *this;
}

void FastString::EnsureCapacity(int length) {
    // An exact fit is not enough: 10 used plus 6 at a capacity of 16 still grows.
    while (Length + length >= capacity()) {
        Buffer.resize(2 * Buffer.size());
    }
}

// Neither reserves room nor changes Length; the caller does both.
void FastString::INTERNAL_SetString(std::string_view text, int startPosition) {
    text.copy(&Buffer[startPosition], text.size());
}

FastString& FastString::Append(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // May move the Buffer, so the text must not be a view into it.
    EnsureCapacity(length);
    INTERNAL_SetString(text, Length);
    Length += length;
    return *this;
}

FastString& FastString::Append(char c) {
    return Append(std::string_view(&c, 1));
}

FastString& FastString::Append(bool value) {
    return Append(value ? "true" : "false");
}

FastString& FastString::Append(int number) {
    EnsureCapacity(IntExtension::GetLength(number));
    Length = IntExtension::Fill(number, Buffer, Length);
    return *this;
}

FastString& FastString::Append(std::int64_t number) {
    Digits digits;
    return Append(std::string_view(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr));
}

FastString& FastString::Append(float number) {
    Digits digits;
    return Append(std::string_view(digits.data(), FloatExtension::Fill(number, digits, 0)));
}

FastString& FastString::Append(double number, int precision) {
    Digits digits;
    return Append(std::string_view(digits.data(), FloatExtension::Fill(number, digits, 0, precision)));
}

FastString& FastString::AppendNull() {
    return Append("null");
}

FastString& FastString::AppendLine(std::string_view text) {
    return Append(text).Append('\n');
}

FastString& FastString::AppendStringEscaped(std::string_view text) {
    return Append('"').Append(text).Append('"');
}

FastString& FastString::AppendJsonKey(std::string_view key, bool firstCharacterToLower) {
    // The first character may take several bytes, hence the size of its view. "PlayerName" becomes
    // "playerName".
    const std::size_t lowered = firstCharacterToLower ? Unicode::FirstCharacter(key).size() : 0;
    return Append('"').Append(Unicode::ToLower(key.substr(0, lowered))).Append(key.substr(lowered)).Append("\":");
}

// Gives at least two digits, and "00" for a negative value.
FastString& FastString::AppendClockField(std::int64_t value) {
    if (value < 10) Append('0');
    return Append(std::max<std::int64_t>(value, 0));
}

FastString& FastString::AppendSecondAsTime(int totalSeconds) {
    return AppendTickAsTime(totalSeconds * TimeSpan::TicksPerSecond);
}

FastString& FastString::AppendTickAsTime(std::int64_t tick) {
    // Minutes do not wrap at the hour: 3725 s gives "62:05".
    return AppendClockField(tick / TimeSpan::TicksPerMinute).Append(':').AppendClockField(TimeSpan{tick}.Seconds());
}

FastString& FastString::AppendTickAsTimeHH_MM_SS(std::int64_t tick) {
    return AppendClockField(tick / TimeSpan::TicksPerHour).Append(':').AppendTickAsTime(tick % TimeSpan::TicksPerHour);
}

FastString& FastString::AppendTickAsTimeHH_MM_SS(TimeSpan span) {
    // Drops whole days: 26 hours give "02:00:00", while the overload for ticks gives "26:00:00".
    return AppendTickAsTimeHH_MM_SS(span.Ticks % TimeSpan::TicksPerDay);
}

FastString& FastString::Random(int length) {
    constexpr int AlphabetSize = 20;
    for (int i = 0; i < length; ++i) {
        Append(static_cast<char>('0' + Engine::Random::Range(0, AlphabetSize)));
    }
    return *this;
}

FastString& FastString::ReplaceFormat(int formatIndex, std::string_view replacement) {
    // formatIndex must be 0 to 9, as it fills a single character.
    const std::array signs = {START_SIGN, static_cast<char>('0' + formatIndex), END_SIGN};
    const std::string_view placeholder(signs.data(), signs.size());
    const int growth = static_cast<int>(replacement.size()) - static_cast<int>(placeholder.size());

    std::size_t at = View().find(placeholder);
    while (at != std::string_view::npos) {
        EnsureCapacity(growth);
        const std::size_t tail = at + placeholder.size();
        // The tail moves before the replacement is written, or a longer one would overwrite it.
        // With the placeholder at 4 and five new characters, it goes from 7 to 9.
        std::memmove(&Buffer[at + replacement.size()], &Buffer[tail], Length - tail);
        INTERNAL_SetString(replacement, static_cast<int>(at));
        Length += growth;
        // Resumes after the inserted text, so a replacement that holds the placeholder is not
        // expanded again.
        at = View().find(placeholder, at + replacement.size());
    }
    return *this;
}

FastString& FastString::ReplaceFormat(int formatIndex, int replacement) {
    return ReplaceFormat(formatIndex, IntExtension::ToStringFast(replacement));
}

} // namespace Zeph
