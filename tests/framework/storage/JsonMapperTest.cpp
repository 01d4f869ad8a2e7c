#include "framework/storage/xjson/JsonMapper.h"

#include "Samples.h"
#include "engine/base/Log.h"
#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/JsonSerializer.h"
#include "framework/storage/xjson/MapperNumbers.h"
#include "framework/utilities/text/DateTime.h"

#include <gmock/gmock.h>
#include <sstream>

namespace Zeph::Samples {
namespace {

using namespace XJson;
using JsonMapper::ToObject;

struct Annotated {
    static void Describe(Fields<Annotated>& fields) {
        fields.Mark(JsonRename{"Old", "Plain"});
        fields.Mark(JsonDelete{"Retired"});
        fields.Add("chosen", &Annotated::Chosen).With(JsonMember{.IsPrivate = true}).With(JsonSerialize());
        fields.Add("hidden", &Annotated::Untouched).With(JsonMember{.IsPrivate = true});
        fields.Add("Ignored", &Annotated::Untouched).With(JsonIgnore());
        fields.Add("Shared", &Annotated::Untouched).With(JsonMember{.IsStatic = true});
        fields.Add("CONSTANT", &Annotated::Untouched).With(JsonMember{.IsLiteral = true});
        fields.Add("Property", &Annotated::Property).With(JsonMember{.IsProperty = true});
        fields.Add("Count", &Annotated::Untouched).With(JsonMember{.IsProperty = true, .IsReadOnly = true});
        fields.Add("Plain", &Annotated::Plain).Add("Retired", &Annotated::Untouched);
    }

    int Chosen = 0, Untouched = 0, Property = 0, Plain = 0;
};

/// Writes itself as an object, and fails halfway: for a negative number with an error, for `Odd` with something else.
struct Fragile {
    struct Oddity {};
    static constexpr int Odd = 13;

    static constexpr std::string_view TypeName = "Fragile";
    static void Describe(Fields<Fragile>& fields) {
        fields.Mark(ExporterFunc<const void*>([](const void* value, JsonWriter& writer) {
            writer.WriteObjectStart();
            writer.WritePropertyName("n");
            const int number = static_cast<const Fragile*>(value)->Number;
            if (number < 0) throw std::domain_error("negative");
            if (number == Odd) throw Oddity();
            writer.Write(number);
            writer.WriteObjectEnd();
        }));
    }

    int Number = 0;
};

/// Holds records by value, where the text's null cannot be held.
struct Grove {
    static constexpr std::string_view TypeName = "Grove";
    static void Describe(Fields<Grove>& fields) { fields.Add("Oldest", &Grove::Oldest).Add("Spot", &Grove::Spot); }

    Tree Oldest{.Age = 9};
    Vector2 Spot{1, 2};
};

struct Containers {
    static void Describe(Fields<Containers>& fields) {
        fields.Add("ById", &Containers::ById).Add("BySeason", &Containers::BySeason).Add("Set", &Containers::Set);
    }

    std::map<int, char> ById;
    std::map<Season, std::uint8_t> BySeason;
    std::set<std::string> Set = {"default"};
};

bool Loads(const std::string& text) {
    AnyRecord result;
    const bool loaded = JsonSerializer::Instance().TryLoad(RecordTypeOf<Tree>(), result, AsBytes(text));
    EXPECT_EQ(loaded, result != nullptr);
    return loaded;
}

TEST(JsonMapper, WritesFieldsInOrderAndTellsNullFromEmpty) {
    EXPECT_EQ(JsonMapper::ToJson(Tree{.Age = 1, .Height = 0.5f, .Rings = std::vector<int>(), .Place = Vector3(1)}),
              R"({"Age":1,"Height":0.5,"Alive":false,"Name":null,"Rings":[],"Planted":0,"Blooms":0,)"
              R"("Carvings":null,"Saplings":null,"Graft":null,"Place":{"x":1,"y":1,"z":1}})");

    const std::string text = JsonMapper::ToJson(OldOak());
    const auto oak = ToObject<Tree>(text);
    EXPECT_EQ(oak->Graft->Name, OldOak().Name);
    EXPECT_EQ(JsonMapper::ToJson(*oak), text);
}

TEST(JsonMapper, ImportersConvertScalars) {
    const auto tree = ToObject<Tree>(R"({"Age":"12","Height":"NaN","Alive":"1","Name":7,"Planted":3,"Blooms":1})");
    EXPECT_EQ(tree->Age, 12);
    EXPECT_TRUE(std::isnan(tree->Height));
    EXPECT_TRUE(tree->Alive);
    EXPECT_EQ(tree->Name, "7");
    EXPECT_EQ(tree->Planted, 3);
    EXPECT_EQ(tree->Blooms, Season::Summer);
    EXPECT_EQ(ToObject<std::vector<DateTime>>(R"(["03/05/2024 07:08:09"])")->at(0).ToString(), "2024-03-05 07:08:09");
    const auto spaced = ToObject<Tree>(R"({"Age":" \t12\r\n","Height":"\u000B0.5\f "})");
    EXPECT_EQ(spaced->Age, 12);
    EXPECT_EQ(spaced->Height, 0.5f);
    EXPECT_THROW(ToObject<Tree>(R"({"Age":"1 2"})"), JsonException);
    EXPECT_THROW(ToObject<Tree>(R"({"Age":"\u00A012"})"), JsonException) << "only the white space of ASCII";

    try {
        ToObject<Tree>(R"({"Age":true})");
        FAIL();
    } catch (const JsonException& error) {
        EXPECT_STREQ(error.what(), "Can't assign value 'True' (type Boolean) to type Int32");
    }
    JsonMapper::RegisterImporter<bool, int>([](bool flag) { return flag ? 100 : 0; });
    EXPECT_EQ(ToObject<Tree>(R"({"Age":true})")->Age, 100);
    JsonMapper::UnregisterImporters();
    EXPECT_FALSE(Loads(R"({"Age":"12"})"));
    EXPECT_TRUE(Loads(R"({"Height":12})"));
    JsonExtend::AddExtends();
}

template <class Number>
std::string Rewritten(const std::string& list) {
    return JsonMapper::ToJson(*ToObject<std::vector<Number>>(list));
}

TEST(JsonMapper, NarrowIntegersKeepTheirRange) {
    EXPECT_EQ(Rewritten<std::int8_t>("[-128,127]"), "[-128,127]");
    EXPECT_EQ(Rewritten<std::int16_t>("[-32768,32767]"), "[-32768,32767]");
    EXPECT_EQ(Rewritten<std::uint16_t>("[0,65535]"), "[0,65535]");
    EXPECT_THROW(Rewritten<std::int8_t>("[128]"), std::overflow_error);
    EXPECT_THROW(Rewritten<std::uint16_t>("[-1]"), std::overflow_error);
    EXPECT_THROW(Rewritten<std::int16_t>("[{}]"), JsonException);
}

TEST(JsonMapper, DecimalsAreWrittenInPlainDigits) {
    EXPECT_EQ(Rewritten<Decimal>("[0.1,-0.025,12.50,0.0,7,9223372036854775807,1.5e20,1e-7,1e-40]"),
              "[0.1,-0.025,12.5,0,7,9223372036854775807,150000000000000000000,0.0000001,0]");
    EXPECT_THROW(Rewritten<Decimal>("[8e28]"), std::overflow_error);
}

TEST(JsonMapper, AttributesChooseTheMembers) {
    const auto record = ToObject<Annotated>(
        R"({"chosen":1,"hidden":9,"Ignored":9,"Shared":9,"CONSTANT":9,"Retired":9,"Property":2,"Count":9,"Old":3})");
    EXPECT_EQ(record->Property, 2);
    EXPECT_EQ(JsonMapper::ToJson(*record), R"({"Plain":3,"Retired":0,"chosen":1})");
    EXPECT_THROW(ToObject<Annotated>(R"({"Count":true})"), JsonException) << "a read-only value is still read";
    EXPECT_NO_THROW(ToObject<Annotated>(R"({"CONSTANT":true})"));
}

TEST(JsonMapper, ANullRecordHeldByValueIsANewOne) {
    const auto grove = ToObject<Grove>(R"({"Oldest":null})");
    EXPECT_EQ(JsonMapper::ToJson(grove->Oldest), JsonMapper::ToJson(Tree()));
    EXPECT_EQ(ToObject<std::vector<Tree>>("[null]")->size(), 1u);
    EXPECT_THROW(ToObject<Grove>(R"({"Spot":null})"), JsonException) << "a vector is a value, which is never null";
}

TEST(JsonMapper, ADictionaryEntryThatFailsIsLeftOutWhole) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Severity, std::string_view message) { errors.emplace_back(message); });
    const std::map<std::string, Fragile> entries = {{"a", {1}}, {"b", {-1}}, {"c", {3}}};
    EXPECT_EQ(JsonMapper::ToJson(entries), R"({"a":{"n":1},"c":{"n":3}})");
    EXPECT_EQ(JsonMapper::ToJsonPretty(entries), "\n{\n \"a\": {\n  \"n\": 1\n },\n \"c\": {\n  \"n\": 3\n }\n}");

    std::ostringstream stream;
    JsonWriter writer(stream);
    JsonMapper::ToJson(TypeOf<std::map<std::string, Fragile>>(), &entries, writer);
    EXPECT_EQ(stream.str(), R"({"a":{"n":1},"c":{"n":3}})");
    Log::SetSink({});
    EXPECT_THAT(errors, testing::Each("b Cannot be Serialized!Dictionary<String, Fragile>negative"));
    EXPECT_EQ(errors.size(), 3u);
}

TEST(JsonMapper, WhateverLeavesAnEntryAStreamStillGetsTheTextBeforeIt) {
    using Entries = std::map<std::string, Fragile>;
    const Log::Sink failingLog = [](Log::Severity, std::string_view) { throw Fragile::Oddity(); };
    const std::pair<Entries, Log::Sink> cases[] = {
        {{{"a", {1}}, {"b", {Fragile::Odd}}}, {}},
        {{{"a", {1}}, {"b", {-1}}}, failingLog},
    };
    for (const auto& [entries, sink] : cases) {
        Log::SetSink(sink);
        std::ostringstream stream;
        JsonWriter writer(stream);
        EXPECT_THROW(JsonMapper::ToJson(TypeOf<Entries>(), &entries, writer), Fragile::Oddity);
        writer.WriteObjectEnd();
        EXPECT_EQ(stream.str(), R"({"a":{"n":1}})");
    }

    // An entry that fails inside another is taken out alone.
    Log::SetSink([](Log::Severity, std::string_view) {});
    const std::map<std::string, Entries> nested = {{"x", {{"a", {1}}, {"b", {-1}}}}, {"y", {}}};
    std::ostringstream stream;
    JsonWriter writer(stream);
    JsonMapper::ToJson(TypeOf<std::map<std::string, Entries>>(), &nested, writer);
    EXPECT_EQ(stream.str(), R"({"x":{"a":{"n":1}},"y":{}})");
    Log::SetSink({});
}

TEST(JsonMapper, MapsDictionariesAndSets) {
    const std::string text = R"({"ById":{"-1":"a","20":"b"},"BySeason":{"Summer":255},"Set":["x","y"]})";
    EXPECT_EQ(JsonMapper::ToJson(*ToObject<Containers>(text)), text);
    EXPECT_THROW(ToObject<Containers>(R"({"ById":{"1":"a","1":"b"}})"), JsonException);
    EXPECT_THROW(ToObject<Containers>(R"({"BySeason":{"Summer":256}})"), std::overflow_error);
}

TEST(JsonMapper, CutsOffACycleAtTheEleventhLevel) {
    const auto tree = std::make_shared<Tree>();
    tree->Graft = tree;
    auto level = JsonMapper::ToObject(JsonMapper::ToJson(*tree));
    tree->Graft = nullptr;

    int depth = 0;
    for (JsonData::Item node = *level; (node = JsonData::Item((*node)["Graft"]));) {
        ++depth;
    }
    EXPECT_EQ(depth, JsonMapper::max_nesting_depth);
}

TEST(JsonMapper, AValueOfTheWrongShapeFailsTheLoad) {
    for (const char* text :
         {"", " // nothing", "[]", "[{}]", R"({"Age":["Age",1]})", R"({"Age":{}})", R"({"Age":null})", R"({"Age":1.5})",
          R"({"Rings":{}})", R"({"Rings":[[1]]})", R"({"Graft":3})", "{\"Age\":1"}) {
        EXPECT_FALSE(Loads(text)) << text;
    }
    EXPECT_TRUE(Loads(R"({"Unknown":{"Age":[{},"x"]},"Name":null})"));
}

TEST(JsonMapper, DeepNestingNeverOverflowsTheStack) {
    constexpr int Depth = 500'000;
    const std::string arrays = std::string(Depth, '[') + std::string(Depth, ']');
    EXPECT_EQ(ToObject<Tree>("{\"Unknown\":" + arrays + ",\"Age\":4}")->Age, 4);
    EXPECT_THROW(JsonMapper::ToObject(arrays), JsonException);

    std::string grafts;
    for (int i = 0; i < Depth; ++i) {
        grafts += "{\"Graft\":";
    }
    EXPECT_FALSE(Loads(grafts + "null" + std::string(Depth, '}')));
}

} // namespace
} // namespace Zeph::Samples
