#include "engine/base/Recycler.h"

#include "support/Allocations.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Recycler, BlocksOfAnySizeKeepTheirContentsAndServeAgain) {
    // Together they fill more than one slab, and the last are too large to be recycled.
    std::vector<RecycledVector<std::size_t>> lists;
    for (std::size_t i = 0; i < 3000; ++i) {
        lists.emplace_back(i / 20, i);
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(std::ranges::count(lists[i], i), std::ssize(lists[i])) << i;
    }

    const auto churn = [] {
        for (int i = 0; i < 100'000; ++i) {
            Recycler::GiveBack(Recycler::Take(100), 100);
        }
    };
    Recycler::GiveBack(Recycler::Take(100), 100);
    EXPECT_EQ(AllocationsDuring(churn), 0u);
}

} // namespace
} // namespace Engine
