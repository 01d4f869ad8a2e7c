/*
 * Checks the growing list, its event and varying kinds, and the pools that reuse lists. Many
 * expectations look at the raw Buffer or the capacity and not just the elements, since the slots
 * past Length must be cleared and growth must follow powers of two. The pool tests give lists back
 * and then check which one comes out next, at what length and with how many allocations.
 */
#include "framework/runtime/collections/EventList.h"
#include "framework/runtime/collections/VaryingList.h"
#include "framework/runtime/poolmanager/BufferedListPool.h"
#include "support/EngineTest.h"

#include <ranges>

namespace Zeph {
namespace {

using testing::ElementsAre;

TEST(BufferedList, GrowsInPowersOfTwoAndInsertsWithinItsLength) {
    BufferedList<int> list;
    for (int i = 1; i <= 4; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.Capacity(), 4);

    // An index past the end appends, so 5 lands behind 4 and the capacity doubles from 4 to 8. A
    // negative index throws and must leave the length as it was.
    list.Insert(10, 5);
    list.Insert(0, 6);
    EXPECT_THAT(list.ToArrayExact(), ElementsAre(6, 1, 2, 3, 4, 5));
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_THROW(list.Insert(-1, 7), std::out_of_range);
    EXPECT_EQ(list.Length, 6);

    list.MakeLargerThan(1000);
    EXPECT_EQ(list.Capacity(), 1024);
}

TEST(BufferedList, RemovingKeepsTheOrderAndLeavesNothingStale) {
    BufferedList<int> list(std::vector{1, 2, 3, 4, 5, 7});
    EXPECT_EQ(list.RemoveAll([](int value) { return value % 2 == 0; }), 2);
    EXPECT_TRUE(list.Remove(3));
    EXPECT_FALSE(list.Remove(3));
    // Length is one past the last element, so this must change nothing. The 7 is still there for
    // Pop.
    list.RemoveAt(list.Length);
    EXPECT_EQ(list.Pop(), 7);
    // The buffer keeps its six slots, and those that were given up are reset to 0, so no removed
    // value lingers.
    EXPECT_THAT(list.Buffer, ElementsAre(1, 5, 0, 0, 0, 0));
}

TEST(BufferedList, ItIsMadeFromAnySequence) {
    const std::set numbers{1, 2, 3};
    EXPECT_THAT(BufferedList<int>(numbers).Buffer, ElementsAre(1, 2, 3));
    // A set knows its size and gets a buffer of exactly three. A filtered view cannot tell its
    // size beforehand, so its buffer ends up with spare slots.
    EXPECT_THAT(BufferedList<int>(numbers | std::views::filter([](int n) { return n != 2; })).Buffer,
                ElementsAre(1, 3, 0, 0));
}

TEST(BufferedList, SortByComparisonIsStable) {
    BufferedList<int> list(std::vector{21, 12, 25, 11, 3});
    // Only the tens are compared, so 12 and 11 are equal, as are 21 and 25, and each pair must
    // keep the order it came in.
    list.Sort([](int left, int right) { return left / 10 - right / 10; });
    EXPECT_THAT(list.Buffer, ElementsAre(3, 12, 11, 21, 25));
}

TEST(BufferedList, ApproximateArraysArePaddedAndReused) {
    BufferedList<int> list(std::vector{1, 2, 3, 4});
    const int* first = list.ToApproximateArray().data();
    list.Pop();
    const std::span<int> second = list.ToApproximateArray();
    EXPECT_EQ(second.data(), first);
    // The span still covers four slots after the Pop, in the same storage as before, with the
    // freed one set to 0.
    EXPECT_EQ(std::vector(second.begin(), second.end()), (std::vector{1, 2, 3, 0}));
}

TEST(BufferedList, AWalkVisitsWhatIsAppendedMeanwhileAndAnEventListSkipsRepeats) {
    EventList<int> list;
    list.Add(0);
    // A range-based for asks for end() only once, so the walk itself has to check the current
    // length to reach new elements. It stops because the 5 added at the end is a repeat, which an
    // event list skips.
    for (const int value : list) {
        list.Add(std::min(value + 1, 5));
    }
    EXPECT_THAT(list.ToArrayExact(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(ObjectPool, WithoutACreateFunctionOnlyWhatWasGivenBackComesOut) {
    ObjectPool<int> pool(nullptr, nullptr, nullptr);
    EXPECT_THROW(pool.Get(), NullReferenceError);
    pool.Release(std::make_shared<int>(3));
    EXPECT_EQ(*pool.Get(), 3);
    // The pool counts only what it created itself, not what was handed to it.
    EXPECT_EQ(pool.countAll(), 0);
}

TEST(VaryingList, TrimmingHandsOverExactlyTheElementsEvenWithoutABuffer) {
    std::vector<std::vector<int>> handed;
    const VaryingList<int>::ArrayAction keep = [&](std::span<int> array) {
        // The elements are copied out within the callback, so the check does not rely on the span
        // afterwards.
        handed.emplace_back(array.begin(), array.end());
    };
    VaryingIntList list;
    list.TrimBuffer(keep);
    list.Add(7);
    list.TrimBuffer(keep);
    EXPECT_THAT(handed, ElementsAre(std::vector<int>{}, std::vector{7}));
    EXPECT_THROW(list.TrimBuffer(nullptr), NullReferenceError);
}

using ListPools = EngineTest;

TEST_F(ListPools, AListComesBackEmptyWithoutAllocating) {
    auto list = ListPool<int>::Get();
    list->assign(100, 1);
    ListPool<int>::Release(list);
    EXPECT_EQ(AllocationsDuring([&] {
                  list = ListPool<int>::Get();
                  // The list has room for 100 elements. It must come back empty to fit this, since
                  // with its old elements it would need 200 and would allocate.
                  list->resize(list->size() + 100);
                  ListPool<int>::Release(list);
              }),
              0u);

    // The list is already in the pool. A second release is reported as an error and does not
    // throw.
    ListPool<int>::Release(list);
    EXPECT_THAT(TakeErrors(), ElementsAre(DoubleReleaseError));
}

TEST_F(ListPools, TheSortedPoolHandsOutTheSmallestFit) {
    using Pool = BufferedListPool2<int>;
    // This puts a list of capacity 0 into the pool, the one that comes out last.
    Pool::Release(Pool::Get());
    for (const int capacity : {8, 32, 16}) {
        Pool::Release(std::make_shared<BufferedList<int>>(capacity));
    }

    // 16 is the smallest capacity that holds 10, though 32 would do as well. No pooled list holds
    // 40, and the answer is the next power of two.
    const Pool::List fitting = Pool::Get(10);
    EXPECT_EQ(fitting->Capacity(), 16);
    EXPECT_EQ(fitting->Length, 10);
    EXPECT_EQ(Pool::Get(40)->Capacity(), 64);
    const Pool::List last = Pool::Get();
    EXPECT_EQ(last->Capacity(), 8);
    EXPECT_EQ(last->Length, 0);
    EXPECT_EQ(Pool::Get()->Capacity(), 0);
}

} // namespace
} // namespace Zeph
