#pragma once

#include <gtest/gtest.h>

namespace Engine {

/// Runs each test that gtest selected in a process of its own, when it selected more than one or repeats one. Every
/// test expects a process of its own, as ctest gives it: statics are made on first use and never reset. gtest has
/// applied the filter, the disabled tests and the shard when the program starts; this starts the program again with
/// the same arguments for each test, prints the run and writes its report as gtest would, and ends the program.
class ProcessPerTest final : public testing::EmptyTestEventListener {
public:
    /// False in a child, which runs its one test in its own process.
    static bool IsWanted();

    void OnTestProgramStart(const testing::UnitTest& unitTest) override;
};

} // namespace Engine
