#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

// Every test expects a process of its own, as ctest gives it: statics are made on first use and never reset. A run of
// more than one test therefore starts this program again for each selected test, so that a whole run by hand gives
// ctest's verdict.
namespace {

constexpr const char* AloneVariable = "SYLVA_TEST_ALONE";

struct Output {
    int Status = -1;
    std::string Text;
};

/// Runs this program with the given arguments and collects what it writes to both streams.
Output RunSelf(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    Output output;
    char buffer[4096];
    for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.Text.append(buffer, read);
    ::close(pipe[0]);
    if (spawned != 0) return output;
    int status = 0;
    if (::waitpid(child, &status, 0) == child)
        output.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return output;
}

/// The full names of the tests that the arguments select, as the listing prints them.
std::vector<std::string> SelectedTests(std::vector<std::string> arguments) {
    arguments.push_back("--gtest_list_tests");
    const Output listing = RunSelf(arguments);
    std::vector<std::string> tests;
    std::string suite;
    size_t start = 0;
    while (start < listing.Text.size()) {
        size_t end = listing.Text.find('\n', start);
        if (end == std::string::npos) end = listing.Text.size();
        std::string line = listing.Text.substr(start, end - start);
        start = end + 1;
        if (const size_t comment = line.find("  #"); comment != std::string::npos) line.erase(comment);
        if (line.empty()) continue;
        if (line.starts_with("  "))
            tests.push_back(suite + line.substr(2));
        else
            suite = line;
    }
    return tests;
}

bool HasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(flag)) return true;
    return false;
}

int RunEachAlone(const std::vector<std::string>& arguments, const std::vector<std::string>& tests) {
    ::setenv(AloneVariable, "1", 1);
    std::vector<std::string> failed;
    const auto began = std::chrono::steady_clock::now();
    std::cout << "[==========] Running " << tests.size() << " tests, each in a process of its own.\n" << std::flush;
    for (const std::string& test : tests) {
        std::vector<std::string> one = arguments;
        one.push_back("--gtest_filter=" + test);
        const Output output = RunSelf(one);
        if (output.Status == 0) {
            std::cout << "[       OK ] " << test << '\n' << std::flush;
            continue;
        }
        std::cout << output.Text << "[  FAILED  ] " << test << " (exit status " << output.Status << ")\n" << std::flush;
        failed.push_back(test);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "[==========] " << tests.size() << " tests ran in " << seconds << " s.\n";
    std::cout << "[  PASSED  ] " << tests.size() - failed.size() << " tests.\n";
    if (failed.empty()) return 0;
    std::cout << "[  FAILED  ] " << failed.size() << " tests, listed below:\n";
    for (const std::string& test : failed)
        std::cout << "[  FAILED  ] " << test << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // A child, a listing and a run of one test all run here, in this process.
    const bool alone = std::getenv(AloneVariable) != nullptr || HasFlag(argc, argv, "--gtest_list_tests");
    if (!alone) {
        const std::vector<std::string> arguments(argv, argv + argc);
        const std::vector<std::string> tests = SelectedTests(arguments);
        if (tests.size() > 1) return RunEachAlone(arguments, tests);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
