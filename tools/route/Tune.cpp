#include "Referee.h"

#include "drive/Script.h"
#include "engine/base/Format.h"
#include "game/heroine/PlayerController.h"

#include <iostream>

namespace Sylva::Drive {
namespace {

/// The window of a touch is searched in these steps, so many to either side.
constexpr double Pace = 0.1;
constexpr int FarthestStep = 25;
/// The steps that a touch must have to spare: a slow hand at a low frame rate is 0.6 units late.
constexpr int SpareBefore = 2;
constexpr int SpareAfter = 7;
constexpr int WidestOfInterest = 12;
/// A touch has worked when she has both feet on the ground this many seconds after it.
constexpr double Aftermath = 1.7;

/// A line "until x > 12.5" that a touch follows.
struct Cue {
    static std::optional<Cue> At(const Route& route, std::size_t index) {
        constexpr std::size_t NumberAt = 10;
        const std::string& line = route.Lines[index];
        const std::string_view next = index + 1 < route.Lines.size() ? route.Lines[index + 1] : std::string_view();
        const bool isTouch = next.starts_with("tap") || next.starts_with("press") || next.starts_with("release");
        if (!isTouch || !(line.starts_with("until x > ") || line.starts_with("until x < "))) return std::nullopt;

        const std::size_t end = std::min(line.find(' ', NumberAt), line.size());
        return Cue{line.substr(0, NumberAt), ParseNumber(line.substr(NumberAt, end - NumberAt)), line.substr(end)};
    }

    /// Later is further the way she runs.
    std::string XAfter(int steps) const { return Rounded(x + steps * Pace * (head.ends_with("> ") ? 1 : -1)); }
    std::string LineAfter(int steps) const { return head + XAfter(steps) + tail; }

    std::string head;
    double x;
    std::string tail;
};

bool Survives(Driver& driver, Route route, std::size_t index, const std::string& line) {
    return TryApart("", [&] {
        Referee referee(driver, route);
        driver.AfterFrame = std::ref(referee);
        route.Lines[index] = line;
        route.Play(driver, index, index + 1);

        driver.AfterFrame = [&, safeAt = driver.Now() + Aftermath] {
            referee();
            const bool isRunning = Heroine().IsLanded() && std::abs(Heroine().Body().Velocity().x) > 1;
            if (referee.HasWon() || (driver.Now() > safeAt && isRunning)) throw Settled();
        };
        route.Play(driver, index + 1);
    });
}

/// By how many steps the cue should move; none when it works nowhere.
std::optional<int> Adjust(Driver& driver, const Route& route, std::size_t index, const Cue& cue) {
    const auto works = [&](int steps) { return Survives(driver, route, index, cue.LineAfter(steps)); };
    if (works(0) && works(-SpareBefore) && works(SpareAfter)) return 0;

    int first = 0;
    while (!works(first)) {
        first = first < 0 ? -first : -first - 1;
        if (first < -FarthestStep) return std::nullopt;
    }

    const int found = first;
    int last = first;
    while (found - first < WidestOfInterest && works(first - 1)) {
        --first;
    }
    while (last - found < WidestOfInterest && works(last + 1)) {
        ++last;
    }

    const int earliest = first + SpareBefore;
    const int latest = last - SpareAfter;
    const int steps = earliest <= latest ? std::clamp(0, earliest, latest) : std::max(first, (earliest + latest) / 2);
    if (steps != 0 || earliest > latest) {
        std::cout << Format("line {0}: x {1} works from {2} to {3}: now {4}{5}\n", index + 1, cue.XAfter(0),
                            cue.XAfter(first), cue.XAfter(last), cue.XAfter(steps),
                            earliest > latest ? "  TOO TIGHT" : "");
    }
    return steps;
}

} // namespace

bool Tune(Driver& driver, Route route) {
    Referee referee(driver, route);
    for (std::size_t index = 0; index < route.Lines.size(); ++index) {
        if (const std::optional<Cue> cue = Cue::At(route, index)) {
            const std::optional<int> steps = Adjust(driver, route, index, *cue);
            if (!steps) std::cout << Format("line {0}: no place near x {1} works\n", index + 1, cue->XAfter(0));
            if (steps.value_or(0) != 0) {
                route.Lines[index] = cue->LineAfter(*steps);
                route.Write();
            }
        }
        driver.AfterFrame = std::ref(referee);
        route.Play(driver, index, index + 1);
        driver.AfterFrame = nullptr;
    }
    return referee.HasWon();
}

} // namespace Sylva::Drive
