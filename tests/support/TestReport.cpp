/*
 * Finds out which report gtest was asked for, reads one test's result out of a finished report,
 * and writes the report of a whole run in XML or JSON. A report read back yields a verdict and the
 * text of its first test element. The whole report walks gtest's suites and tests in order and
 * looks each test up by its address in the map of outcomes. Text kept from a test's own report
 * goes in as it is, and an element is built from the outcome when there is none. The XML and JSON
 * paths mirror each other, so a change to one usually needs its twin changed too.
 */
#include "support/TestReport.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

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
    // A stream's default precision is the six digits wanted: 1234567 milliseconds become 1234.57,
    // and 5 become 0.005.
    std::ostringstream text;
    // A new stream takes the global locale, which could write a decimal comma or group the digits;
    // the classic one keeps a plain dot.
    text.imbue(std::locale::classic());
    text << static_cast<double>(milliseconds) * 1e-3;
    return text.str();
}

/// The local time of a stamp, without its zone, as gtest writes it: with milliseconds in XML, with a "Z" in JSON.
std::string LocalTime(std::int64_t milliseconds, ReportFormat format) {
    // Whole division drops the milliseconds, and the XML branch below brings them back:
    // 1700000000123 gives 1700000000 seconds and the ending ".123".
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    // Fills the local struct rather than one shared by the process. It fails when the year does
    // not fit, and the time is then left empty.
    if (localtime_r(&seconds, &local) == nullptr) return "";
    char text[64];
    // The struct counts years from 1900 and months from 0, so both are shifted.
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
    // A negative line means that none is known, so the file stands alone without a colon.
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
            // Where char is signed, the bytes of a UTF-8 sequence are negative: 0xC3 would compare
            // as -61 and be dropped. The cast keeps them, while control characters below the
            // space, such as 0x1B, still fall out.
            if (static_cast<unsigned char>(character) >= ' ') escaped += character;
        }
    }
    return escaped;
}

// The leading space lets calls be chained straight after an element's name or after one another.
// Values are escaped here, so callers pass them raw.
std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + EscapeXml(value, true) + "\"";
}

// Counts, lines and seeds of type int arrive here too, by widening.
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

using Json = nlohmann::ordered_json;

/// gtest's JSON text: two spaces a level, members in the order they were added, and the slash escaped too. A slash
/// can only stand inside a string.
std::string GtestText(const Json& value) {
    std::string text;
    // Bytes that are not valid UTF-8, which a failure's text may hold, become the replacement
    // character; the default handler would throw and lose the report. Other non-ASCII text is
    // written as it is.
    for (const char character : value.dump(2, ' ', false, Json::error_handler_t::replace)) {
        if (character == '/') text += '\\';
        text += character;
    }
    return text;
}

/// What a suite's element says of its tests.
struct Tally {
    int Failures = 0;
    int Skipped = 0;
    // The earliest start among the tests added, or 0 as long as none has one.
    std::int64_t Timestamp = 0;
    std::int64_t Milliseconds = 0;
};

// Takes the tally by value and hands back the sum, so callers must assign the result. Timestamps
// of 0 are passed over: 0, 500 and 300 leave 300, where a plain minimum would leave 0.
Tally Add(Tally tally, const TestOutcome& outcome) {
    tally.Failures += outcome.Result == Verdict::Failed;
    tally.Skipped += outcome.Result == Verdict::Skipped;
    if (outcome.Timestamp != 0 && (tally.Timestamp == 0 || outcome.Timestamp < tally.Timestamp))
        tally.Timestamp = outcome.Timestamp;
    tally.Milliseconds += outcome.Milliseconds;
    return tally;
}

const TestOutcome& OutcomeOf(const testing::TestInfo& test, const Outcomes& outcomes) {
    // Static because a reference to it is returned, which must outlive the call. All tests missing
    // from the map share it.
    static const TestOutcome notRun;
    const auto found = outcomes.find(&test);
    return found == outcomes.end() ? notRun : found->second;
}

// Counts just the reportable tests, the same ones for which the reports write an element, so that
// a suite's figures agree with its list.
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
    // A failed test is "completed" as well; its failure shows in the element's content instead.
    default: return "completed";
    }
}

/// The element of a test that did not run, that was skipped after a failure, or whose own report cannot be trusted.
std::string XmlEntry(const testing::TestInfo& test, const TestOutcome& outcome) {
    std::string entry = "<testcase" + Attribute("name", test.name());
    // Both parameters are null for a test that has none, and a null pointer must not reach the
    // string_view that Attribute takes.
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
        // The indents fit the depth at which XmlReport places the element: four spaces for the
        // test, six for its child. With a failure of "first\nsecond", the message attribute ends
        // with "first". A text without a line break is taken whole, since substr accepts npos as a
        // length.
        return entry + ">\n      <failure message=\"" + EscapeXml(location + summary, true) + "\" type=\"\">" +
               CData(location + outcome.Failure) + "</failure>\n    </testcase>";
    }
    if (outcome.Result == Verdict::Skipped) {
        return entry + ">\n      <skipped message=\"" + EscapeXml(location, true) + "\">" + CData(location) +
               "</skipped>\n    </testcase>";
    }
    return entry + " />";
}

// The twin of XmlEntry, with the words in capitals and an "s" after the time. A skipped test is
// told by its result alone, without a member of its own.
Json JsonEntry(const testing::TestInfo& test, const TestOutcome& outcome) {
    Json entry{{"name", test.name()}};
    if (test.value_param() != nullptr) entry["value_param"] = test.value_param();
    if (test.type_param() != nullptr) entry["type_param"] = test.type_param();
    entry["file"] = test.file();
    entry["line"] = test.line();
    entry["status"] = outcome.Result == Verdict::NotRun ? "NOTRUN" : "RUN";
    std::string result(ResultOf(outcome));
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& character : result)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    entry["result"] = result;
    entry["timestamp"] = LocalTime(outcome.Timestamp, ReportFormat::Json);
    entry["time"] = Seconds(outcome.Milliseconds) + "s";
    entry["classname"] = test.test_suite_name();
    if (outcome.Result == Verdict::Failed) {
        // The inner pairs each start with a string, so the library makes them one object, and the
        // array holds that single failure.
        entry["failures"] = Json::array({{{"failure", LocationOf(test) + "\n" + outcome.Failure}, {"type", ""}}});
    }
    return entry;
}

/// A test's element as its own process reported it, or else as it is known here.
std::string XmlEntryOf(const testing::TestInfo& test, const Outcomes& outcomes) {
    const TestOutcome& outcome = OutcomeOf(test, outcomes);
    return outcome.Entry.empty() ? XmlEntry(test, outcome) : outcome.Entry;
}

Json JsonEntryOf(const testing::TestInfo& test, const Outcomes& outcomes) {
    const TestOutcome& outcome = OutcomeOf(test, outcomes);
    // Parse throws on text that is not JSON, so the entry must have been read with OutcomeInJson;
    // outcomes read from one format cannot go into a report of the other.
    return outcome.Entry.empty() ? JsonEntry(test, outcome) : Json::parse(outcome.Entry);
}

std::string XmlReport(const testing::UnitTest& unitTest, const Outcomes& outcomes, std::int64_t milliseconds,
                      std::optional<int> randomSeed) {
    // The run's failures are summed over the map, while the counts of tests come from gtest.
    Tally run;
    for (const auto& [test, outcome] : outcomes)
        run = Add(run, outcome);
    std::string report = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites";
    report += Attribute("tests", unitTest.reportable_test_count()) + Attribute("failures", run.Failures);
    report += Attribute("disabled", unitTest.reportable_disabled_test_count()) + Attribute("errors", 0);
    // The run's time is the one handed in, whereas a suite's time is the sum of its tests' times.
    report += Attribute("time", Seconds(milliseconds));
    report += Attribute("timestamp", LocalTime(unitTest.start_timestamp(), ReportFormat::Xml));
    if (randomSeed) report += Attribute("random_seed", *randomSeed);
    report += Attribute("name", RunName) + ">\n";
    for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
        // A suite from which nothing is reportable gets no element at all.
        if (suite.reportable_test_count() == 0) continue;
        const Tally tally = TallyOf(suite, outcomes);
        report += "  <testsuite" + Attribute("name", suite.name()) + Attribute("tests", suite.reportable_test_count());
        report += Attribute("failures", tally.Failures);
        report += Attribute("disabled", suite.reportable_disabled_test_count());
        report += Attribute("skipped", tally.Skipped) + Attribute("errors", 0);
        report += Attribute("time", Seconds(tally.Milliseconds));
        report += Attribute("timestamp", LocalTime(tally.Timestamp, ReportFormat::Xml)) + ">\n";
        // Only the first line of an element is indented here. The further lines of a kept element
        // still carry the indent from the report they were cut from.
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (suite.GetTestInfo(j)->is_reportable())
                report += "    " + XmlEntryOf(*suite.GetTestInfo(j), outcomes) + "\n";
        report += "  </testsuite>\n";
    }
    return report + "</testsuites>\n";
}

std::string JsonReport(const testing::UnitTest& unitTest, const Outcomes& outcomes, std::int64_t milliseconds,
                       std::optional<int> randomSeed) {
    Tally run;
    for (const auto& [test, outcome] : outcomes)
        run = Add(run, outcome);
    // The ordered type writes members as they are added, so the order of these statements is the
    // order in the file.
    Json report{{"tests", unitTest.reportable_test_count()},
                {"failures", run.Failures},
                {"disabled", unitTest.reportable_disabled_test_count()},
                {"errors", 0}};
    if (randomSeed) report["random_seed"] = *randomSeed;
    report["timestamp"] = LocalTime(unitTest.start_timestamp(), ReportFormat::Json);
    report["time"] = Seconds(milliseconds) + "s";
    report["name"] = RunName;
    // The reference points into the report, whose ordered members lie in a vector. Adding another
    // member to the report after this could move them and leave the reference dangling, so this
    // one must stay the last.
    Json& suites = report["testsuites"] = Json::array();
    for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unitTest.GetTestSuite(i);
        if (suite.reportable_test_count() == 0) continue;
        const Tally tally = TallyOf(suite, outcomes);
        Json entries = Json::array();
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (suite.GetTestInfo(j)->is_reportable()) entries.push_back(JsonEntryOf(*suite.GetTestInfo(j), outcomes));
        // Unlike the XML element, the JSON object of a suite has no count of skipped tests.
        suites.push_back({{"name", suite.name()},
                          {"tests", suite.reportable_test_count()},
                          {"failures", tally.Failures},
                          {"disabled", suite.reportable_disabled_test_count()},
                          {"errors", 0},
                          {"timestamp", LocalTime(tally.Timestamp, ReportFormat::Json)},
                          {"time", Seconds(tally.Milliseconds) + "s"},
                          {"testsuite", std::move(entries)}});
    }
    return GtestText(report) + "\n";
}

/// The outcome that a test's element tells: run or not, and how it ended.
Verdict VerdictOf(bool run, bool failed, bool skipped) {
    if (!run) return Verdict::NotRun;
    // A failure outweighs a skip: a test that failed and then skipped itself counts as failed.
    return failed ? Verdict::Failed : skipped ? Verdict::Skipped : Verdict::Passed;
}

/// The element is kept as the text that gtest wrote, from its "<" to the white space after it.
TestOutcome OutcomeInXml(const std::string& report) {
    TestOutcome outcome;
    pugi::xml_document document;
    // White space between elements is normally dropped by the parser. It is kept here because the
    // text node after the test marks where its element ends. A report that was cut short does not
    // parse, and the default outcome is returned.
    if (!document.load_buffer(report.data(), report.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        return outcome;
    }
    // A missing child gives an empty node, on which further lookups are harmless, so one check at
    // the end covers the whole chain. Just the first test is read.
    const pugi::xml_node test = document.child("testsuites").child("testsuite").child("testcase");
    const pugi::xml_node after = test.next_sibling();
    if (!test || test.offset_debug() < 1 || after.type() != pugi::node_pcdata || after.offset_debug() < 0) {
        return outcome;
    }
    // A missing attribute reads as empty text, which counts as not run. The string_view makes this
    // a comparison of text, not of pointers.
    outcome.Result =
        VerdictOf(test.attribute("status").value() == std::string_view("run"), static_cast<bool>(test.child("failure")),
                  test.attribute("result").value() == std::string_view("skipped"));
    // The offset of an element is that of its name.
    const std::size_t begin = static_cast<std::size_t>(test.offset_debug()) - 1;
    // If the name stands at offset 301 and the white space after the element at 450, the 150
    // characters from 300 are kept. A test that did not run keeps no entry, so the report builds
    // its element from the outcome.
    if (outcome.Result != Verdict::NotRun) outcome.Entry = report.substr(begin, after.offset_debug() - begin);
    return outcome;
}

TestOutcome OutcomeInJson(const std::string& report) {
    TestOutcome outcome;
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the check below.
    const Json document = Json::parse(report, nullptr, false);
    // The first test of the first suite; contains answers false for a path that leads nowhere,
    // where at would throw.
    const Json::json_pointer where("/testsuites/0/testsuite/0");
    if (!document.is_object() || !document.contains(where) || !document.at(where).is_object()) return outcome;
    const Json& test = document.at(where);
    // On a constant object, the brackets may not be used with a missing key, so contains has to
    // come first.
    outcome.Result = VerdictOf(test.contains("status") && test["status"] == "RUN", test.contains("failures"),
                               test.contains("result") && test["result"] == "SKIPPED");
    // The compact form will do, as the entry is parsed again and laid out with the whole report.
    if (outcome.Result != Verdict::NotRun) outcome.Entry = test.dump();
    return outcome;
}

} // namespace

std::optional<ReportFile> Engine::RequestedReport(const testing::UnitTest& unitTest, const std::string& program) {
    namespace fs = std::filesystem;
    const std::string flag = GTEST_FLAG_GET(output);
    // "xml:out/" splits into "xml" and "out/". Without a colon, npos makes the whole flag the
    // format.
    const size_t colon = flag.find(':');
    const std::string format = flag.substr(0, colon);
    ReportFile file;
    // The format must match exactly; an empty flag or another word means that no report is wanted.
    if (format == NameOf(ReportFormat::Xml))
        file.Format = ReportFormat::Xml;
    else if (format == NameOf(ReportFormat::Json))
        file.Format = ReportFormat::Json;
    else
        return std::nullopt;
    // The folder in which gtest started, so a later change of the working folder does not move the
    // report.
    const fs::path workingFolder = unitTest.original_working_dir();
    if (colon == std::string::npos) {
        file.Path = (workingFolder / DefaultReportName).string() + "." + format;
        return file;
    }
    file.Path = flag.substr(colon + 1);
    // Joining keeps a trailing slash, which the next line needs to tell a folder from a file:
    // "out/" in "/work" becomes "/work/out/".
    if (!file.Path.starts_with('/')) file.Path = (workingFolder / file.Path).string();
    if (!file.Path.ends_with('/')) return file;
    // In a folder, the report is named after the program, and numbered when that name is taken.
    const std::string folder = file.Path;
    const std::string name = fs::path(program).filename().string();
    // For a program "/bin/suite" and XML, this tries suite.xml, then suite_1.xml, then
    // suite_2.xml, until one does not exist.
    for (int number = 0;; ++number) {
        file.Path = folder + name + (number == 0 ? "" : "_" + std::to_string(number)) + "." + format;
        std::error_code error;
        // If the check itself fails, exists gives false instead of throwing, so the loop ends with
        // that name.
        if (!fs::exists(file.Path, error)) return file;
    }
}

// Serves both as the format's word in the flag and as the file's extension, so the two cannot
// drift apart.
const char* Engine::NameOf(ReportFormat format) {
    return format == ReportFormat::Xml ? "xml" : "json";
}

// Does not throw on a report that is malformed or lacks a test; that yields a default outcome with
// an empty entry.
TestOutcome Engine::OutcomeIn(ReportFormat format, const std::string& report) {
    return format == ReportFormat::Xml ? OutcomeInXml(report) : OutcomeInJson(report);
}

// The outcomes must be keyed by the TestInfo objects of this same unitTest, since tests are found
// by address. Their entries must be in the format asked for here. The text is returned, and
// writing it is left to the caller.
std::string Engine::WholeReport(ReportFormat format, const testing::UnitTest& unitTest, const Outcomes& outcomes,
                                std::int64_t milliseconds, std::optional<int> randomSeed) {
    if (format == ReportFormat::Xml) return XmlReport(unitTest, outcomes, milliseconds, randomSeed);
    return JsonReport(unitTest, outcomes, milliseconds, randomSeed);
}
