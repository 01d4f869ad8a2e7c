#include "engine/ForTests.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

/// What a test may change of the process and must put back: the working folder, the environment and the way each
/// signal is handled.
struct ProcessState {
    /// None once the folder has been removed, since the system then has no path for it.
    std::optional<std::filesystem::path> WorkingFolder;
    /// Each variable's value by its name.
    std::map<std::string, std::string> Environment;
    std::vector<std::string> SignalHandlers;

    static ProcessState Now() {
        ProcessState state;
        std::error_code removed;
        if (std::filesystem::path folder = std::filesystem::current_path(removed); !removed) {
            state.WorkingFolder = std::move(folder);
        }
        for (char** each = environ; *each; ++each) {
            const std::string_view variable = *each;
            const std::size_t equals = variable.find('=');
            state.Environment.emplace(variable.substr(0, equals), variable.substr(equals + 1));
        }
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

/// Names each variable that one environment has and the other has not, or has with another value, and how it
/// changed: "HOME changed, EDITOR removed". It never tells a value, since a value may be a secret.
std::string ChangedVariables(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after) {
    std::string changes;
    const auto note = [&changes](const std::string& name, std::string_view how) {
        changes.append(changes.empty() ? "" : ", ").append(name).append(" ").append(how);
    };
    for (const auto& [name, value] : after) {
        const auto was = before.find(name);
        if (was == before.end()) {
            note(name, "added");
        } else if (was->second != value) {
            note(name, "changed");
        }
    }
    for (const auto& [name, value] : before) {
        if (!after.contains(name)) note(name, "removed");
    }
    return changes;
}

/// Each test finds the process as the one before it found it, so that a program's tests may run in any order. A test
/// that changes the process and leaves it changed fails.
class StartAfreshAfterEachTest final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before = ProcessState::Now(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::ForTests::StartAfresh();
        const ProcessState after = ProcessState::Now();
        if (before.WorkingFolder && !after.WorkingFolder) {
            ADD_FAILURE() << "The test left the process in a folder that was removed.";
            // No test after it could work there.
            std::error_code ignored;
            std::filesystem::current_path(*before.WorkingFolder, ignored);
        } else {
            EXPECT_EQ(after.WorkingFolder, before.WorkingFolder) << "The test left the working folder elsewhere.";
        }
        const std::string changes = ChangedVariables(before.Environment, after.Environment);
        EXPECT_TRUE(changes.empty()) << "The test left the environment changed: " << changes << ".";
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
