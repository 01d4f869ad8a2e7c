#include "Monkey.h"

#include "drive/GameState.h"
#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <deque>
#include <iostream>

using namespace Sylva;
using namespace Sylva::Drive;

namespace {

constexpr const char* Usage = "usage: sylva-monkey SCRIPT_FOLDER SECONDS SEED\n"
                              "Plays one game at random, and checks that it never breaks. See docs/drive.md.\n";

/// The last lines of the log, which tell how a fault came about.
struct RecentLog : std::deque<std::string> {
    static constexpr std::size_t Length = 60;

    void Add(Log::Severity severity, std::string_view message) {
        push_back(
            Format("{0}: {1}{2}", Time::FrameCount(), severity == Log::Severity::Error ? "error: " : "", message));
        if (size() > Length) pop_front();
    }
};

/// Returns the seconds played, and logs a fault as an error.
double Play(const std::string& folder, double seconds, std::uint64_t seed) {
    Monkey monkey(seed, FindGuides(folder));
    try {
        monkey.Play(seconds);
    } catch (const Fault& fault) {
        Log::Error(Format("{0}: {1}", fault.Description, DescribeState()));
    }
    return monkey.TimePlayed();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << Usage;
        return 2;
    }

    Log::SetSink(std::bind_front(&RecentLog::Add, &Lasting<RecentLog>()));
    double played = 0;
    Guarded([&] { played = Play(argv[1], ParseNumber(argv[2]), std::stoull(argv[3])); });

    const bool hasPassed = Log::ErrorCount() == 0;
    for (const std::string& line : Lasting<RecentLog>()) {
        if (!hasPassed) std::cerr << line << '\n';
    }
    std::cout << Format("seed {0} {1} after {2} s\n", argv[3], hasPassed ? "passed" : "FAILED", std::llround(played));
    return hasPassed ? 0 : 1;
}
