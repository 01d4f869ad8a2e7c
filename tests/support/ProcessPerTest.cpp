#include "support/ProcessPerTest.h"

#include "support/TestReport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

extern char** environ;

using namespace Engine;

// How gtest's flags fare across the children:
// - The filter, the disabled tests and the shard are gtest's own choice, made in this process. A child is given the
//   name of its one test and no shard.
// - The output flag gets one report of the whole run, made of the children's own elements: each writes its report for
//   us to read.
// - Repeat, shuffle and its seed, fail-fast, brief and print-time act here, over the whole run. Each child runs once.
// - Also-run-disabled, break-on-failure, throw-on-failure, catch-exceptions, the death test style, the stack trace
//   depth, print-utf8, the failure signal handler and gmock's flags act inside a test, so each child gets them as they
//   came. So does the colour: a child writes into a pipe, where "auto" is plain. Our own lines are plain.
// - A process a test sets up the environments for every test, as recreating them when repeating asks.
// - A stream of results belongs to one process, so it gets gtest's own run in this one.
// - Help, an unknown flag of gtest's and the listing run no test, and a single run of one test needs no other process:
//   gtest does those itself.
namespace {

constexpr const char* AloneVariable = "SYLVA_TEST_ALONE";
constexpr const char* ShardsVariable = "GTEST_TOTAL_SHARDS";
constexpr const char* ShardVariable = "GTEST_SHARD_INDEX";
// A child must run its test whatever the shard, and must not touch the shard's status file or the run's report.
constexpr const char* ChildlessVariables[] = {ShardsVariable, ShardVariable, "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"};
// gtest takes its random seeds from 1 to this.
constexpr int MostRandomSeed = 99999;

using Outcomes = std::map<const testing::TestInfo*, TestOutcome>;

struct Output {
    bool Started = false;
    int ExitStatus = 0;
    int Signal = 0;
    std::string Text;
};

/// Runs this program with the given arguments and collects what it writes to both streams.
Output RunSelf(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Output output;
    int pipe[2];
    if (::pipe(pipe) != 0) return output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    char buffer[4096];
    for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.Text.append(buffer, read);
    ::close(pipe[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child) return output;
    output.Started = true;
    if (WIFEXITED(status)) output.ExitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) output.Signal = WTERMSIG(status);
    return output;
}

/// The command line as it came. gtest and gmock take their flags out of argv, so it is read back, and only when it is
/// needed: a run of one test keeps the heap it always had. At some layouts the leak check of the sanitizer build
/// misreads the thread-local blocks of a loaded library, and crashes.
std::vector<std::string> CommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

/// What a child printed, less the summary of its one failed test, which our own summary replaces.
std::string WithoutSummary(std::string text) {
    constexpr std::string_view Ran = "[==========] 1 test from 1 test suite ran.";
    constexpr std::string_view NonePassed = "[  PASSED  ] 0 tests.\n";
    const size_t summary = text.rfind(Ran);
    const size_t next = text.find('\n', summary);
    if (summary == std::string::npos || next == std::string::npos) return text;
    if (text.compare(next + 1, NonePassed.size(), NonePassed) == 0)
        text.erase(summary, next + 1 + NonePassed.size() - summary);
    return text;
}

bool Passed(const Output& output) {
    return output.Started && output.ExitStatus == 0 && output.Signal == 0;
}

/// Why a test failed when its own report does not say so.
std::string ReasonOf(const Output& output) {
    if (!output.Started) return "Its process could not be started.";
    if (output.Signal != 0)
        return "Its process was killed by signal " + std::to_string(output.Signal) + " (" + strsignal(output.Signal) +
               ").";
    if (output.ExitStatus != 0) return "Its process ended with exit status " + std::to_string(output.ExitStatus) + ".";
    return "Its process did not report the test as run.";
}

std::string FullName(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

std::string Count(int count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

std::string TimeOf(std::int64_t milliseconds, std::string_view total = "") {
    if (!GTEST_FLAG_GET(print_time)) return "";
    return " (" + std::to_string(milliseconds) + " ms" + std::string(total) + ")";
}

/// A folder of our own for the children's reports, gone with this.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sylva-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) Path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        if (!Path.empty()) std::filesystem::remove_all(Path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path Path;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << text;
    return file.flush().good();
}

/// One run of the selected tests: as many iterations as the repeat flag asks for.
class Run {
public:
    explicit Run(const testing::UnitTest& unitTest)
        : arguments(CommandLine()), unitTest(unitTest), report(RequestedReport(unitTest, arguments.front())),
          format(report ? report->Format : ReportFormat::Xml),
          childReport(folder.Path / (std::string("report.") + NameOf(format))), seed(unitTest.random_seed()) {
        if (const char* shards = std::getenv(ShardsVariable)) shardCount = std::atoi(shards);
        if (const char* shard = std::getenv(ShardVariable)) shardIndex = std::atoi(shard);
    }

    /// The program's exit status.
    int All() {
        if (folder.Path.empty()) {
            std::cerr << "No folder for the reports of the tests' processes.\n";
            return EXIT_FAILURE;
        }
        ::setenv(AloneVariable, "1", 1);
        for (const char* variable : ChildlessVariables)
            ::unsetenv(variable);
        bool passed = true;
        const int repeat = GTEST_FLAG_GET(repeat);
        for (int iteration = 0; repeat < 0 || iteration != repeat; ++iteration) {
            if (repeat != 1) std::cout << "\nRepeating all tests (iteration " << iteration + 1 << ") . . .\n\n";
            passed = Iteration() && passed;
            if (GTEST_FLAG_GET(shuffle)) seed = seed % MostRandomSeed + 1;
        }
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    /// Runs every selected test once; true if all of them passed and the report was written.
    bool Iteration() {
        const bool brief = GTEST_FLAG_GET(brief);
        if (!brief) PrintStart();
        const auto began = std::chrono::steady_clock::now();
        Outcomes outcomes;
        bool failed = false;
        for (const std::vector<const testing::TestInfo*>& suite : SelectedSuites()) {
            for (const testing::TestInfo* test : suite) {
                TestOutcome& outcome = outcomes[test];
                if (!brief) std::cout << "[ RUN      ] " << FullName(*test) << '\n' << std::flush;
                // As in one process, a failure skips every test after it.
                if (failed && GTEST_FLAG_GET(fail_fast))
                    outcome.Result = Verdict::Skipped;
                else
                    outcome = RunAlone(*test);
                failed = failed || outcome.Result == Verdict::Failed;
                PrintEnd(*test, outcome, brief);
            }
        }
        const std::int64_t milliseconds = MillisecondsSince(began);

        bool written = true;
        if (report) {
            const std::optional<int> reportedSeed = GTEST_FLAG_GET(shuffle) ? std::optional(seed) : std::nullopt;
            written = WriteFile(report->Path, WholeReport(format, unitTest, outcomes, milliseconds, reportedSeed));
            if (!written) std::cerr << "Unable to open file \"" << report->Path << "\"\n";
        }
        PrintSummary(outcomes, milliseconds, brief);
        return !failed && written;
    }

    /// The tests that gtest selected, in its order, kept together by suite.
    std::vector<std::vector<const testing::TestInfo*>> SelectedSuites() const {
        std::vector<std::vector<const testing::TestInfo*>> suites;
        for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
            if (!suite.should_run()) continue;
            suites.emplace_back();
            for (int j = 0; j < suite.total_test_count(); ++j)
                if (suite.GetTestInfo(j)->should_run()) suites.back().push_back(suite.GetTestInfo(j));
        }
        // The order is ours, not gtest's, but the same seed gives it again.
        if (GTEST_FLAG_GET(shuffle)) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            std::shuffle(suites.begin(), suites.end(), random);
            for (std::vector<const testing::TestInfo*>& suite : suites)
                std::shuffle(suite.begin(), suite.end(), random);
        }
        return suites;
    }

    /// Runs the test in a process of its own. Its exit status is the verdict, and its report must agree.
    TestOutcome RunAlone(const testing::TestInfo& test) {
        std::error_code error;
        std::filesystem::remove(childReport, error);
        std::vector<std::string> child = arguments;
        child.push_back("--gtest_filter=" + FullName(test));
        child.push_back(std::string("--gtest_output=") + NameOf(format) + ":" + childReport.string());
        child.push_back("--gtest_repeat=1");
        // Its text is shown only when it failed. Brief, it holds the failures and the line that ends the test.
        child.push_back("--gtest_brief=1");

        const std::int64_t timestamp = Now();
        const auto began = std::chrono::steady_clock::now();
        Output output = RunSelf(child);
        TestOutcome outcome = OutcomeIn(format, ReadFile(childReport));
        outcome.Timestamp = timestamp;
        outcome.Milliseconds = MillisecondsSince(began);
        if (outcome.Result == Verdict::NotRun || (outcome.Result == Verdict::Failed) == Passed(output)) {
            outcome.Result = Verdict::Failed;
            outcome.Entry.clear();
            outcome.Failure = ReasonOf(output) + "\n" + output.Text;
        }
        if (outcome.Result == Verdict::Failed) {
            std::cout << WithoutSummary(output.Text);
            if (outcome.Entry.empty()) std::cout << ReasonOf(output) << '\n';
        }
        return outcome;
    }

    void PrintStart() const {
        const std::string filter = GTEST_FLAG_GET(filter);
        if (filter != "*") std::cout << "Note: Google Test filter = " << filter << '\n';
        if (shardCount > 1) std::cout << "Note: This is test shard " << shardIndex + 1 << " of " << shardCount << ".\n";
        if (GTEST_FLAG_GET(shuffle)) std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " .\n";
        std::cout << "[==========] Running " << Count(unitTest.test_to_run_count(), "test") << " from "
                  << Count(unitTest.test_suite_to_run_count(), "test suite") << ", each in a process of its own.\n"
                  << std::flush;
    }

    /// The line that ends a test. A child that reported its failure has printed it already.
    static void PrintEnd(const testing::TestInfo& test, const TestOutcome& outcome, bool brief) {
        if (outcome.Result == Verdict::Failed && !outcome.Entry.empty()) return;
        if (outcome.Result == Verdict::Failed)
            std::cout << "[  FAILED  ] ";
        else if (brief)
            return;
        else if (outcome.Result == Verdict::Skipped)
            std::cout << "[  SKIPPED ] ";
        else
            std::cout << "[       OK ] ";
        std::cout << FullName(test) << TimeOf(outcome.Milliseconds) << '\n' << std::flush;
    }

    /// The tests of the run that ended so, in gtest's order.
    std::vector<std::string> Ended(const Outcomes& outcomes, Verdict result) const {
        std::vector<std::string> names;
        for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const auto found = outcomes.find(suite.GetTestInfo(j));
                if (found != outcomes.end() && found->second.Result == result)
                    names.push_back(FullName(*suite.GetTestInfo(j)));
            }
        }
        return names;
    }

    void PrintSummary(const Outcomes& outcomes, std::int64_t milliseconds, bool brief) const {
        const std::vector<std::string> skipped = Ended(outcomes, Verdict::Skipped);
        const std::vector<std::string> failed = Ended(outcomes, Verdict::Failed);
        std::cout << "[==========] " << Count(unitTest.test_to_run_count(), "test") << " from "
                  << Count(unitTest.test_suite_to_run_count(), "test suite") << " ran."
                  << TimeOf(milliseconds, " total") << '\n';
        std::cout << "[  PASSED  ] " << Count(static_cast<int>(Ended(outcomes, Verdict::Passed).size()), "test")
                  << ".\n";
        if (!skipped.empty()) {
            std::cout << "[  SKIPPED ] " << Count(static_cast<int>(skipped.size()), "test")
                      << (brief ? ".\n" : ", listed below:\n");
            for (const std::string& name : brief ? std::vector<std::string>() : skipped)
                std::cout << "[  SKIPPED ] " << name << '\n';
        }
        if (!failed.empty() && !brief) {
            std::cout << "[  FAILED  ] " << Count(static_cast<int>(failed.size()), "test") << ", listed below:\n";
            for (const std::string& name : failed)
                std::cout << "[  FAILED  ] " << name << '\n';
            std::cout << '\n'
                      << std::setw(2) << failed.size() << (failed.size() == 1 ? " FAILED TEST\n" : " FAILED TESTS\n");
        }
        const int disabled = unitTest.reportable_disabled_test_count();
        if (disabled > 0 && !GTEST_FLAG_GET(also_run_disabled_tests)) {
            if (failed.empty()) std::cout << '\n';
            std::cout << "  YOU HAVE " << disabled << (disabled == 1 ? " DISABLED TEST\n\n" : " DISABLED TESTS\n\n");
        }
        std::cout << std::flush;
    }

    const std::vector<std::string> arguments;
    const testing::UnitTest& unitTest;
    const std::optional<ReportFile> report;
    const ReportFormat format;
    const TemporaryFolder folder;
    const std::filesystem::path childReport;
    int seed;
    int shardCount = 0;
    int shardIndex = 0;
};

} // namespace

bool ProcessPerTest::IsWanted() {
    return std::getenv(AloneVariable) == nullptr;
}

void ProcessPerTest::OnTestProgramStart(const testing::UnitTest& unitTest) {
    // One test runs here, unless it is repeated: a repetition needs a process of its own too.
    const int selected = unitTest.test_to_run_count();
    if (selected == 0 || (selected == 1 && GTEST_FLAG_GET(repeat) == 1)) return;
    if (!GTEST_FLAG_GET(stream_result_to).empty()) return;
    // The children ran every test, so nothing is left for gtest to run here.
    std::exit(Run(unitTest).All());
}
