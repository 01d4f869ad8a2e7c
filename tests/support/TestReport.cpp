#include "support/TestReport.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

using namespace Engine;

namespace {

using Outcomes = std::map<const testing::TestInfo*, TestOutcome>;

// gtest's names for a report that the flag does not name, and for the whole run.
constexpr std::string_view DefaultReportName = "test_detail";
constexpr std::string_view RunName = "AllTests";

/// Seconds with six significant digits, as gtest writes a time.
std::string Seconds(std::int64_t milliseconds) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << static_cast<double>(milliseconds) * 1e-3;
    return text.str();
}

/// The local time of a stamp, without its zone, as gtest writes it: with milliseconds in XML, with a "Z" in JSON.
std::string LocalTime(std::int64_t milliseconds, ReportFormat format) {
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    char end[8];
    if (format == ReportFormat::Xml)
        std::snprintf(end, sizeof end, ".%03d", static_cast<int>(milliseconds % 1000));
    else
        std::snprintf(end, sizeof end, "Z");
    return std::string(text) + end;
}

/// Where a failure of the test itself is reported: its file and line.
std::string LocationOf(const testing::TestInfo& test) {
    if (test.line() < 0) return test.file();
    return std::string(test.file()) + ":" + std::to_string(test.line());
}

/// XML has no place for control characters other than white space, and attributes keep white space only as references.
std::string EscapeXml(std::string_view text, bool attribute) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '\'': escaped += attribute ? "&apos;" : "'"; break;
        case '"': escaped += attribute ? "&quot;" : "\""; break;
        case '\t': escaped += attribute ? "&#x09;" : "\t"; break;
        case '\n': escaped += attribute ? "&#x0A;" : "\n"; break;
        case '\r': escaped += attribute ? "&#x0D;" : "\r"; break;
        default:
            if (static_cast<unsigned char>(character) >= ' ') escaped += character;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + EscapeXml(value, true) + "\"";
}

std::string Attribute(std::string_view name, std::int64_t value) {
    return Attribute(name, std::to_string(value));
}

/// A CDATA section cannot hold its own end, so that is split over two.
std::string CData(std::string_view text) {
    std::string section = "<![CDATA[";
    const std::string kept = EscapeXml(text, false);
    constexpr std::string_view End = "]]>";
    size_t start = 0;
    for (size_t end; (end = kept.find(End, start)) != std::string::npos; start = end + End.size())
        section += kept.substr(start, end - start) + "]]>]]&gt;<![CDATA[";
    return section + kept.substr(start) + "]]>";
}

/// gtest escapes the slash too.
std::string EscapeJson(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '\\':
        case '"':
        case '/': escaped += '\\', escaped += character; break;
        case '\b': escaped += "\\b"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\f': escaped += "\\f"; break;
        case '\r': escaped += "\\r"; break;
        default:
            if (static_cast<unsigned char>(character) < ' ') {
                char code[8];
                std::snprintf(code, sizeof code, "\\u00%02X", static_cast<unsigned char>(character));
                escaped += code;
            } else {
                escaped += character;
            }
        }
    }
    return escaped;
}

std::string Key(std::string_view indent, std::string_view name, std::string_view value) {
    return std::string(indent) + "\"" + std::string(name) + "\": \"" + EscapeJson(value) + "\"";
}

std::string Key(std::string_view indent, std::string_view name, std::int64_t value) {
    return std::string(indent) + "\"" + std::string(name) + "\": " + std::to_string(value);
}

/// What a suite's element says of its tests.
struct Tally {
    int Failures = 0;
    int Skipped = 0;
    std::int64_t Timestamp = 0;
    std::int64_t Milliseconds = 0;
};

Tally Add(Tally tally, const TestOutcome& outcome) {
    tally.Failures += outcome.Result == Verdict::Failed;
    tally.Skipped += outcome.Result == Verdict::Skipped;
    if (outcome.Timestamp != 0 && (tally.Timestamp == 0 || outcome.Timestamp < tally.Timestamp))
        tally.Timestamp = outcome.Timestamp;
    tally.Milliseconds += outcome.Milliseconds;
    return tally;
}

const TestOutcome& OutcomeOf(const testing::TestInfo& test, const Outcomes& outcomes) {
    static const TestOutcome notRun;
    const auto found = outcomes.find(&test);
    return found == outcomes.end() ? notRun : found->second;
}

Tally TallyOf(const testing::TestSuite& suite, const Outcomes& outcomes) {
    Tally tally;
    for (int i = 0; i < suite.total_test_count(); ++i)
        if (suite.GetTestInfo(i)->is_reportable()) tally = Add(tally, OutcomeOf(*suite.GetTestInfo(i), outcomes));
    return tally;
}

/// The word with which gtest tells how a test ended.
std::string_view ResultOf(const TestOutcome& outcome) {
    switch (outcome.Result) {
    case Verdict::NotRun: return "suppressed";
    case Verdict::Skipped: return "skipped";
    default: return "completed";
    }
}

/// The element of a test that did not run, that was skipped after a failure, or whose own report cannot be trusted.
std::string XmlEntry(const testing::TestInfo& test, const TestOutcome& outcome) {
    std::string entry = "    <testcase" + Attribute("name", test.name());
    if (test.value_param() != nullptr) entry += Attribute("value_param", test.value_param());
    if (test.type_param() != nullptr) entry += Attribute("type_param", test.type_param());
    entry += Attribute("file", test.file()) + Attribute("line", test.line());
    entry += Attribute("status", outcome.Result == Verdict::NotRun ? "notrun" : "run");
    entry += Attribute("result", ResultOf(outcome));
    entry += Attribute("time", Seconds(outcome.Milliseconds));
    entry += Attribute("timestamp", LocalTime(outcome.Timestamp, ReportFormat::Xml));
    entry += Attribute("classname", test.test_suite_name());
    const std::string location = LocationOf(test) + "\n";
    if (outcome.Result == Verdict::Failed) {
        // Like gtest's own, the message holds the summary and the section all of it.
        const std::string summary = outcome.Failure.substr(0, outcome.Failure.find('\n'));
        return entry + ">\n      <failure message=\"" + EscapeXml(location + summary, true) + "\" type=\"\">" +
               CData(location + outcome.Failure) + "</failure>\n    </testcase>";
    }
    if (outcome.Result == Verdict::Skipped) {
        return entry + ">\n      <skipped message=\"" + EscapeXml(location, true) + "\">" + CData(location) +
               "</skipped>\n    </testcase>";
    }
    return entry + " />";
}

std::string JsonEntry(const testing::TestInfo& test, const TestOutcome& outcome) {
    constexpr std::string_view Indent = "          ";
    std::string entry = "        {\n" + Key(Indent, "name", test.name()) + ",\n";
    if (test.value_param() != nullptr) entry += Key(Indent, "value_param", test.value_param()) + ",\n";
    if (test.type_param() != nullptr) entry += Key(Indent, "type_param", test.type_param()) + ",\n";
    entry += Key(Indent, "file", test.file()) + ",\n" + Key(Indent, "line", test.line()) + ",\n";
    entry += Key(Indent, "status", outcome.Result == Verdict::NotRun ? "NOTRUN" : "RUN") + ",\n";
    std::string result(ResultOf(outcome));
    for (char& character : result)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    entry += Key(Indent, "result", result) + ",\n";
    entry += Key(Indent, "timestamp", LocalTime(outcome.Timestamp, ReportFormat::Json)) + ",\n";
    entry += Key(Indent, "time", Seconds(outcome.Milliseconds) + "s") + ",\n";
    entry += Key(Indent, "classname", test.test_suite_name());
    if (outcome.Result == Verdict::Failed) {
        entry += ",\n" + std::string(Indent) + "\"failures\": [\n" + std::string(Indent) + "  {\n";
        entry += Key(std::string(Indent) + "    ", "failure", LocationOf(test) + "\n" + outcome.Failure) + ",\n";
        entry += Key(std::string(Indent) + "    ", "type", "") + "\n" + std::string(Indent) + "  }\n";
        entry += std::string(Indent) + "]";
    }
    return entry + "\n        }";
}

std::string EntryOf(ReportFormat format, const testing::TestInfo& test, const Outcomes& outcomes) {
    const TestOutcome& outcome = OutcomeOf(test, outcomes);
    if (!outcome.Entry.empty()) return outcome.Entry;
    return format == ReportFormat::Xml ? XmlEntry(test, outcome) : JsonEntry(test, outcome);
}

std::string XmlReport(const testing::UnitTest& unitTest, const Outcomes& outcomes, std::int64_t milliseconds,
                      std::optional<int> randomSeed) {
    Tally run;
    for (const auto& [test, outcome] : outcomes)
        run = Add(run, outcome);
    std::string report = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites";
    report += Attribute("tests", unitTest.reportable_test_count()) + Attribute("failures", run.Failures);
    report += Attribute("disabled", unitTest.reportable_disabled_test_count()) + Attribute("errors", 0);
    report += Attribute("time", Seconds(milliseconds));
    report += Attribute("timestamp", LocalTime(unitTest.start_timestamp(), ReportFormat::Xml));
    if (randomSeed) report += Attribute("random_seed", *randomSeed);
    report += Attribute("name", RunName) + ">\n";
    for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
        if (suite.reportable_test_count() == 0) continue;
        const Tally tally = TallyOf(suite, outcomes);
        report += "  <testsuite" + Attribute("name", suite.name()) + Attribute("tests", suite.reportable_test_count());
        report += Attribute("failures", tally.Failures);
        report += Attribute("disabled", suite.reportable_disabled_test_count());
        report += Attribute("skipped", tally.Skipped) + Attribute("errors", 0);
        report += Attribute("time", Seconds(tally.Milliseconds));
        report += Attribute("timestamp", LocalTime(tally.Timestamp, ReportFormat::Xml)) + ">\n";
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (suite.GetTestInfo(j)->is_reportable())
                report += EntryOf(ReportFormat::Xml, *suite.GetTestInfo(j), outcomes) + "\n";
        report += "  </testsuite>\n";
    }
    return report + "</testsuites>\n";
}

std::string JsonReport(const testing::UnitTest& unitTest, const Outcomes& outcomes, std::int64_t milliseconds,
                       std::optional<int> randomSeed) {
    Tally run;
    for (const auto& [test, outcome] : outcomes)
        run = Add(run, outcome);
    constexpr std::string_view Indent = "  ";
    std::string report = "{\n" + Key(Indent, "tests", unitTest.reportable_test_count()) + ",\n";
    report += Key(Indent, "failures", run.Failures) + ",\n";
    report += Key(Indent, "disabled", unitTest.reportable_disabled_test_count()) + ",\n";
    report += Key(Indent, "errors", 0) + ",\n";
    if (randomSeed) report += Key(Indent, "random_seed", *randomSeed) + ",\n";
    report += Key(Indent, "timestamp", LocalTime(unitTest.start_timestamp(), ReportFormat::Json)) + ",\n";
    report += Key(Indent, "time", Seconds(milliseconds) + "s") + ",\n";
    report += Key(Indent, "name", RunName) + ",\n  \"testsuites\": [\n";
    const char* separator = "";
    for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
        if (suite.reportable_test_count() == 0) continue;
        const Tally tally = TallyOf(suite, outcomes);
        constexpr std::string_view SuiteIndent = "      ";
        report += std::exchange(separator, ",\n") + std::string("    {\n") + Key(SuiteIndent, "name", suite.name());
        report += ",\n" + Key(SuiteIndent, "tests", suite.reportable_test_count());
        report += ",\n" + Key(SuiteIndent, "failures", tally.Failures);
        report += ",\n" + Key(SuiteIndent, "disabled", suite.reportable_disabled_test_count());
        report += ",\n" + Key(SuiteIndent, "errors", 0);
        report += ",\n" + Key(SuiteIndent, "timestamp", LocalTime(tally.Timestamp, ReportFormat::Json));
        report += ",\n" + Key(SuiteIndent, "time", Seconds(tally.Milliseconds) + "s");
        report += ",\n      \"testsuite\": [\n";
        const char* entrySeparator = "";
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (suite.GetTestInfo(j)->is_reportable())
                report +=
                    std::exchange(entrySeparator, ",\n") + EntryOf(ReportFormat::Json, *suite.GetTestInfo(j), outcomes);
        report += "\n      ]\n    }";
    }
    return report + "\n  ]\n}\n";
}

/// The element of a test in the report of a run of that test alone. A failure or a skip holds CDATA, which may hold
/// anything; attributes hold no angle brackets.
TestOutcome OutcomeInXml(const std::string& report) {
    TestOutcome outcome;
    const size_t begin = report.find("\n    <testcase ");
    const size_t tagEnd = report.find('>', begin);
    if (begin == std::string::npos || tagEnd == std::string::npos) return outcome;
    const std::string_view tag(report.data() + begin, tagEnd - begin);
    if (tag.find(" status=\"run\"") == std::string_view::npos) return outcome;
    bool failed = false;
    size_t end = tagEnd + 1;
    if (report[tagEnd - 1] != '/') {
        constexpr std::string_view Close = "</testcase>";
        for (size_t at = tagEnd;; ++at) {
            at = report.find('<', at);
            if (at == std::string::npos) return outcome;
            if (report.compare(at, 9, "<![CDATA[") == 0) {
                at = report.find("]]>", at);
                if (at == std::string::npos) return outcome;
            }
            failed = failed || report.compare(at, 9, "<failure ") == 0;
            if (report.compare(at, Close.size(), Close) == 0) {
                end = at + Close.size();
                break;
            }
        }
    }
    outcome.Entry = report.substr(begin + 1, end - begin - 1);
    const bool skipped = tag.find(" result=\"skipped\"") != std::string_view::npos;
    outcome.Result = failed ? Verdict::Failed : skipped ? Verdict::Skipped : Verdict::Passed;
    return outcome;
}

/// JSON escapes every line break inside its strings, so the lines of the report are its structure.
TestOutcome OutcomeInJson(const std::string& report) {
    TestOutcome outcome;
    constexpr std::string_view List = "\n      \"testsuite\": [\n";
    constexpr std::string_view End = "\n        }";
    const size_t list = report.find(List);
    if (list == std::string::npos) return outcome;
    const size_t begin = list + List.size();
    const size_t end = report.find(End, begin);
    if (end == std::string::npos) return outcome;
    const std::string entry = report.substr(begin, end + End.size() - begin);
    if (entry.find("\n          \"status\": \"RUN\",") == std::string::npos) return outcome;
    outcome.Entry = entry;
    const bool failed = entry.find("\n          \"failures\": [") != std::string::npos;
    const bool skipped = entry.find("\n          \"result\": \"SKIPPED\",") != std::string::npos;
    outcome.Result = failed ? Verdict::Failed : skipped ? Verdict::Skipped : Verdict::Passed;
    return outcome;
}

} // namespace

std::optional<ReportFile> Engine::RequestedReport(const testing::UnitTest& unitTest, const std::string& program) {
    namespace fs = std::filesystem;
    const std::string flag = GTEST_FLAG_GET(output);
    const size_t colon = flag.find(':');
    const std::string format = flag.substr(0, colon);
    ReportFile file;
    if (format == NameOf(ReportFormat::Xml))
        file.Format = ReportFormat::Xml;
    else if (format == NameOf(ReportFormat::Json))
        file.Format = ReportFormat::Json;
    else
        return std::nullopt;
    const fs::path workingFolder = unitTest.original_working_dir();
    if (colon == std::string::npos) {
        file.Path = (workingFolder / DefaultReportName).string() + "." + format;
        return file;
    }
    file.Path = flag.substr(colon + 1);
    if (!file.Path.starts_with('/')) file.Path = (workingFolder / file.Path).string();
    if (!file.Path.ends_with('/')) return file;
    // In a folder, the report is named after the program, and numbered when that name is taken.
    const std::string folder = file.Path;
    const std::string name = fs::path(program).filename().string();
    for (int number = 0;; ++number) {
        file.Path = folder + name + (number == 0 ? "" : "_" + std::to_string(number)) + "." + format;
        std::error_code error;
        if (!fs::exists(file.Path, error)) return file;
    }
}

const char* Engine::NameOf(ReportFormat format) {
    return format == ReportFormat::Xml ? "xml" : "json";
}

TestOutcome Engine::OutcomeIn(ReportFormat format, const std::string& report) {
    return format == ReportFormat::Xml ? OutcomeInXml(report) : OutcomeInJson(report);
}

std::string Engine::WholeReport(ReportFormat format, const testing::UnitTest& unitTest, const Outcomes& outcomes,
                                std::int64_t milliseconds, std::optional<int> randomSeed) {
    if (format == ReportFormat::Xml) return XmlReport(unitTest, outcomes, milliseconds, randomSeed);
    return JsonReport(unitTest, outcomes, milliseconds, randomSeed);
}
