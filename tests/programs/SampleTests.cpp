#include <gtest/gtest.h>

#include <cstdlib>

// A program with a test of each kind, to prove that a run by hand behaves as gtest's own.
namespace {

/// Made on first use and never reset, like the statics of the game.
int& Runs() {
    static int runs = 0;
    return runs;
}

// Each starts the count afresh only in a process of its own.
TEST(Sample, First) {
    EXPECT_EQ(++Runs(), 1);
}

TEST(Sample, Second) {
    EXPECT_EQ(++Runs(), 1);
}

TEST(Sample, DISABLED_Unfinished) {
    FAIL() << "runs only when asked";
}

TEST(Sample, Skipped) {
    GTEST_SKIP() << "not here";
}

TEST(Faults, Fails) {
    RecordProperty("weather", "<grey> & \"wet\"");
    EXPECT_EQ(1 + 1, 3) << "one line\nand another";
    ADD_FAILURE() << "a second failure";
}

TEST(Faults, Crashes) {
    std::abort();
}

class Sizes : public testing::TestWithParam<int> {};

TEST_P(Sizes, Fit) {
    EXPECT_GT(GetParam(), 0);
}

TEST_P(Sizes, DISABLED_Grow) {
    FAIL();
}

INSTANTIATE_TEST_SUITE_P(Small, Sizes, testing::Values(1, 2));

} // namespace
