#include "drive/GameState.h"
#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/app/AppController.h"

#include <iostream>

using namespace Sylva;
using namespace Sylva::Drive;

namespace {

constexpr const char* Usage =
    "usage: sylva-drive [--data DIR] [--level N] [--map FILE] [--fps F] [--seed S] [--jitter SECONDS] [--size WxH] "
    "SCRIPT|-\n"
    "Plays the game from a script, without a window and as fast as it can. See docs/drive.md.\n";

enum ExitStatus { Passed, Failed, BadUsage };

constexpr double MostFramesPerSecond = 1000;
constexpr double LargestSeed = 1e15;
constexpr double LongestJitter = 10;
constexpr double LargestSide = 8192;

struct Request {
    Options Settings;
    std::string ScriptName;
    std::string Script;
};

double NumberWithin(std::string_view word, double min, double max) {
    const double number = ParseNumber(word);
    if (number < min || number > max)
        throw std::invalid_argument(Format("{0} is not within {1} to {2}", word, min, max));
    return number;
}

void ReadOption(Options& options, std::string_view name, std::string_view value) {
    if (name == "--data") {
        options.DataFolder = value;
    } else if (name == "--level") {
        options.Level = static_cast<int>(NumberWithin(value, 1, AppController::MAXIMUM_AVAILABLE_LEVELS));
    } else if (name == "--map") {
        options.MapFile = value;
        options.Level = std::max(options.Level, 1);
    } else if (name == "--fps") {
        options.FramesPerSecond = NumberWithin(value, 1, MostFramesPerSecond);
    } else if (name == "--seed") {
        options.Seed = static_cast<std::uint64_t>(NumberWithin(value, 0, LargestSeed));
    } else if (name == "--jitter") {
        options.Jitter = static_cast<float>(NumberWithin(value, 0, LongestJitter));
    } else if (const std::size_t cross = value.find('x'); name == "--size" && cross != value.npos) {
        options.Width = static_cast<int>(NumberWithin(value.substr(0, cross), 1, LargestSide));
        options.Height = static_cast<int>(NumberWithin(value.substr(cross + 1), 1, LargestSide));
    } else {
        throw std::invalid_argument(Format("\"{0} {1}\" is no option", name, value));
    }
}

Request ReadRequest(std::span<char*> arguments) {
    Request request;
    for (; arguments.size() > 1; arguments = arguments.subspan(2)) {
        ReadOption(request.Settings, arguments[0], arguments[1]);
    }
    if (arguments.empty()) throw std::invalid_argument("there is no script");

    request.ScriptName = arguments[0];
    if (request.ScriptName == "-") {
        request.Script.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        request.Script = FileHelper::ReadAllText(request.ScriptName);
    }
    return request;
}

void Play(const Request& request) {
    Driver driver(request.Settings);
    if (!Guarded([&] { RunScript(driver, request.Script, request.ScriptName); })) std::cerr << DescribeState() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    if (!Guarded([&] { request = ReadRequest({argv + 1, argv + argc}); })) {
        std::cerr << Usage;
        return BadUsage;
    }
    Guarded([&] { Play(request); });
    return Log::ErrorCount() == 0 ? Passed : Failed;
}
