#include "engine/ForTests.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

/// What a test may change of the process and must put back: the working folder, the environment and the way each
/// signal is handled.
struct ProcessState {
    std::filesystem::path WorkingFolder;
    std::vector<std::string> Environment;
    std::vector<std::string> SignalHandlers;

    static ProcessState Now() {
        ProcessState state{std::filesystem::current_path(), {}, {}};
        for (char** each = environ; *each; ++each) {
            state.Environment.emplace_back(*each);
        }
        std::ranges::sort(state.Environment);
        for (int signal = 1; signal < SIGRTMIN; ++signal) {
            struct sigaction action {};
            if (sigaction(signal, nullptr, &action) != 0) continue;
            const bool hasInfo = action.sa_flags & SA_SIGINFO;
            if (!hasInfo && action.sa_handler == SIG_DFL) continue;
            const std::string how = !hasInfo && action.sa_handler == SIG_IGN ? "ignored"
                                    : hasInfo ? "handled by " + testing::PrintToString(action.sa_sigaction)
                                              : "handled by " + testing::PrintToString(action.sa_handler);
            state.SignalHandlers.push_back(std::string(strsignal(signal)) + ": " + how);
        }
        return state;
    }
};

/// Each test finds the process as the one before it found it, so that a program's tests may run in any order. A test
/// that changes the process and leaves it changed fails.
class StartAfreshAfterEachTest final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before = ProcessState::Now(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::ForTests::StartAfresh();
        const ProcessState after = ProcessState::Now();
        EXPECT_EQ(after.WorkingFolder, before.WorkingFolder) << "The test left the working folder elsewhere.";
        EXPECT_EQ(after.Environment, before.Environment) << "The test left the environment changed.";
        EXPECT_EQ(after.SignalHandlers, before.SignalHandlers) << "The test left a signal handled another way.";
    }

private:
    ProcessState before;
};

} // namespace

int main(int argc, char** argv) {
    // OpenAL chooses its drivers once a process, when it is first used, and tests hear sound only through its loopback
    // device. With no driver to choose, no test plays through the machine's speakers or asks a sound server anything,
    // whichever test comes first, and the machine is one without sound for those that open the speakers.
    setenv("ALSOFT_DRIVERS", "none", /*overwrite*/ 1);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<StartAfreshAfterEachTest>().release());
    return RUN_ALL_TESTS();
}
