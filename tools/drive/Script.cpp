/*
 * Interprets play scripts line by line. Each line is split into words, Execute picks the command
 * by its first word and its number of arguments, and the driver or the engine carries it out.
 * Conditions read the game through ReadField. Whatever goes wrong is thrown as an exception, which
 * Run turns into a ScriptError with the file and line, and that ends the script.
 */
#include "drive/Script.h"

#include "drive/GameState.h"
#include "engine/Application.h"
#include "engine/base/Format.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "framework/utilities/files/FileHelper.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace Sylva::Drive {
namespace {

using Words = std::vector<std::string>;

constexpr double DefaultPatience = 60;
constexpr int DeepestInclude = 16;

// "tap 3 4 # jump" gives three words. Blank lines and pure comments give none, and Run passes over
// them.
Words WordsOf(const std::string& line) {
    std::istringstream withoutComment(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(withoutComment), {}};
}

bool Compare(double left, std::string_view relation, double right) {
    if (relation == "==") return left == right;
    if (relation == "!=") return left != right;
    if (relation == "<") return left < right;
    if (relation == ">") return left > right;
    if (relation == "<=") return left <= right;
    if (relation == ">=") return left >= right;
    throw std::invalid_argument(Format("a number cannot be tested with \"{0}\"", relation));
}

/// Whether "FIELD OP VALUE", the three words after the command, is true now.
bool Holds(const Words& words) {
    // The type of the field decides which relations are allowed: numbers take the six comparisons,
    // lists take has and lacks, and the others take == and !=. Execute has made sure that the
    // words up to index 3 exist.
    const FieldValue value = ReadField(words[1]);
    const std::string& relation = words[2];
    const std::string& wanted = words[3];

    // The game's numbers are floats, so "timeScale == 0.1" must mean the float nearest to 0.1.
    if (const auto* number = std::get_if<double>(&value)) {
        return Compare(static_cast<float>(*number), relation, static_cast<float>(ParseNumber(wanted)));
    }
    if (const auto* names = std::get_if<Names>(&value)) {
        if (relation != "has" && relation != "lacks") throw std::invalid_argument("a list is tested with has or lacks");
        // Both sides are truth values. For "lacks" the right side is false, so a name that is not
        // found gives false == false, which holds.
        return (std::ranges::count(*names, wanted) > 0) == (relation == "has");
    }
    if (relation != "==" && relation != "!=") throw std::invalid_argument("this field is tested with == or !=");
    if (const auto* flag = std::get_if<bool>(&value)) {
        if (wanted != "true" && wanted != "false") throw std::invalid_argument("this field is true or false");
        // "dead != true" on a living heroine: the inner test is false, the relation is not "==",
        // and false == false holds.
        return (*flag == (wanted == "true")) == (relation == "==");
    }
    return (std::get<std::string>(value) == wanted) == (relation == "==");
}

Vector2 PointOf(const Words& words) {
    return {ParseNumber(words[1]), ParseNumber(words[2])};
}

/// The pixel that the line gives, or else the space bar's.
Vector2 SpotOf(const Words& words) {
    return words.size() > 1 ? FlipY(PointOf(words)) : Input::SpaceBarPosition();
}

// Takes a point in the game's world, so unlike SpotOf it flips nothing. A point outside the screen
// is an error rather than a touch that could hit nothing.
Vector2 OnScreen(Vector2 worldPoint) {
    const Vector2 spot = Camera::Main()->WorldToScreenPoint({worldPoint, 0});
    if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(spot)) {
        throw std::runtime_error("that point is off the screen");
    }
    return spot;
}

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// One interpreter runs a script together with its includes, which call Run again. They share the
// depth and the quit flag, so a quit inside an include also ends the scripts around it.
class Interpreter {
public:
    explicit Interpreter(Driver& driver) : driver(driver) {}

    void Run(std::string_view text, const std::string& fileName) {
        std::istringstream lines{std::string(text)};
        std::string line;
        for (int number = 1; !hasQuit && std::getline(lines, line); ++number) {
            try {
                // Counted anew for each line, so that errors from before it are not blamed on it.
                const int errorsBefore = Log::ErrorCount();
                if (const Words words = WordsOf(line); !words.empty()) Execute(words, fileName);
                // A command that worked still fails its line when the game logged an error
                // meanwhile.
                Require(Log::ErrorCount() == errorsBefore, "an error was logged");
            } catch (const ScriptError&) {
                // Comes from an included file and already names its own file and line. This
                // handler must stay before the next one, which would catch it too and wrap it a
                // second time.
                throw;
            } catch (const std::exception& exception) {
                throw ScriptError(Format("{0}:{1}: {2}: {3}", fileName, number, line, exception.what()));
            }
        }
    }

private:
    void Execute(const Words& words, const std::string& fileName) {
        // The numbers are the argument counts that the command accepts. The command itself is a
        // word as well, hence the one added: is("tap", 0, 2) matches one word or three. This check
        // also guards the indexes into words below.
        const auto is = [&words](std::string_view command, auto... argumentCounts) {
            return words[0] == command && ((std::ssize(words) == argumentCounts + 1) || ...);
        };

        if (is("wait", 1)) return driver.Wait(ParseNumber(words[1]));
        if (is("until", 3, 4)) return Until(words);
        if (is("expect", 3)) return Require(Holds(words), "it is not so");
        if (is("press", 0, 2)) return driver.Press(SpotOf(words));
        if (is("move", 2)) return driver.Move(SpotOf(words));
        if (is("release", 0)) return driver.Release();
        if (is("tap", 0, 2)) return driver.Tap(SpotOf(words));
        if (is("tap-world", 2)) return driver.Tap(OnScreen(PointOf(words)));
        if (is("click", 1, 2)) {
            // The level strip's buttons have a space in their names.
            const std::string name = words.size() == 2 ? words[1] : words[1] + ' ' + words[2];
            return Require(driver.Click(name), "no such control can be pressed");
        }
        // A third word other than "click" falls through to the error at the end.
        if (is("on", 3) && words[2] == "click") return driver.ClickWhenOpen(words[1], words[3]);
        if (is("back", 0)) return driver.Back();
        if (is("background", 0)) return driver.SetInBackground(true);
        if (is("foreground", 0)) return driver.SetInBackground(false);
        if (is("quit", 0)) return Quit();
        if (is("shot", 1)) return Graphics::Capture().SavePng(words[1]);
        if (is("state", 0)) return PrintState();
        // The path is taken from the folder of the script that includes it; an absolute path
        // stands on its own.
        if (is("include", 1)) return Include(std::filesystem::path(fileName).parent_path() / words[1]);
        throw std::invalid_argument("unknown command, or the wrong number of words");
    }

    void Until(const Words& words) {
        const double seconds = words.size() > 4 ? ParseNumber(words[4]) : DefaultPatience;
        // The first error is the one worth seeing, so the wait ends there.
        const int errorsBefore = Log::ErrorCount();
        // A wait that ends because of an error passes this check, and Run then reports the logged
        // error for the same line.
        Require(driver.Until([&] { return Holds(words) || Log::ErrorCount() > errorsBefore; }, seconds),
                "it did not come true in time");
    }

    void Include(const std::string& file) {
        // Sixteen nested includes are allowed and the next one fails. The depth is not restored on
        // a failure, since that ends the script anyway.
        Require(++depth <= DeepestInclude, "the includes go round in a circle");
        Run(FileHelper::ReadAllText(file), file);
        --depth;
    }

    void Quit() {
        Application::Quit();
        hasQuit = true;
    }

    static void PrintState() {
        std::puts(DescribeState().c_str());
        // A program that reads the output through a pipe gets the line while the game goes on.
        std::fflush(stdout);
    }

    Driver& driver;
    int depth = 0;
    bool hasQuit = false;
};

} // namespace

void RunScript(Driver& driver, std::string_view text, const std::string& fileName) {
    // The interpreter is new for each call, but click rules live in the driver and outlast it.
    Interpreter(driver).Run(text, fileName);
}

double ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit, so "12px" is refused because its end
    // is not reached. Words such as "inf" and "nan" do parse, and the last test refuses them.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::invalid_argument(Format("\"{0}\" is not a number", word));
    }
    return number;
}

} // namespace Sylva::Drive
