#pragma once

#include "framework/utilities/text/DateTime.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

/// What may stand in the placeholders' places: one to three whole numbers or texts. Any other number must be made a
/// text first, so that a fraction is never cut away unseen.
template <class T>
concept FormatReplacement = std::same_as<T, int> || std::convertible_to<const T&, std::string_view>;
template <class... T>
concept FormatReplacements = sizeof...(T) >= 1 && sizeof...(T) <= 3 && (FormatReplacement<T> && ...);

/// The one shared text builder. Once its buffer has grown, building a text allocates nothing.
/// Get and Format empty it, so take the result before calling anything else that may build a text.
class FastString {
public:
    static constexpr int INITIAL_CAPACITY = 16;

    /// The shared builder, emptied.
    static FastString& Get();

    /// The input with "{0}", "{1}" and "{2}" replaced, in turn, by the numbers and texts that follow it.
    template <class... Replacements>
    requires FormatReplacements<Replacements...>
    static std::string Format(std::string_view input, const Replacements&... replacements) {
        FastString& text = Get().Append(input);
        int formatIndex = 0;
        (text.ReplaceFormat(formatIndex++, replacements), ...);
        return text.ToString();
    }

    FastString(const FastString&) = delete;
    FastString& operator=(const FastString&) = delete;

    FastString& Clear();

    FastString& Append(std::string_view text);
    /// Without this, a literal would rather become a bool than a string_view.
    FastString& Append(const char* text) { return Append(std::string_view(text)); }
    FastString& Append(char c);
    FastString& Append(bool value);
    FastString& Append(int number);
    FastString& Append(std::int64_t number);
    FastString& Append(float number);
    FastString& Append(double number, int precision = 3);

    /// Appends a value of a higher layer's type, which knows how to write itself.
    template <class T>
    requires requires(const T& value, FastString& text) { value.AppendTo(text); }
    FastString& Append(const T& value) {
        value.AppendTo(*this);
        return *this;
    }

    FastString& AppendNull();
    FastString& AppendLine(std::string_view text);

    /// The text in double quotes. Nothing inside it is escaped.
    FastString& AppendStringEscaped(std::string_view text);

    /// The key in double quotes, and a colon.
    FastString& AppendJsonKey(std::string_view key, bool firstCharacterToLower);

    /// MM:SS. A field grows beyond two digits when it must, and a negative time reads as zero.
    FastString& AppendSecondAsTime(int totalSeconds);
    FastString& AppendTickAsTime(std::int64_t tick);

    /// HH:MM:SS. Ticks count all their hours; a span leaves out its whole days.
    FastString& AppendTickAsTimeHH_MM_SS(std::int64_t tick);
    FastString& AppendTickAsTimeHH_MM_SS(TimeSpan span);

    /// Appends random characters from the twenty that begin at '0'.
    FastString& Random(int length);

    /// Replaces every placeholder with this one-digit index. What it writes is not searched again.
    FastString& ReplaceFormat(int formatIndex, std::string_view replacement);
    FastString& ReplaceFormat(int formatIndex, int replacement);
    /// A fraction would be cut away unseen.
    FastString& ReplaceFormat(int formatIndex, double replacement) = delete;

    /// The text so far, valid until the builder next changes; so it cannot be appended to the builder itself.
    std::string_view View() const { return {Buffer.data(), static_cast<std::size_t>(Length)}; }
    std::string ToString() const { return std::string(View()); }

    /// The text is the first Length bytes of UTF-8; the rest is spare room.
    std::vector<char> Buffer = std::vector<char>(INITIAL_CAPACITY);
    int Length = 0;

private:
    static constexpr char START_SIGN = '{';
    static constexpr char END_SIGN = '}';

    FastString() = default;

    int capacity() const { return static_cast<int>(Buffer.size()); }
    void EnsureCapacity(int length);
    /// Writes into room that has been reserved, and leaves Length alone.
    void INTERNAL_SetString(std::string_view text, int startPosition);
    FastString& AppendClockField(std::int64_t value);
};

} // namespace Zeph
