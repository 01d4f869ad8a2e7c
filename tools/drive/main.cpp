/*
 * Reads the options and the script from the command line, plays the script, and reports the
 * outcome as the exit status. The request is complete before the game boots, so a bad command line
 * ends with the usage text alone.
 */
#include "drive/GameState.h"
#include "drive/Script.h"
#include "engine/base/Log.h"
#include "framework/utilities/files/FileHelper.h"

#include <iostream>

using namespace Sylva;
using namespace Sylva::Drive;

namespace {

constexpr const char* Usage =
    "usage: sylva-drive [--data DIR] [--level N] [--map FILE] [--fps F] [--seed S] [--jitter SECONDS] [--size WxH] "
    "SCRIPT|-\n"
    "Plays the game from a script, without a window and as fast as it can. See docs/drive.md.\n";

enum ExitStatus { Passed, Failed, BadUsage };

struct Request {
    Options Settings;
    std::string ScriptName;
    std::string Script;
};

Request ReadRequest(std::span<char*> arguments) {
    Request request;
    // Options come in pairs, and the loop leaves one word for the script: "--level 3 run.txt"
    // keeps "run.txt". "--level 3" alone leaves nothing, which the next check refuses.
    for (; arguments.size() > 1; arguments = arguments.subspan(2)) {
        request.Settings.Read(arguments[0], arguments[1]);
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
    // The state is printed here because the driver still exists; on leaving this function its
    // destructor quits the game.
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
    // The count decides, so an error that the game merely logged fails the run too.
    return Log::ErrorCount() == 0 ? Passed : Failed;
}
