#include "support/ThisTestAlone.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// In the program that the test below starts, this names what the test does wrong.
constexpr const char* MisdeedVariable = "SYLVA_TEST_MISDEED";
constexpr const char* RemovesItsFolder = "removes its folder";
constexpr const char* ChangesTheEnvironment = "changes the environment";
constexpr const char* Secret = "a secret value";

void Commit(std::string_view misdeed) {
    if (misdeed == RemovesItsFolder) {
        std::string folder = std::filesystem::temp_directory_path() / "removed-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        std::filesystem::current_path(folder);
        std::filesystem::remove(folder);
    } else if (misdeed == ChangesTheEnvironment) {
        setenv("SYLVA_TEST_ADDED", Secret, /*overwrite*/ 1);
        setenv("SYLVA_TEST_CHANGED", Secret, /*overwrite*/ 1);
        unsetenv("SYLVA_TEST_REMOVED");
    }
}

/// Runs this test twice over in this program started afresh, so that what the program does after the test shows.
[[noreturn]] void RunTwiceCommitting(const char* misdeed) {
    setenv(MisdeedVariable, misdeed, /*overwrite*/ 1);
    setenv("SYLVA_TEST_CHANGED", "before", /*overwrite*/ 1);
    setenv("SYLVA_TEST_REMOVED", Secret, /*overwrite*/ 1);
    // The program's own name, which works also when the loader started it.
    RunThisTestAlone({program_invocation_name, "--gtest_repeat=2"});
}

TEST(TestProgram, ATestThatLeavesTheProcessChangedFailsAloneAndSaysWhatChanged) {
    if (const char* const misdeed = std::getenv(MisdeedVariable)) return Commit(misdeed);
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    // The program goes back to its folder, so the test fails in each run.
    EXPECT_EXIT(RunTwiceCommitting(RemovesItsFolder), testing::ExitedWithCode(1),
                AllOf(HasSubstr("The test left the process in a folder that was removed."),
                      ContainsRegex("iteration 2.*1 FAILED TEST"), ContainsRegex("1 FAILED TEST.*1 FAILED TEST")));

    // The environment stays as the first run left it, so only that run fails.
    EXPECT_EXIT(RunTwiceCommitting(ChangesTheEnvironment), testing::ExitedWithCode(1),
                AllOf(HasSubstr("The test left the environment changed: SYLVA_TEST_ADDED added, SYLVA_TEST_CHANGED "
                                "changed, SYLVA_TEST_REMOVED removed."),
                      HasSubstr("iteration 2"), Not(HasSubstr(Secret))));
}

} // namespace
} // namespace Engine
