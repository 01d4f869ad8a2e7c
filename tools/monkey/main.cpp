#include "Monkey.h"

#include "drive/GameState.h"
#include "drive/ScratchFolder.h"
#include "drive/Script.h"
#include "engine/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <cstdio>
#include <deque>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

using namespace Sylva;
using namespace Sylva::Drive;

namespace {

constexpr const char* Usage = "usage: sylva-monkey SCRIPT_FOLDER SECONDS SEED\n"
                              "Plays at random, and checks that the game never breaks. See docs/drive.md.\n";

/// The last lines of the log, which tell how a fault came about.
struct RecentLog : std::deque<std::string> {
    static constexpr std::size_t Length = 60;

    void Add(Log::Severity severity, std::string_view message) {
        push_back(
            Format("{0}: {1}{2}", Time::FrameCount(), severity == Log::Severity::Error ? "error: " : "", message));
        if (size() > Length) pop_front();
    }
};

/// What became of a game.
struct Outcome {
    double Played = 0;
    bool HasQuit = false;
    bool HasPassed = false;
};

/// Plays one game, and prints the last lines of its log when it has failed. A fault is logged as an error.
Outcome PlayGame(const std::vector<Guide>& guides, const std::string& saveFolder, double seconds, std::uint64_t seed,
                 bool isFirstGame) {
    Outcome outcome;
    Guarded([&] {
        Monkey monkey(seed, guides, saveFolder, isFirstGame);
        try {
            monkey.Play(seconds);
        } catch (const Fault& fault) {
            Log::Error(Format("{0}: {1}", fault.Description, DescribeState()));
        }
        outcome.Played = monkey.TimePlayed();
        outcome.HasQuit = Application::IsQuitRequested();
    });
    outcome.HasPassed = Log::ErrorCount() == 0;
    for (const std::string& line : Lasting<RecentLog>()) {
        if (!outcome.HasPassed) std::cerr << line << '\n';
    }
    return outcome;
}

/// Plays a game in a copy of this process, since a process boots the game only once, and hears back through a pipe
/// what became of it. A game that crashed has failed.
Outcome PlayApart(const std::function<Outcome()>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("There is no pipe to hear a game through.");
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("The process cannot be copied.");
    if (child == 0) {
        close(ends[0]);
        const Outcome outcome = play();
        const bool isTold = write(ends[1], &outcome, sizeof outcome) == sizeof outcome;
        std::cout.flush();
        std::fflush(nullptr);
        _exit(isTold ? 0 : 1);
    }

    close(ends[1]);
    Outcome outcome;
    if (read(ends[0], &outcome, sizeof outcome) != sizeof outcome) {
        std::cerr << "The game crashed.\n";
        outcome = {};
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return outcome;
}

/// Plays games on one save until that many seconds have passed. A player who quits the game before then starts it
/// again, and finds the save as the game left it. Each later game has a seed that the first one's gives.
Outcome Play(const std::string& folder, double seconds, std::uint64_t seed) {
    const std::vector<Guide> guides = FindGuides(folder);
    const ScratchFolder save;
    RandomSource laterSeeds(seed);
    Outcome total{.HasPassed = true};
    for (int game = 0; total.HasPassed && total.Played < seconds; ++game) {
        const std::uint64_t gameSeed = game == 0 ? seed : laterSeeds.NextBits();
        const Outcome outcome =
            PlayApart([&] { return PlayGame(guides, save.Path(), seconds - total.Played, gameSeed, game == 0); });
        total.Played += outcome.Played;
        total.HasPassed = outcome.HasPassed;
        // One that has not quit has played its time.
        if (!outcome.HasQuit) break;
        // Only an opening may quit at once.
        if (game > 0 && outcome.Played == 0) {
            Log::Error("The game quit as soon as it had started again.");
            break;
        }
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << Usage;
        return 2;
    }

    Log::SetSink(std::bind_front(&RecentLog::Add, &Lasting<RecentLog>()));
    Outcome played;
    Guarded([&] { played = Play(argv[1], ParseNumber(argv[2]), std::stoull(argv[3])); });

    const bool hasPassed = played.HasPassed && Log::ErrorCount() == 0;
    for (const std::string& line : Lasting<RecentLog>()) {
        if (Log::ErrorCount() > 0) std::cerr << line << '\n';
    }
    std::cout << Format("seed {0} {1} after {2} s\n", argv[3], hasPassed ? "passed" : "FAILED",
                        std::llround(played.Played));
    return hasPassed ? 0 : 1;
}
