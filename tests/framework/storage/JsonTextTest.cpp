#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/JsonMapper.h"
#include "framework/storage/xjson/JsonTokenizer.h"
#include "framework/storage/xjson/PlainJson.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace Zeph::XJson {
namespace {

std::string Outcome(const std::function<std::string()>& action) {
    try {
        return action();
    } catch (const JsonException& error) {
        return error.what();
    }
}

template <class T>
std::string Spelled(const T& value) {
    JsonWriter writer;
    writer.Validate = false;
    writer.Write(value);
    return writer.ToString();
}

TEST(JsonReader, AcceptsItsDialectAndNamesEveryFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{'a\"': /* b */ [true,false,null], // c\n\"\": {}} ?", R"({"a\"":[true,false,null],"":{}})"},
        {"[-0,1.5e+2,2147483648,99999999999999999999]", "[0,150,2147483648,0]"},
        {R"(["\/\'\b\u00e9\uD83C\uDF33\uD83C"])", R"(["/'\b\u00E9\uD83C\uDF33\uFFFD"])"},
        {"true", "Invalid token 'True' in input string"},
        {"5", "Invalid token 'Number' in input string"},
        {"[1,]", "Invalid token '93' in input string"},
        {"{\"a\":1,}", "Invalid token '125' in input string"},
        {"{\"a\" null}", "Invalid token 'Null' in input string"},
        {"[1 2]", "Invalid token 'Number' in input string"},
        {"[1}", "Invalid token '125' in input string"},
        {"[01]", "Invalid character '1' in input string"},
        {"[1.]", "Invalid character ']' in input string"},
        {"[.5]", "Invalid character '.' in input string"},
        {"[+1]", "Invalid character '+' in input string"},
        {"[1e]", "Invalid character ']' in input string"},
        {"[nul1]", "Invalid character '1' in input string"},
        {"[/x]", "Invalid character 'x' in input string"},
        {R"(["\q"])", "Invalid character 'q' in input string"},
        {R"(["\u12g4"])", "Invalid character 'g' in input string"},
        {"{\"a\":[1", "Input doesn't evaluate to proper JSON text"},
        {"[\"a", "Input doesn't evaluate to proper JSON text"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Outcome([text = text] { return JsonMapper::ToObject(text)->ToJson(); }), expected) << text;
    }
}

TEST(JsonReader, ReportsNumberKindsAndReadsOneTextAfterAnother) {
    using enum JsonToken;
    JsonReader reader("[1, 1.0, 2147483648] {\"a\": 'b'} // end");
    std::vector<JsonToken> tokens;
    int texts = 0;
    while (reader.Read()) {
        tokens.push_back(reader.Token());
        texts += reader.EndOfJson();
    }
    EXPECT_EQ(tokens,
              (std::vector{ArrayStart, Int, Double, Long, ArrayEnd, ObjectStart, PropertyName, String, ObjectEnd}));
    EXPECT_EQ(texts, 2);
}

TEST(JsonWriter, SpellsValuesExactly) {
    const std::pair<float, const char*> floats[] = {
        {1, "1"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {NAN, "\"NaN\""},
        {-INFINITY, "\"-Infinity\""},
    };
    for (const auto& [number, text] : floats) {
        EXPECT_EQ(Spelled(number), text);
    }
    EXPECT_EQ(Spelled(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Spelled("\"\\\t/é\x7F"), R"("\"\\\t/\u00E9\u007F")");
    EXPECT_EQ(Spelled(Rect{1, 2, 3, 0.5f}), R"({"x":1,"y":2,"width":3,"height":0.5})");
    EXPECT_EQ(Spelled(Quaternion(4, 1, 2, 3)), R"({"x":1,"y":2,"z":3,"w":4})");
}

TEST(JsonWriter, LaysOutPrettyAndEmbeddedText) {
    const auto tree = JsonMapper::ToObject(R"({"a":1,"b":[2,3]})");
    EXPECT_EQ(JsonMapper::ToJsonPretty(*tree), "\n{\n \"a\": 1,\n \"b\": [\n  2,\n  3\n ]\n}");
    EXPECT_EQ(JsonMapper::ToJson(*tree, true), R"({\"a\":1,\"b\":[2,3]})");
}

TEST(JsonWriter, RefusesWhatIsNotJson) {
    // Brackets stand for themselves, n for a property name and v for a value.
    const std::pair<std::string_view, const char*> cases[] = {
        {"{}{", "A complete JSON symbol has already been written"},
        {"v", "Can't add a value here"},
        {"{v", "Can't add a value here"},
        {"[n", "Can't add a property here"},
        {"{nn", "Can't add a property here"},
        {"{[", "Expected a property"},
        {"{]", "Can't close an array here"},
        {"{n}", "Can't close an object here"},
        {"{n[]n{}}", R"({"n":[],"n":{}})"},
    };
    for (const auto& [calls, expected] : cases) {
        const auto play = [calls = calls] {
            JsonWriter writer;
            for (const char call : calls) {
                if (call == '{') writer.WriteObjectStart();
                if (call == '}') writer.WriteObjectEnd();
                if (call == '[') writer.WriteArrayStart();
                if (call == ']') writer.WriteArrayEnd();
                if (call == 'n') writer.WritePropertyName("n");
                if (call == 'v') writer.Write(nullptr);
            }
            return writer.ToString();
        };
        EXPECT_EQ(Outcome(play), expected) << calls;
    }
}

TEST(JsonWriter, TakesTextBackToAMarkThatIsNotKept) {
    std::ostringstream stream;
    JsonWriter writer(stream);
    writer.PrettyPrint = true;
    writer.WriteArrayStart();
    writer.Write(1);
    {
        JsonWriter::Mark kept = writer.SetMark();
        writer.Write(2);
        {
            const JsonWriter::Mark dropped = writer.SetMark();
            writer.WriteObjectStart();
            writer.WritePropertyName("x");
        }
        EXPECT_EQ(stream.str(), "\n[\n 1") << "a stream receives nothing while a mark is held";
        EXPECT_THROW(writer.WriteArrayEnd(), JsonException) << "the array was open at the mark";
        kept.Keep();
    }
    writer.Write(3);
    writer.WriteArrayEnd();
    EXPECT_EQ(stream.str(), "\n[\n 1,\n 2,\n 3\n]");
}

TEST(JsonWriter, LetsMarksGoInTheOppositeOrderFromTheOneTheyWereSetIn) {
    std::ostringstream stream;
    JsonWriter writer(stream);
    writer.WriteArrayStart();
    {
        JsonWriter::Mark outer = writer.SetMark();
        writer.Write(1);
        {
            const JsonWriter::Mark inner = writer.SetMark();
            writer.Write(2);
            EXPECT_THROW(outer.Keep(), std::logic_error) << "the inner mark may still take 2 back";
            EXPECT_THROW(writer.Reset(false), std::logic_error);
            EXPECT_EQ(stream.str(), "[");
        }
        writer.Write(3);
        outer.Keep();
    }
    // A mark that goes before one set after it takes the text of both back.
    std::unique_ptr<JsonWriter::Mark> first(new JsonWriter::Mark(writer.SetMark()));
    writer.Write(4);
    {
        JsonWriter::Mark second = writer.SetMark();
        writer.Write(5);
        first.reset();
        second.Keep();
    }
    writer.WriteArrayEnd();
    EXPECT_EQ(stream.str(), "[1,3]");
}

TEST(JsonWriter, KeepsItsRoomForTheNextMark) {
    // Counts what a stream is handed, and keeps none of it.
    struct Counter : std::streambuf {
        std::streamsize xsputn(const char*, std::streamsize count) override { return Handed += count, count; }
        int_type overflow(int_type character) override { return ++Handed, character; }
        std::streamsize Handed = 0;
    } counter;
    std::ostream stream(&counter);
    JsonWriter writer(stream);
    writer.WriteObjectStart();
    const auto entry = [&] {
        JsonWriter::Mark mark = writer.SetMark();
        writer.WritePropertyName("a name longer than a short text");
        writer.Write(1);
        mark.Keep();
    };
    entry();
    EXPECT_EQ(Engine::AllocationsDuring([&] {
                  for (int i = 0; i < 3; ++i) {
                      entry();
                  }
              }),
              0u);
    // The brace, four entries of 35 characters and the commas between them.
    EXPECT_EQ(counter.Handed, 1 + 4 * 35 + 3);
}

TEST(JsonData, KeepsKeyOrderAndGuardsItsKind) {
    JsonData data;
    EXPECT_EQ(data.ToJson(), "");
    EXPECT_THROW(data.Count(), std::logic_error);
    data.Set("b", 1);
    data.Set("a", std::nullopt);
    data.Insert(1, "list", JsonData());
    data["list"]->Add("x");
    data.Set("b", 2.5);
    EXPECT_EQ(data.ToJson(), R"({"b":2.5,"list":["x"],"a":null})");

    data.RemoveKey("list");
    EXPECT_EQ(data.ToJson(), R"({"b":2.5,"a":null})");
    EXPECT_EQ(data[0]->GetDouble(), 2.5);
    EXPECT_THROW(data[0]->GetInt(), std::logic_error);
    EXPECT_THROW(data.Add(1), std::logic_error);
    EXPECT_THROW(data["list"], std::out_of_range);
    EXPECT_TRUE(data.Equals(JsonData(data)));
    EXPECT_FALSE(data.Equals(*JsonMapper::ToObject(data.ToJson())));
}

TEST(PlainJson, RoundTripsAnyValueAndNeverThrows) {
    using namespace PlainJson;
    for (const char* text : {R"({"a":[1,2.5,"\n",true,null],"b":{}})", "7", "\"text\""}) {
        EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), text);
    }
    EXPECT_EQ(Json::Serialize(Json::Deserialize("{\"a\":")), "null");
}

TEST(JsonTokenizer, WritesThreeDecimals) {
    const std::string& text = JsonTokenizer::GetWriter();
    JsonTokenizer::Write(Vector2(1, -0.12345f));
    JsonTokenizer::Write(2.0);
    EXPECT_EQ(text, R"({"x":1.000,"y":-0.123}2.000)");
}

} // namespace
} // namespace Zeph::XJson
