#include "Commands.h"

#include "engine/base/Log.h"

#include <iostream>

using namespace Sylva;
using namespace Sylva::Drive;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string command = arguments.empty() ? "" : arguments[0];
    if ((command != "trace" && command != "tune" && command != "prove") || argc < 3 || argc > 4) {
        std::cerr << "usage: sylva-route trace|tune|prove ROUTE.drive [FILE.level]\n"
                     "Follows, adjusts or proves the route that wins a level. See docs/levels.md.\n";
        return 2;
    }

    Log::SetSink([](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Error) std::cout << message << '\n';
    });
    bool hasPassed = false;
    Guarded([&] {
        const Route route = Route::Read(arguments[1]);
        Driver driver({.Level = route.Level, .MapFile = arguments.size() > 2 ? arguments[2] : ""});
        hasPassed = command == "trace"  ? Trace(driver, route)
                    : command == "tune" ? Tune(driver, route)
                                        : Prove(driver, route);
    });
    return hasPassed ? 0 : 1;
}
