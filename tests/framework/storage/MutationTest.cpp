/*
 * Feeds randomly damaged copies of one serialized record to several readers and checks that each
 * copy ends in a result or a std::runtime_error, without much memory growth. Each test serializes
 * OldOak and passes the text with a reading function to Torment, which damages a fresh copy for
 * each round. The random seed is fixed, so a failing round comes up again on the next run.
 */
#include "Samples.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/storage/xjson/JsonMapper.h"
#include "framework/storage/xjson/PlainJson.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

namespace Zeph::Samples {
namespace {

constexpr int Rounds = 3000;
constexpr long LargestGrowthKilobytes = 400'000; // The address sanitizer holds back up to 256 MB of freed memory.

// The highest resident size so far, in kilobytes on Linux. It never falls, so callers compare two
// readings.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string Mutated(std::string text, std::mt19937& random) {
    const std::string hostile[] = {
        "\xFF\xFF\xFF\xFF\x07", "\xF5\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", "[{\"Graft\":", "\\uD83C", "1e999",
        "99999999999"};
    // An erase or resize at 0 can empty the text, and taking the remainder by a size of zero would
    // be undefined.
    for (int edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random() % text.size();
        switch (random() % 5) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text.erase(at, 1 + random() % 16); break;
        // substr returns a copy, so the text can be inserted into itself.
        case 2: text.insert(at, text.substr(random() % text.size(), 16)); break;
        case 3: text.insert(at, hostile[random() % std::size(hostile)]); break;
        default: text.resize(at);
        }
    }
    return text;
}

/// A reader may accept or refuse each damaged copy, but it must come back, and without a huge allocation.
void Torment(const std::string& original, const std::function<void(const std::string&)>& read) {
    Log::SetSink([](Log::Severity, std::string_view) {});
    std::mt19937 random(5);
    const long peakBefore = PeakKilobytes();
    int refused = 0;
    for (int round = 0; round < Rounds; ++round) {
        try {
            read(Mutated(original, random));
        } catch (const std::runtime_error&) {
            // Only this kind counts as a refusal; an exception of another kind leaves Torment and
            // fails the test.
            ++refused;
        }
    }
    Log::SetSink({});
    // Both outcomes must occur, or the damage was too mild or too heavy to exercise the reader.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Rounds);
    EXPECT_LT(PeakKilobytes() - peakBefore, LargestGrowthKilobytes);
}

TEST(Mutation, ByteReader) {
    ByteSerializer::Register<Tree>();
    Torment(std::string(AsText(ByteSerializer::SerializeReturn(OldOak()))), [](const std::string& text) {
        // An exact copy, so that the sanitizer sees a read one past the end.
        ByteSerializer::Instance().DeserializeObject<Tree>(Bytes(text.begin(), text.end()));
    });
}

TEST(Mutation, JsonMapper) {
    Torment(XJson::JsonMapper::ToJson(OldOak()),
            [](const std::string& text) { XJson::JsonMapper::ToObject<Tree>(text); });
}

TEST(Mutation, JsonTrees) {
    Torment(XJson::JsonMapper::ToJson(OldOak()), [](const std::string& text) {
        PlainJson::Json::Deserialize(text);
        XJson::JsonMapper::ToObject(text);
    });
}

TEST(Mutation, EngineJson) {
    Torment(ToJson(OldOak()), [](const std::string& text) { FromJson<Tree>(text); });
}

} // namespace
} // namespace Zeph::Samples
