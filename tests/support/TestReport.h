#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Engine {

enum class ReportFormat { Xml, Json };

/// How a test of the run ended.
enum class Verdict { NotRun, Passed, Skipped, Failed };

/// What the report says of one test.
struct TestOutcome {
    Verdict Result = Verdict::NotRun;
    /// Milliseconds since the epoch, as gtest stamps a test.
    std::int64_t Timestamp = 0;
    std::int64_t Milliseconds = 0;
    /// The test's element in the report of its own process. When empty the report writes one, with this failure: a
    /// line of summary and the details.
    std::string Entry;
    std::string Failure;
};

/// The report of a whole run that gtest's output flag asks for.
struct ReportFile {
    ReportFormat Format = ReportFormat::Xml;
    std::string Path;
};

/// The format and file that the flag names, resolved as gtest resolves them for that program. None when it asks for no
/// report.
std::optional<ReportFile> RequestedReport(const testing::UnitTest& unitTest, const std::string& program);

/// The name that the output flag gives the format.
const char* NameOf(ReportFormat format);

/// Reads the outcome of the one test in the report of a run of that test alone. A test that the report does not show
/// as run is not run.
TestOutcome OutcomeIn(ReportFormat format, const std::string& report);

/// The report of every reportable test of the run, as gtest writes it for a run in one process. A test without an
/// outcome did not run.
std::string WholeReport(ReportFormat format, const testing::UnitTest& unitTest,
                        const std::map<const testing::TestInfo*, TestOutcome>& outcomes, std::int64_t milliseconds,
                        std::optional<int> randomSeed);

} // namespace Engine
