/*
 * Reads the state of the game once a frame and throws a `Fault` as soon as a rule has been broken
 * for too long. `Check` turns that state into yes-or-no troubles, and `Tolerate` keeps in
 * `troubles` when each one began.
 */
#include "Watchdog.h"

#include "drive/GameState.h"
#include "engine/base/Time.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "game/heroine/PlayerController.h"
#include "game/save/SylvaDataController.h"

namespace Sylva::Drive {
namespace {

/// Behind these, game time must stand still.
constexpr std::string_view HoldingScreens[] = {
    "AbilityGainedController", "AndroidBackGUI",      "OutOfLivesGUIController",
    "PauseGUIController",      "RewardGUIController", "ShowTapAlertGUIController",
    "TapToStartController",
};
/// Behind these it must do so in a level, and need not in the menu.
constexpr std::string_view ShopScreens[] = {"BuyGUIController", "PopupGUIController", "PurchaseSuccessController"};

// In seconds.
constexpr double Moment = 0.25;
constexpr double LongestLoad = 15;
constexpr double LongestDeath = 15;

/// No level reaches this far from its start.
constexpr float EdgeOfTheWorld = 2000;

bool IsAnyAmong(std::span<const std::string_view> wanted, const Names& open) {
    return std::ranges::find_first_of(open, wanted) != open.end();
}

} // namespace

void Watchdog::Check() {
    const Names screens = OpenScreens();
    const Ref<PlayerController> heroine = PlayerController::currentPlayer;
    const bool isLoading = LoadingHandler::IsLoading();
    const bool isTimeRunning = Time::TimeScale() > 0;
    const bool isHeld = IsAnyAmong(HoldingScreens, screens);
    const bool isShopping = IsAnyAmong(ShopScreens, screens);

    // With no time allowed, the very call that first sees a trouble throws, since now is not
    // before now plus 0.
    Tolerate(0, Log::ErrorCount() > 0, "an error was logged");
    Tolerate(LongestLoad, isLoading, "a load does not end");
    Tolerate(Moment, !isLoading && !isTimeRunning && !isHeld && !isShopping, "time stands still with no screen open");
    // A shop screen counts here only while there is a heroine, which is how a level is told from
    // the menu.
    Tolerate(Moment, !isLoading && isTimeRunning && (isHeld || (isShopping && heroine)), "time runs behind a screen");
    Tolerate(LongestDeath, heroine && heroine->IsDead() && isTimeRunning, "she stays dead");
    // Negated rather than written as `>=`, so that a position that is not a number fails too.
    Tolerate(0, heroine && !(glm::length(heroine->Position()) < EdgeOfTheWorld), "she has left the world");

    using namespace SylvaDataController;
    Tolerate(0, HasCurrentData() && std::min(GetTotalLight(), GetTotalLives()) < 0, "the player is in debt");
}

// `try_emplace` leaves an earlier start as it is, and one frame without the trouble erases it.
// With 0.25 s allowed, a trouble first seen at 10.0 throws in the first check at 10.25 or later.
// The map keeps views, so the text must outlive it, as literals do.
void Watchdog::Tolerate(double seconds, bool isThere, std::string_view trouble) {
    if (!isThere) {
        troubles.erase(trouble);
    } else if (driver.Now() >= troubles.try_emplace(trouble, driver.Now()).first->second + seconds) {
        throw Fault{std::string(trouble)};
    }
}

} // namespace Sylva::Drive
