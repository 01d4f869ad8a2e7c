/*
 * Runs one of five commands on a route file, chosen by name from a table. The exit code is 2 for
 * wrong usage, 0 when the command returns true and 1 otherwise.
 */
#include "Commands.h"

#include "engine/base/Log.h"

#include <iostream>
#include <map>

using namespace Sylva;
using namespace Sylva::Drive;

namespace {

/// A search by hand can afford to be much more thorough than the proof.
constexpr int StraysPerSecond = 6;

const std::map<std::string, std::function<bool(Driver&, const Route&)>> Commands{
    {"trace", Trace},
    {"tune", Tune},
    {"sight", CheckSight},
    {"stumble", [](Driver& driver, const Route& route) { return Stumble(driver, route, StraysPerSecond); }},
    {"prove", Prove},
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The count is tested first, because arguments[0] exists only if it holds. The later lookup
    // with at() relies on the name having been checked here.
    if (argc < 3 || argc > 4 || !Commands.contains(arguments[0])) {
        std::cerr << "usage: sylva-route trace|tune|sight|stumble|prove ROUTE.drive [FILE.level]\n"
                     "Follows, adjusts or proves the route that wins a level. See docs/levels.md.\n";
        return 2;
    }

    // Errors join the command's own output on stdout, and lesser messages are dropped.
    Log::SetSink([](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Error) std::cout << message << '\n';
    });
    bool hasPassed = false;
    Guarded([&] {
        const Route route = Route::Read(arguments[1]);
        Driver driver({.Level = route.Level, .MapFile = arguments.size() > 2 ? arguments[2] : ""});
        hasPassed = Commands.at(arguments[0])(driver, route);
    });
    return hasPassed ? 0 : 1;
}
