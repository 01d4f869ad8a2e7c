#include "framework/utilities/collections/DictionaryExtension.h"
#include "framework/utilities/collections/EnumExtension.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/collections/LoopingIndex.h"
#include "framework/utilities/maths/RandomExtension.h"
#include "framework/utilities/maths/RandomSequence.h"
#include "support/EngineTest.h"

#include <climits>
#include <list>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using CollectionsTest = EngineTest;
using Numbers = std::vector<int>;
using Words = std::vector<std::string>;

constexpr auto IsEven = [](int number) { return number % 2 == 0; };
constexpr auto Initial = [](const std::string& word) { return int{word.front()}; };

enum class Mood { Calm = 1, Wild = 2, Both = 3 };

std::array<Mood, 3> EnumValues(Mood) {
    return {Mood::Calm, Mood::Wild, Mood::Both};
}

/// How often in a thousand draws each result comes.
template <class Draw>
auto Tally(Draw draw) {
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < 1000; ++i) {
        ++counts[draw()];
    }
    return counts;
}

auto About(int count) {
    return testing::AllOf(testing::Gt(count - 60), testing::Lt(count + 60));
}

TEST_F(CollectionsTest, SearchesAnswerADefaultWhenNothingMatches) {
    using namespace ArrayUtilityZeph;
    const std::array numbers{1, 2, 3, 4};
    EXPECT_EQ(Find(numbers, IsEven, 2), 4);
    EXPECT_EQ(FirstOrDefault(numbers, IsEven, 4), 0);
    EXPECT_EQ(FindNext(numbers, IsEven), 3);
    EXPECT_EQ(FindNext(numbers, IsEven, 2), 0);
    EXPECT_EQ(LastOrDefault(Numbers{2, 3}, IsEven), 2);
    EXPECT_THROW(Find(numbers, IsEven, -1), std::out_of_range);

    EXPECT_EQ(ListExtension::LastExcept(numbers, IsEven), 3);
    EXPECT_EQ(ListExtension::FindIndexOr(Numbers{1, 3}, IsEven), 0);
    EXPECT_THAT(ListExtension::FindAllIndex(numbers, IsEven), ElementsAre(1, 3));
    EXPECT_THROW(ListExtension::First(Numbers{}, IsEven), std::runtime_error);

    int found = -1;
    EXPECT_FALSE(ListExtension::TryGetValue(Numbers{1}, IsEven, found));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(AllocationsDuring([&] { found = ListExtension::FindIndexNonAlloc(numbers, std::less(), 2); }), 0u);
    EXPECT_EQ(found, 2);
}

TEST_F(CollectionsTest, AggregatesPreferTheFirstAndAnswerMinusOneForNothing) {
    using namespace ListExtension;
    const float nan = std::nanf("");
    EXPECT_EQ(Max(Numbers{}), -1);
    EXPECT_EQ(Max(Numbers{-7, -5}), -5);
    EXPECT_EQ(Max(std::array{1.0f, nan, 2.0f}), 2);
    EXPECT_EQ(MaxIndex(std::array{nan, 2.0f}), 0);
    EXPECT_EQ(Sum(Numbers{INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(Average(Numbers{1, 2}, std::identity()), 1.5f);
    EXPECT_EQ(Average(Numbers{}, std::identity()), -1);
    EXPECT_EQ(ToStringFull(Numbers{1, 2}) + ToStringFull(Numbers{}) + ToStringFull(std::optional<Numbers>()),
              "1, 2[]null");
}

TEST_F(CollectionsTest, MaximaAskTheirSelectorAsOftenAsTheyShould) {
    using namespace ListExtension;
    int calls = 0;
    const auto initial = [&](const std::string& word) {
        ++calls;
        return Initial(word);
    };
    const auto callsDuring = [&](auto run) {
        calls = 0;
        run();
        return calls;
    };
    const Words trees{"ash", "birch", "beech"};
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(MaxIndex(trees, initial), 1); }), 4);
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(MaxValue(trees, initial), "birch"); }), 3);
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(Max(trees, initial), 'b'); }), 3);
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(MaxIndex(Words{"oak"}, initial), 0); }), 0);
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(MaxValue(Words{"oak"}, initial), "oak"); }), 0);
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(Max(Words{"oak"}, initial), 'o'); }), 1);
}

TEST_F(CollectionsTest, AnAbsentRangeHasItsOwnAnswers) {
    const std::optional<Numbers> absent;
    const std::pair<int, int> rows[] = {
        {ListExtension::Max(absent), -1},
        {ListExtension::MaxIndex(absent), -1},
        {ListExtension::MaxValue(absent, std::identity()), 0},
        {ListExtension::Average(absent, std::identity()), -1},
        {ListExtension::Random(absent), 0},
        {ListExtension::RandomIndex(absent), -1},
        {ArrayUtilityZeph::FirstOrDefault(absent), 0},
        {ArrayUtilityZeph::LengthSafe(absent), 0},
        {ArrayUtilityZeph::RandomIndex(absent), -1},
        {ArrayUtilityZeph::RandomIndex(Numbers{}), 0},
        {ListExtension::Max(std::optional(Numbers{4, 9})), 9},
        {ArrayUtilityZeph::FirstOrDefault(std::optional(Numbers{4, 9})), 4},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.first, row.second) << "row " << &row - rows;
    }
    EXPECT_EQ(ArrayUtilityZeph::ToStringFull(absent) + ArrayUtilityZeph::ToStringFull(Numbers{}), "null[]");
}

TEST_F(CollectionsTest, CopyHandlesOverlapAndOverrun) {
    Numbers numbers{1, 2, 3, 4, 5};
    ArrayUtilityZeph::Copy(numbers, 0, numbers, 1, 4);
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3, 4));
    ArrayUtilityZeph::Copy(numbers, 2, numbers, 0, 3);
    EXPECT_THAT(numbers, ElementsAre(2, 3, 4, 3, 4));

    const Numbers sevens(40, 7);
    EXPECT_THROW(ArrayUtilityZeph::Copy(sevens, numbers, 36), std::invalid_argument);
    EXPECT_EQ(numbers.front(), 2);
    EXPECT_THROW(ArrayUtilityZeph::Copy(sevens, numbers, 35), std::out_of_range);
    EXPECT_EQ(numbers, Numbers(5, 7));
}

TEST_F(CollectionsTest, ListsAreProjectedSortedAndTrimmed) {
    using namespace ListExtension;
    Words words{"apple", "banana", "avocado", "date"};
    EXPECT_THAT(SelectDistinctValues(words, Initial), ElementsAre("apple", "banana", "date"));
    EXPECT_THAT(SelectNotNull(Numbers{1, 0}, [](int n) { return n ? std::nullopt : std::optional(n); }),
                ElementsAre(0));
    EXPECT_THROW(ToDictionary(words, Initial), std::invalid_argument);

    Numbers keys{2, 1, 2, 0};
    Sort(keys, words, std::minus());
    EXPECT_THAT(words, ElementsAre("date", "banana", "apple", "avocado"));
    EXPECT_FALSE(TryAdd(keys, 2));
    EXPECT_THROW(Swap(keys, 0, 4), std::out_of_range);

    Numbers seen;
    InvokeAndRemoveAll(keys, IsEven, [&](int key) { seen.push_back(key); });
    EXPECT_THAT(seen, ElementsAre(0, 2, 2));
    EXPECT_THAT(keys, ElementsAre(1));
    EXPECT_THAT(WithoutLast(seen, 2), ElementsAre(0));
    EXPECT_TRUE(WithoutLast(seen, 7).empty());
    EXPECT_THROW(RemoveLast(seen, -1), std::out_of_range);
}

TEST_F(CollectionsTest, DrawsFollowTheirWeights) {
    const Numbers weights{0, 3, 1};
    const auto threeToOne = ElementsAre(Pair(1, About(750)), Pair(2, About(250)));
    EXPECT_THAT(Tally([&] { return ListExtension::RandomIndexByWeight(weights); }), threeToOne);
    WeightRandom tickets(weights);
    EXPECT_THAT(Tally([&] { return tickets.Next([](int, int) { return false; }); }), threeToOne);
    EXPECT_THAT(Tally([&] { return tickets.Next(std::equal_to()); }), ElementsAre(Pair(1, 500), Pair(2, 500)));

    EXPECT_THAT(Tally([] { return ArrayUtilityZeph::RandomIndexByWeight(Numbers{1}, 2); }),
                ElementsAre(Pair(-1, About(500)), Pair(0, About(500))));
    EXPECT_EQ(ListExtension::RandomElementByWeight(Words{"a"}, [](const auto&) { return 0; }), "");
    EXPECT_THAT(Tally([] {
                    return ListExtension::RandomByMaxPriority(Words{"a", "c1", "b", "c2"}, Initial);
                }),
                ElementsAre(Key("c1"), Key("c2")));
    EXPECT_THAT(Tally([] { return RandomExtension::Exclude(0, 4, 1); }),
                ElementsAre(Pair(0, About(500)), Pair(2, About(250)), Pair(3, About(250))));
    EXPECT_THAT(Tally([] { return RandomExtension::Union(0, 1, 5, 500) <= 1; })[true], About(500));
    EXPECT_EQ(Tally(EnumExtension::RandomEnum<Mood>).size(), 3u);
}

TEST_F(CollectionsTest, DrawsThatCanNeverQualifyFail) {
    EXPECT_EQ(ListExtension::RandomExcept(Numbers{2, 4, 5}, IsEven), 5);
    EXPECT_THROW(ListExtension::RandomExcept(Numbers{2, 4}, IsEven), std::logic_error);
    EXPECT_THROW(RandomExtension::Exclude(0, 2, Numbers{0, 1}), std::logic_error);
    EXPECT_THROW(WeightRandom(Numbers{2}).Next([](int, int) { return true; }), std::logic_error);
    EXPECT_THROW(ArrayUtilityZeph::Random(Numbers{}), std::out_of_range);
    EXPECT_EQ(ListExtension::Random(Numbers{}), 0);
    EXPECT_EQ(RandomExtension::Union(2, 1, 6, 5), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid ranges!"));
}

TEST_F(CollectionsTest, ShufflesKeepToTheirRange) {
    AntiRepeatRandom bag(5, 10);
    std::set<Numbers> orders;
    for (int pass = 0; pass < 10; ++pass) {
        const Numbers order{bag.Next(), bag.Next(), bag.Next(), bag.Next(), bag.Next()};
        EXPECT_THAT(order, testing::UnorderedElementsAre(10, 11, 12, 13, 14));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 5u);

    Numbers numbers{0, 1, 2, 3, 4};
    EXPECT_THAT(Tally([&] { return ArrayUtilityZeph::Randomize(numbers, 0, 2, 4); }),
                ElementsAre(Key(Numbers{0, 1, 2, 3, 4}), Key(Numbers{0, 1, 3, 2, 4})));
}

TEST_F(CollectionsTest, DictionariesMergeAndFallBack) {
    using namespace DictionaryExtension;
    const std::map<char, int> first{{'a', 1}, {'b', 2}};
    EXPECT_THAT(Append(first, OnKeyCollision::Ignore, {{'b', 3}, {'c', 4}, {'c', 5}}),
                ElementsAre(Pair('a', 1), Pair('b', 2), Pair('c', 4)));
    EXPECT_THAT(Append(first, OnKeyCollision::Overwrite, {{'b', 3}, {'c', 4}, {'c', 5}}),
                ElementsAre(Pair('a', 1), Pair('b', 3), Pair('c', 5)));

    const std::vector<std::pair<char, int>> unsorted{{'z', 4}, {'m', 3}, {'a', 2}};
    EXPECT_THAT(FindAllValue(unsorted, IsEven), ElementsAre(4, 2));
    EXPECT_THAT(FindAllValue(unsorted, [](std::pair<char, int> entry) { return entry.first < 'z'; }),
                ElementsAre(3, 2));
    EXPECT_EQ(FindValue(first, IsEven), 2);

    const Options options{{"null", {}}, {"size", 3}};
    const Options defaults{{"null", 1}, {"speed", 2}};
    EXPECT_EQ(GetTypeArg<int>(options, "null", &defaults), 0);
    EXPECT_EQ(GetTypeArg<int>(options, "speed", &defaults), 2);
    EXPECT_THROW(GetTypeArg<int>(options, "other", &defaults), std::out_of_range);
    PrintDictionary(options);
    EXPECT_THAT(Logged, ElementsAre("null ", "size 3"));

    std::string calls;
    std::map<std::string, std::function<void()>> actions;
    AddOrCombine(actions, "key", [&] { calls += '1'; });
    AddOrCombine(actions, "key", [&] { calls += '2'; });
    actions["key"]();
    EXPECT_EQ(calls, "12");

    EXPECT_TRUE(EnumExtension::MatchesFlag(Mood::Calm, Mood::Both));
    EXPECT_FALSE(EnumExtension::MatchesFlag(Mood::Both, Mood::Calm));
    EXPECT_THROW(EnumExtension::ContainsFlag(Mood{-1}, Mood::Calm), std::overflow_error);
}

/// A tree that counts how often it is copied.
struct Tree {
    Tree() = default;
    Tree(char name, int height, int& copies) : Name(name), Height(height), copies(&copies) {}
    Tree(const Tree& other) : Name(other.Name), Height(other.Height), copies(other.copies) { ++*copies; }
    Tree& operator=(const Tree&) = delete;

    char Name = 0;
    int Height = 0;
    int* copies = nullptr;
};

TEST_F(CollectionsTest, TheGreatestKeyIsFoundInOnePassThatCopiesOnlyTheResult) {
    int copies = 0;
    std::list<Tree> trees;
    trees.emplace_back('x', 3, copies);
    trees.emplace_back('y', 5, copies);
    trees.emplace_back('z', 5, copies);
    int calls = 0;
    const Tree tallest = DictionaryExtension::Max(trees, [&](const Tree& tree) {
        ++calls;
        return tree.Height;
    });
    EXPECT_EQ(tallest.Name, 'y');
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(copies, 1);

    const std::map<std::string, float> heights{{"ash", 20}, {"birch", 30}, {"elm", 30}};
    EXPECT_EQ(DictionaryExtension::Max(heights, &std::pair<const std::string, float>::second).first, "birch");
    EXPECT_EQ(DictionaryExtension::Max(Numbers{}, std::negate()), 0);
}

TEST_F(CollectionsTest, APrintedDictionaryShowsTextsAndReadableTypeNames) {
    const DictionaryExtension::Options options{
        {"char", 'x'},
        {"colour", Color{1, 0.5f, 0, 1}},
        {"list", Numbers{1}},
        {"nothing", static_cast<const char*>(nullptr)},
        {"position", Vector3(1, 2.5f, 3)},
        {"unsigned", 7u},
        {"wide", std::uint64_t{1} << 40},
    };
    DictionaryExtension::PrintDictionary(options);
    EXPECT_THAT(Logged,
                ElementsAre("char x", "colour RGBA(1, 0.5, 0, 1)", "list std::vector<int, std::allocator<int> >",
                            "nothing ", "position (1, 2.5, 3)", "unsigned 7", "wide 1099511627776"));
}

TEST_F(CollectionsTest, ARingWrapsOnce) {
    LoopingIndex ring(5);
    ring.Previous();
    EXPECT_EQ(ring.ToString(), "[4, (5)]");
    EXPECT_THAT((Numbers{ring.currentUnclampedIndex, ring.next(), ring + 1, ring + -1, ring - 1, ring - -2}),
                ElementsAre(-1, 0, 0, 3, 3, 1));
    ring.Set(12);
    EXPECT_EQ(ring.current, 7);
}

} // namespace
} // namespace Zeph
