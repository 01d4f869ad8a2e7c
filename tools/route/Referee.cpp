/*
 * Judges a run while it is played: called after a frame, a `Referee` throws when she has died,
 * been hurt against the route's terms or rested too long. `RequireWin` is for the end of the
 * route. The helpers below describe her place for the messages.
 */
#include "Referee.h"

#include "drive/GameState.h"
#include "engine/base/Format.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"

namespace Sylva::Drive {
namespace {

/// Standing still for longer than this many seconds, outside a bubble, counts as being stuck.
constexpr double LongestRest = 4;
constexpr float SmallestMove = 0.2f;

int Count(std::string_view field) {
    return static_cast<int>(std::get<double>(ReadField(field)));
}

} // namespace

// Deaths are counted from here, so those before the referee was made are not held against her.
Referee::Referee(const Driver& driver, const Route& route)
    : driver(driver), route(route), deaths(Count("deaths")), restingSince(driver.Now()) {}

void Referee::operator()() {
    if (HasWon()) return;
    if (Count("deaths") != deaths) Blow("died");
    if (!route.MayBeHurt && PlayerController::GetHealth() < PlayerController::GetStartHealth()) Blow("was hurt");

    const Vector2 place = Heroine().Position();
    // Measured from where she last rested, not from the last frame, so slow movement adds up.
    if (glm::distance(place, restingPlace) > SmallestMove || Heroine().IsInBubble()) {
        restingPlace = place;
        restingSince = driver.Now();
    }
    if (driver.Now() - restingSince > LongestRest) Blow("is stuck");
}

bool Referee::HasWon() const {
    return Count("completed") >= route.Level;
}

void Referee::RequireWin() const {
    if (!HasWon()) Blow("has not reached the gate when the route ends,");
}

void Blow(std::string_view fault) {
    throw std::runtime_error(Format("she {0} at {1}", fault, WhereSheIs()));
}

PlayerController& Heroine() {
    return *PlayerController::currentPlayer;
}

const MapController& CurrentMap() {
    return *MapController::currentController;
}

std::string Rounded(double number) {
    // Adding 0.0 turns a negative zero, as from -0.001, into a plain 0.
    return ToText(std::round(number * 100) / 100 + 0.0);
}

std::string WhereSheIs() {
    return Format("x {0}, y {1}", Rounded(Heroine().Position().x), Rounded(Heroine().Position().y));
}

} // namespace Sylva::Drive
