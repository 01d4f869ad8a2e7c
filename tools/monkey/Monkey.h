#pragma once

#include "Guide.h"
#include "Watchdog.h"

#include <array>
#include <span>

namespace Sylva::Drive {

/// Plays one game at random. The same seed, scripts, save and build give the same game.
class Monkey {
public:
    /// The first game starts with the options of one of the guides, and follows it first. A later one boots on the
    /// save that the games before it left, as the game does for a player who starts it again. Each keeps its save in
    /// that folder.
    Monkey(std::uint64_t seed, std::vector<Guide> guides, const std::string& saveFolder, bool isFirstGame);

    /// Plays until that many seconds have passed or the game has quit. Throws a `Fault`.
    void Play(double seconds);

    /// Seconds for which the game has run; time in the background does not count.
    double TimePlayed() const { return timePlayed; }

private:
    static constexpr int FingerCount = 4;

    const Guide& ChooseOpening();
    void ChangeFortunes();
    void ChangeDevice();

    // The ways to spend a round.
    void Follow(const Guide& guide);
    void FollowThisLevel();
    void Jump(double seconds);
    void Fiddle(double seconds);
    void ReturnToMenu();
    void EnterLevel();

    void DoAnything();
    void MoveAFinger();
    void Swipe();
    void ClickAnything();
    void ClickFirstOf(std::span<const std::string_view> controls);
    void LetGo();
    void Watch();

    bool Chance(float share) { return random.Value() < share; }
    Vector2 AnySpot();

    template <class Items>
    const auto& AnyOf(const Items& items) {
        return items[random.Range(0, static_cast<int>(std::size(items)))];
    }

    RandomSource random;
    std::vector<Guide> guides;
    /// None in a later game.
    const Guide* opening;
    Driver driver;
    Watchdog watchdog{driver};
    std::array<bool, FingerCount> isFingerDown{};
    /// When to break off the script that is being followed.
    std::optional<double> guidedUntil;
    double timePlayed = 0;
};

} // namespace Sylva::Drive
