/*
 * Checks the base helpers: JSON to and from described structs, text formatting, Euler angles and
 * random ranges. The JSON tests share Sample, whose Describe ties each JSON name to a member for
 * both directions.
 */
#include "engine/base/Json.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Has one field of each kind under test, and holds a list of itself for nesting. Count starts at
// 7, so a field left alone can be told from one set to zero.
struct Sample {
    static void Describe(Fields<Sample>& fields) {
        fields.Add("Count", &Sample::Count).Add("Big", &Sample::Big).Add("Speed", &Sample::Speed);
        fields.Add("Text", &Sample::Text).Add("Place", &Sample::Place).Add("Tint", &Sample::Tint);
        fields.Add("Maybe", &Sample::Maybe).Add("ByNumber", &Sample::ByNumber).Add("Inner", &Sample::Inner);
    }
    bool operator==(const Sample&) const = default;

    int Count = 7;
    std::uint64_t Big = 0;
    float Speed = 0;
    std::string Text;
    Vector2 Place;
    Color Tint;
    std::optional<std::vector<int>> Maybe;
    std::map<int, std::string> ByNumber;
    std::vector<Sample> Inner;
};

// Values that are easily lost: an integer too large for a double to hold exactly, characters that
// need escaping, an infinity, which JSON has no number for, and an optional that holds an empty
// list rather than nothing.
const Sample Filled{-3,         ~0ull, 0.1f, "a\"\\\n\xc3\xa9", {1, Infinity}, Color::White(), std::vector<int>(),
                    {{4, "x"}}, {{}}};

TEST(Json, ReadsBackWhatItWrote) {
    EXPECT_EQ(FromJson<Sample>(ToJson(Filled)), Filled);
    EXPECT_EQ(FromJson<Sample>(ToJson(Filled, /*pretty*/ true)), Filled);
    EXPECT_EQ(ToJson(Vector3(1, 0.1f, -2)), R"({"x":1,"y":0.1,"z":-2})");
}

TEST(Json, LeavesAbsentFieldsAndSkipsUnknownOnesUnlessStrict) {
    EXPECT_EQ(FromJson<Sample>(R"({"Gone": [1, {}]})"), Sample());
    EXPECT_THAT([] { FromJson<Sample>(R"({"Inner": [{"Gone": 1}]})", {.Strict = true}); },
                ThrowsMessage<DataError>("Inner: unknown field \"Gone\""));
}

TEST(Json, TakesTheShortFormsOfHandWrittenFiles) {
    const auto sample = FromJson<Sample>(R"({"Place": [1, 2], /* note */ "Tint": "#ff000000"})", {.Strict = true});
    EXPECT_EQ(sample.Place, Vector2(1, 2));
    EXPECT_EQ(sample.Tint, (Color{1, 0, 0, 0}));
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 3000000000 is above the largest int, 2147483647, and 1e99 is above the largest float, about
    // 3.4e38.
    for (const char* text :
         {"", "null", "[]", "{", R"({"Count": 3000000000})", R"({"Count": 1.5})", R"({"Count": [1]})",
          R"({"Speed": 1e99})", R"({"Text": 1})", R"({"Place": 1})", R"({"Tint": "#12"})"}) {
        EXPECT_THROW(FromJson<Sample>(text), DataError) << text;
    }
    // Even the value of an unknown field, which is merely skipped, has its depth limited.
    EXPECT_THAT([] { FromJson<Sample>("{\"Gone\":" + std::string(1'000'000, '[')); },
                ThrowsMessage<DataError>(HasSubstr("nested")));
}

TEST(Format, FillsPlacesOnceAndLeavesStrayBraces) {
    // The inserted "{1}" is not filled again, doubled braces become single ones, and {2} stays
    // because there is no such argument.
    EXPECT_EQ(Format("{1} {0} {{0}} {2} {x} {", "{1}", 2.5f), "2.5 {1} {0} {2} {x} {");
}

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBack) {
    // Z turns the x axis onto y, then X turns y onto z. In the other order x would end on y.
    EXPECT_LT(glm::distance(Euler({90, 0, 90}) * Vector3(1, 0, 0), Vector3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, 200, -30})), Vector3(20, 200, 330)), 1e-3f);
}

TEST(RandomSource, StaysInRangeEvenAtTheExtremes) {
    RandomSource source(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(source.Range(-1, 2));
        // The span of all ints does not fit into an int itself.
        EXPECT_LT(source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  std::numeric_limits<int>::max());
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(source.Range(4, 4), 4);
}

} // namespace
} // namespace Engine
