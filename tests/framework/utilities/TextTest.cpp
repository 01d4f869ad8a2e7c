/*
 * Pins down the text helpers character by character: writing and parsing numbers, filling
 * placeholders, reading flat JSON, reshaping strings, editing lines and printing dates. Many calls
 * go through the builder that FastString::Get hands out by reference, so a result is copied or
 * compared before the next call uses the builder again. Two tests count allocations, which works
 * only after a first call has warmed the storage. The last one moves the engine's clock to a fixed
 * moment.
 */
#include "framework/utilities/text/DateHelper.h"
#include "framework/utilities/text/FastString.h"
#include "framework/utilities/text/FastStringReader.h"
#include "framework/utilities/text/FloatExtension.h"
#include "framework/utilities/text/FormatExtension.h"
#include "framework/utilities/text/IntExtension.h"
#include "framework/utilities/text/StringBuilderExtension.h"
#include "support/EngineTest.h"

#include <climits>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TextTest = EngineTest;
using Lines = std::vector<std::string>;

/// Each row holds a result and the text it should be.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
    }
}

std::string Appended(auto... value) {
    // ToString makes a copy, so the rows of one table can be collected although they are all
    // written through the same builder.
    return FastString::Get().Append(value...).ToString();
}

TEST_F(TextTest, NumbersAreWrittenDigitForDigit) {
    // INT_MIN has no positive counterpart, and -9007199254740993 lies just beyond what a double
    // can hold, so neither may take the easy route through negation or floating point. Append
    // keeps three decimals by default and sends halves to the even digit: 0.0625 is 62.5
    // thousandths and becomes 0.062. ToStringFast takes a scale instead and cuts: 1.05f is
    // slightly below 1.05, so times 100 it gives 104 and the text 1.04.
    ExpectTexts({
        {Appended(0), "0"},
        {Appended(99'999'999), "99999999"},
        {Appended(1'000'000'000), "1000000000"},
        {Appended(INT_MIN), "-2147483648"},
        {Appended(std::int64_t{-9'007'199'254'740'993}), "-9007199254740993"},
        {Appended("x"), "x"},
        {Appended(true), "true"},
        {Appended(2.0f), "2"},
        {Appended(-0.25f), "-0.25"},
        {Appended(1.05f), "1.05"},
        {Appended(3.14159f), "3.142"},
        {Appended(0.0005f), "0"},
        {Appended(0.0015f), "0.002"},
        {Appended(1.9996f), "2"},
        {Appended(0.0625), "0.062"},
        {Appended(0.125, 2), "0.12"},
        {Appended(2.9, 0), "2"},
        {Appended(-2147483646.5, 40), "-2147483646.5"},
        {Appended(std::nanf("")), "NaN"},
        {Appended(-Infinity), "-Infinity"},
        {Appended(-std::numeric_limits<double>::max()), "-1.7976931348623157e+308"},
        {FloatExtension::ToStringFast(2, 100), "2.0"},
        {FloatExtension::ToStringFast(-0.75f, 100), "-0.75"},
        {FloatExtension::ToStringFast(1.05f, 100), "1.04"},
        {FloatExtension::ToStringFast(3.999f, 10), "3.9"},
        {FloatExtension::ToStringFast(999.0625f, 1e5), "999.06250"},
        {FloatExtension::ToStringFast(1000.125f, 1e4), "1000.1250"},
        {IntExtension::ToStringFast(999), "999"},
        {IntExtension::ToStringFast(1000), "1000"},
        {IntExtension::ToStringFast(-1), "-1"},
        {IntExtension::ToStringFast(-7, "T{0:D2}"), "T-07"},
    });

    std::array<char, 3> table{};
    // Three digits from index 1 would need a fourth place in the table.
    EXPECT_THROW(IntExtension::Fill(100, table, 1), std::out_of_range);
    EXPECT_THROW(FloatExtension::Fill(Infinity, table, 0), std::out_of_range);
    EXPECT_EQ(IntExtension::FillPositive(100, table, 0), 3);
    // The digits fill the table completely and no terminator follows, so the view needs its
    // length.
    EXPECT_EQ(std::string_view(table.data(), 3), "100");
    EXPECT_EQ(IntExtension::GetLengthPositive(0), 1);
    EXPECT_EQ(IntExtension::GetLengthPositive(INT_MAX), 10);
    EXPECT_THROW(IntExtension::GetLengthPositive(-1), std::invalid_argument);
    EXPECT_THROW(IntExtension::FillPositive(-1, table, 0), std::invalid_argument);
}

TEST_F(TextTest, NumbersForPlayersAreGroupedAndRoundHalvesToEven) {
    using namespace FormatExtension;
    // 2.5 goes down to 2 and 3.5 up to 4, both even. Whatever rounds to zero gives an empty text
    // in ToFormattedString but 0 for coins. A negative amount that rounds to zero loses its sign.
    // In ToFixedDecimal the width counts digits only, so -13.5 with three becomes -014.
    ExpectTexts({
        {ToFormattedString(-1234567), "-1,234,567"},
        {ToFormattedString(2.5), "2"},
        {ToFormattedString(3.5f), "4"},
        {ToFormattedString(-2.5), "-2"},
        {ToFormattedString(999999.5), "1,000,000"},
        {ToFormattedString(0.5), ""},
        {ToFormattedString(-0.2f), ""},
        {ToFormattedString("1 234"), "1 234"},
        {ToCoinFormattedString(0), "0"},
        {ToCoinFormattedString(1.5), "2"},
        {ToCurrencyFormattedString(1234.5), "¤1,234.50"},
        {ToCurrencyFormattedString(0.125), "¤0.12"},
        {ToCurrencyFormattedString(-1234.375), "-¤1,234.38"},
        {ToCurrencyFormattedString(-0.001), "¤0.00"},
        {ToFixedDecimal(2.5, 3), "002"},
        {ToFixedDecimal(-0.5, 2), "00"},
        {ToFixedDecimal(-13.5, 3), "-014"},
    });
}

TEST_F(TextTest, AFormattedNumberIsRememberedBeyondTheLifeOfItsPattern) {
    std::string pattern = "A pattern too long for a string's own storage: {0}";
    // The pattern given here is a temporary that dies with the statement, so the remembered entry
    // must own its key. The second call passes equal text from other storage and has to find the
    // same result without allocating, which is why the pattern is too long to be held inline.
    const std::string* first = &StringExtension::Format(std::string(pattern), 0);
    EXPECT_EQ(AllocationsDuring([&] { EXPECT_EQ(&StringExtension::Format(pattern, 0), first); }), 0u);
    EXPECT_EQ(StringExtension::Format("{0:D2}", 0), "00");
}

TEST_F(TextTest, ParsingValidatesNothingAndWraps) {
    // Each character adds its code minus that of '0' to ten times the sum so far, digit or not: 1a
    // gives 10 + 49 = 59, and the line feed in the second gives 120 - 38 = 82. 4294967297 is 2^32
    // + 1 and wraps to 1.
    const std::pair<const char*, int> rows[] = {
        {"", 0},    {"-", 0},     {"-42", -42},      {"007", 7},
        {"1a", 59}, {"12\n", 82}, {"4294967297", 1}, {"-2147483648", INT_MIN},
    };
    for (const auto& [text, number] : rows) {
        EXPECT_EQ(IntExtension::ToInt32(text), number) << text;
    }
}

TEST_F(TextTest, BitsAndIncrementsWrap) {
    // Bit positions wrap at 32, so 33 asks for bit 1.
    EXPECT_TRUE(IntExtension::HasBit(2, 33));
    EXPECT_EQ(IntExtension::RandomBit(0), -1);
    EXPECT_EQ(LongExtension::RandomBit(LongExtension::AddBit(0, 40)), 40);
    std::set<int> drawn;
    // With three bits to choose from, a hundred even draws leave practically no chance of missing
    // one. Bit 31 shows that the sign bit takes part.
    for (int i = 0; i < 100; ++i) {
        drawn.insert(IntExtension::RandomBit(INT_MIN | 0b1010));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3, 31));

    EXPECT_EQ(IntExtension::IncrementCeil(8, 10, 1, 0), 9);
    // Past the ceiling, the excess is counted on from the floor: 8 + 3 = 11 is 1 over 10, giving 2
    // + 1 = 3. The next line goes round twice: 19 is 9 over, 2 + 9 = 11 is again 1 over, and the
    // result is 3.
    EXPECT_EQ(IntExtension::IncrementCeil(8, 10, 3, 2), 3);
    EXPECT_EQ(IntExtension::IncrementCeil(8, 10, 11, 2), 3);
}

TEST_F(TextTest, PlaceholdersAreReplacedOnce) {
    // Inserted text is not searched again, even where it completes a placeholder: in {0{0} the
    // closing brace put in produces {0}, which stays. {10} is not mistaken for {1} or {0}. The
    // JSON key gets a small first letter, also beyond ASCII.
    ExpectTexts({
        {FastString::Format("{0}/{0}", 3), "3/3"},
        {FastString::Format("{1}-{0}", "x", "y"), "y-x"},
        {FastString::Format("{10} {0}!", -512), "{10} -512!"},
        {FastString::Format("{0}{0}", ""), ""},
        {FastString::Format("a{0}", "{0}{0}"), "a{0}{0}"},
        {FastString::Format("{0{0}", "}"), "{0}"},
        {FastString::Format("<{0}>", std::string(100, 'x')), "<" + std::string(100, 'x') + ">"},
        {FastString::Get().AppendJsonKey("Élan", true).AppendStringEscaped("a").ToString(), "\"élan\":\"a\""},
    });
    // Lengths count the bytes of UTF-8.
    EXPECT_EQ(FastString::Get().Append("Élan").Length, 5);
}

/// Whether Format takes these replacements.
template <class... Replacements>
concept Formattable = requires(const Replacements&... replacements) {
    // Nothing runs here; the concept only asks whether the call would compile. Unwanted types must
    // therefore be turned away by the signature, as an error inside the function's body would not
    // make the concept false.
    FastString::Format("{0}", replacements...);
};

// A number that is not a whole int would be cut silently, so it must become a text first.
static_assert(Formattable<int> && Formattable<std::string> && Formattable<int, const char*, std::string_view>);
static_assert(!Formattable<float> && !Formattable<double> && !Formattable<bool> && !Formattable<std::int64_t>);
// Between one and three replacements are accepted.
static_assert(!Formattable<> && !Formattable<int, int, int, int>);

template <class Number>
concept Replaceable = requires(FastString& text, Number number) {
    text.ReplaceFormat(0, number);
};

static_assert(Replaceable<int> && !Replaceable<float> && !Replaceable<double>);

TEST_F(TextTest, ClocksCountWholeSeconds) {
    // The loop ends at 99:59, so minutes run past 59 instead of turning into hours. ASSERT stops
    // at the first wrong second, where EXPECT could report thousands.
    for (int seconds = 0; seconds < 6000; ++seconds) {
        ASSERT_EQ(FastString::Get().AppendTickAsTime(seconds * DateHelper::SecondToTick).View(),
                  CompositeFormat("{0:00}:{1:00}", seconds / 60, seconds % 60));
    }
    // 309 seconds are 5 minutes and 9 seconds. 125 hours are five days and 5 hours: the first
    // format shows the 5, the second all 125, and the third no hours at all.
    const TimeSpan span = TimeSpan::FromHours(125) + TimeSpan::FromSeconds(309);
    ExpectTexts({
        {FastString::Get().AppendTickAsTimeHH_MM_SS(span).ToString(), "05:05:09"},
        {DateHelper::GetFormattedTime(span), "125:05:09"},
        {DateHelper::GetTimeInMinSec(span), "05:09"},
    });
}

TEST_F(TextTest, AWarmBuilderAllocatesNothing) {
    // Fifteen characters fit into 16 bytes, sixteen no longer do: one byte stays spare, and the
    // buffer doubles to 32.
    EXPECT_EQ(FastString::Get().Append("123456789012345").Buffer.size(), 16u);
    EXPECT_EQ(FastString::Get().Append("1234567890123456").Buffer.size(), 32u);

    const auto build = [] {
        FastString& text = FastString::Get().AppendJsonKey("AKeyOfMoreThanTwentyFourLetters", true).Append("{0} {1}");
        text.Append(INT_MIN).Append(0.5f).Append(1e300).AppendSecondAsTime(75).Random(9);
        text.ReplaceFormat(0, INT_MIN).ReplaceFormat(1, "a replacement of some length");
    };
    // The first run grows the storage to the size these texts need; the counted run then repeats
    // the same calls within it.
    build();
    EXPECT_EQ(AllocationsDuring(build), 0u);
}

TEST_F(TextTest, TheReaderWalksFlatJsonAndStopsAtItsEnd) {
    FastStringReader reader(R"({"a": -3, "b":1.25, "c":true, "d":"x y", "e":[ ], "f":12)");
    int whole = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    EXPECT_EQ(reader.ReadKey(), "a");
    reader.ReadNextValue(whole);
    // The key b was not read first: reading a value moves on to the next one by itself.
    reader.ReadNextValue(real);
    reader.ReadNextValue(flag);
    reader.ReadKey();
    reader.ReadNextValue(text);
    EXPECT_EQ(std::tuple(whole, real, flag, text), std::tuple(-3, 1.25f, true, "x y"));
    EXPECT_EQ(Logged.at(1), "ReadNextValue  -3,-3");

    reader.GoToArrayStart();
    EXPECT_FALSE(reader.ArrayHasNextElement());
    // The text stops right after 12, without a closing brace, so reading on runs into its end.
    // Typed reads throw there, SkipChar does nothing harmful, and ReadKey answers with no key.
    EXPECT_THROW(reader.ReadNextValue(whole), std::out_of_range);
    reader.SkipChar();
    EXPECT_THROW(reader.ReadNextValue(flag), std::out_of_range);
    EXPECT_THROW(reader.ReadNextValue(text), std::out_of_range);
    EXPECT_EQ(reader.ReadKey(), std::nullopt);

    // More fraction digits than an int holds still give the number.
    FastStringReader precise(R"({"g":-2.123456789012})");
    precise.ReadNextValue(real);
    EXPECT_FLOAT_EQ(real, -2.123456789012f);
}

TEST_F(TextTest, TextsAreReshaped) {
    using namespace StringExtension;
    // In the first row aaa bbb takes 7 of the 8 places and ccc would go beyond them, so the break
    // replaces the space before it. An identifier may not begin with a digit, hence the underscore
    // in front, and the two bytes of è become a single one. Between stops at the first closing
    // bracket after the opening one, and Remove takes out only the first match.
    ExpectTexts({
        {Wrap("aaa bbb ccc", 8, "\n"), "aaa bbb\nccc"},
        {Wrap("aaa|bbb", 8, "|"), "aaa|bbb"},
        {Wrap("aaaa bbb", 4, ""), "\naaaa\nbbb"},
        {ToSourceIdentifier("3d-modèl"), "_3d_mod_l"},
        {AddSpacesToColumnName("MaxValueHTMLTextA"), "Max Value HTMLTextA"},
        {ToUpperSeparated("fooBar2é", "_"), "FOO_BAR_2É"},
        {Between("a[b]c]", "[", "]"), "b"},
        {Remove("abab", "b"), "aab"},
        {ToUpperFirstChar("élan"), "Élan"},
    });
    // The last bracket is never closed, so it yields no match.
    EXPECT_THAT(Matches("a[1]b[22]c[", "[", "]", false), ElementsAre("1", "22"));
    EXPECT_THAT(Matches("a[1]b", "[", "]", true), ElementsAre("[1]"));
    EXPECT_THAT(Matches("abc", "", "", true), IsEmpty());
    // The first closing bracket stands before the opening one, which leaves no text between them
    // to return.
    EXPECT_THROW(Between("]a[b]", "[", "]"), std::out_of_range);
    EXPECT_EQ(WordCount("  two   words "), 2);
    EXPECT_TRUE(ContainsAll("Sylva", true, {"SYL", "VA"}));
    EXPECT_FALSE(ContainsAny("Sylva", false, {"SYL", "VA"}));
}

TEST_F(TextTest, TheStableHashNeverChanges) {
    // The numbers fix the algorithm itself: any change to it would make hashes stored earlier
    // useless, even if it spread the values just as well.
    EXPECT_EQ(StringExtension::GetStableHashCode(""), 757602046);
    EXPECT_EQ(StringExtension::GetStableHashCode("a"), -842352707);
    EXPECT_EQ(StringExtension::GetStableHashCode("abc"), -320589142);
}

TEST_F(TextTest, LinesAreEditedAndMissesLogged) {
    Lines lines{"head", "mark", "begin", "x", "end", "a-b-c"};
    StringExtension::InsertBefore(lines, "mark", "never");
    EXPECT_THAT(TakeErrors(), ElementsAre("InsertBefore: element not found: mark"));
    // Both lines exist, but in the opposite order, so the pair counts as not found and the list
    // stays as it is.
    StringExtension::RemoveBetween(lines, "end", "begin");
    EXPECT_EQ(Logged.back(), "Unable to find element: end begin");

    // The text is split at its line feed into two entries. RemoveBetween then takes out begin and
    // end together with the line between them.
    StringExtension::InsertBefore(lines, "begin", "1\n2");
    StringExtension::RemoveBetween(lines, "begin", "end");
    StringExtension::RemoveFromLine(lines, "-", true);
    StringExtension::RemoveFromLine(lines, "", true);
    // head, mark and abc all contain an a; with false only the first of them is replaced.
    StringExtension::ReplaceWithLine(lines, "a", "first", false);
    EXPECT_THAT(lines, ElementsAre("first", "mark", "1", "2", "abc"));

    std::string file;
    // One level means four spaces, and only the Indent variants write them. Doubled braces in a
    // pattern come out as one.
    StringBuilderExtension::SetIndent(1);
    StringBuilderExtension::IndentAppendLineUnixFormat(file, "{0} {{", "x");
    StringBuilderExtension::AppendLineWindowsFormat(file, "{1}{0}", 1, 2);
    EXPECT_EQ(file, "    x {\n21\r\n");
    EXPECT_THROW(StringBuilderExtension::AppendLineUnixFormat(file, "{1}", 1), std::invalid_argument);
}

TEST_F(TextTest, DatesComeFromTheEnginesClock) {
    // The engine's date is its start plus the time it has run, so the time already passed is
    // subtracted to make the sum hit the wanted second.
    Clock.StartDate = 1709622489 - Clock.Now();
    ExpectTexts({
        {DateHelper::GetTimeStamp(), "20240305070809"},
        {DateHelper::GetPathFormatted(), "2024_03_05_07_08_09"},
        {DateHelper::GetRealTime(), "638452192890000000"},
        {DateTime::UtcNow().ToString("dddd, dd MMMM"), "Tuesday, 05 March"},
        {DateHelper::GetFormattedTime(DateTime{}), "0001-01-01 00:00:00"},
        {DateHelper::GetFormattedTime(DateHelper::EpochToTime(946'684'800'000)), "2000-01-01 00:00:00"},
    });
    EXPECT_EQ(DateHelper::ToEpochTime(DateTime::UtcNow()), 1'709'622'489'000);
    EXPECT_THROW(DateHelper::EpochToTime(LLONG_MAX), std::out_of_range);
    // 1000 for 3 finished items is 333 each in whole numbers, and 7 are left: 333 · 7 = 2331. With
    // none finished there is no rate to go by, and the answer is 0 instead of a division by zero.
    EXPECT_EQ(DateHelper::CalculateRemainingTime(1000, 3, 10), 2331);
    EXPECT_EQ(DateHelper::CalculateRemainingTime(1000, 0, 10), 0);
}

} // namespace
} // namespace Zeph
