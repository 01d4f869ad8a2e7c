#include "Referee.h"

#include "drive/GameState.h"
#include "engine/base/Format.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"

#include <iostream>

namespace Sylva::Drive {
namespace {

constexpr double FrameRates[] = {30, 37, 45, 60, 75, 101, 120, 144};
/// No touch may need better timing than this many seconds.
constexpr float SlowestHand = 0.1f;
/// Every rate is played with prompt hands, slow ones, two that alternate, and some that are either at random.
constexpr int HandsPerRate = 7;

constexpr int StraysPerSecond = 1;
constexpr double LongestIdleRun = 150;
/// Each death shifts whatever moves in the level; a checkpoint must be finishable after some number of them.
constexpr int MostDeaths = 6;
constexpr float CheckpointReach = 4;
constexpr double LongestRefill = 60;

/// A delay is always nothing or the most, since a route that fails at all fails at the extremes.
std::function<float()> Hands(int kind, std::uint64_t seed) {
    return [kind, touches = 0, random = RandomSource(seed)]() mutable {
        const int isSlow = kind < 2 ? kind : kind < 4 ? (kind + touches++) % 2 : random.Range(0, 2);
        return isSlow ? SlowestHand : 0.0f;
    };
}

bool ProveTiming(Driver& driver, const Route& route) {
    constexpr int MostReports = 6;
    int failures = 0;
    std::uint64_t seed = 0;
    for (const double rate : FrameRates) {
        for (int hands = 0; hands < HandsPerRate && failures < MostReports; ++hands, ++seed) {
            const char* const kind = hands == 0 ? "prompt" : hands == 1 ? "slow" : "uneven";
            failures += !TryApart(Format("{0} fps, {1} hands", rate, kind), [&] {
                Referee referee(driver, route);
                driver.SetFramesPerSecond(rate);
                driver.Hesitation = Hands(hands, seed);
                driver.AfterFrame = std::ref(referee);
                route.Play(driver);
                referee.RequireWin();
            });
        }
    }
    return failures == 0;
}

bool ProveIdlingLoses(Driver& driver, const Route& route) {
    return TryApart("without touches", [&] {
        const auto firstWait =
            std::ranges::find_if(route.Lines, [](auto& line) { return line.starts_with("until x"); });
        route.Play(driver, 0, firstWait - route.Lines.begin());
        const Referee referee(driver, route);
        if (driver.Until([&] { return referee.HasWon(); }, LongestIdleRun)) throw std::runtime_error("she wins");
    });
}

/// Kills her with the developers' key, and goes on as a player would: with a video.
void DieAndContinue(Driver& driver) {
    EventQueue::NotifyOnKeyDown(KeyCode{'e'});
    const auto clicks = [&driver](std::string_view control) {
        return driver.Until([&] { return driver.Click(control); }, LongestRefill);
    };
    if (!clicks("Video") || !clicks("Start") || !driver.Until([] { return !Heroine().IsDead(); }, LongestRefill)) {
        throw std::runtime_error("she did not come back");
    }
}

void FinishFrom(Driver& driver, const Route& route, Vector3 checkpoint, int deaths) {
    std::optional<Referee> referee;
    bool hasDied = false;
    driver.AfterFrame = [&] {
        if (referee) return (*referee)();
        if (hasDied || !PlayerController::currentPlayer) return;
        const Vector3 offset = Heroine().Position() - checkpoint;
        if (offset.x <= 0 || glm::length(offset) > CheckpointReach || PlayerController::IsPlayerDirectionReversed()) {
            return;
        }

        hasDied = true;
        for (int death = 0; death < deaths; ++death) {
            DieAndContinue(driver);
            driver.Until([&] { return Heroine().Position().x > checkpoint.x; }, LongestRefill);
        }
        referee.emplace(driver, route);
    };
    // Without the last line, which expects the stars of a run with no death.
    route.Play(driver, 0, route.Lines.size() - 1);
    driver.Until([&] { return referee && referee->HasWon(); }, LongestIdleRun);
    if (!referee) throw std::runtime_error("the route does not pass it");
    referee->RequireWin();
}

bool ProveCheckpoints(Driver& driver, const Route& route) {
    bool areAllSound = true;
    for (const Vector3& checkpoint : std::span(CurrentMap().CheckPoints).subspan(1)) {
        bool isSound = false;
        for (int deaths = 1; deaths <= MostDeaths && !isSound; ++deaths) {
            const std::string label = deaths == MostDeaths ? Format("from the checkpoint at x {0}", checkpoint.x) : "";
            isSound = TryApart(label, [&] { FinishFrom(driver, route, checkpoint, deaths); });
        }
        areAllSound &= isSound;
    }
    return areAllSound;
}

} // namespace

bool Prove(Driver& driver, const Route& route) {
    const bool isProved = ProveTiming(driver, route) && ProveIdlingLoses(driver, route) &&
                          ProveCheckpoints(driver, route) && CheckSight(driver, route) &&
                          Stumble(driver, route, StraysPerSecond);
    if (isProved) std::cout << Format("level {0} is proved\n", route.Level);
    return isProved;
}

} // namespace Sylva::Drive
