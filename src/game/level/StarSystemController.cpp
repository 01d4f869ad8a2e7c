/*
 * Turns the number of refills used in a level into its stars and saves them.
 */
#include "game/level/StarSystemController.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {

void StarSystemController::Init(int chpCount) {
    EventQueue::GameRestartListeners().Add(this);
    RefillCount = 0;
    CheckpointCount = chpCount;
    starCount = MostStars;
}

void StarSystemController::Release() {
    EventQueue::GameRestartListeners().Remove(this);
}

void StarSystemController::CalculateStars() {
    // A second call would subtract the refills again. `Init` does not clear the flag, so each
    // level needs a new instance, which `GameController` makes.
    if (std::exchange(alreadyCalculated, true)) return;

    const int level = AppController::Instance().CurrentLevel;
    // Each refill costs a star, but one always remains: starting from 3, one refill leaves 2 and
    // five leave 1.
    starCount = std::max(starCount - RefillCount, 1);
    ZephLogger::LogFormat("Finished level: {0} with {1} refills, resulting in: {2} stars", level, RefillCount,
                          starCount);
    SylvaDataController::SetStars(level, starCount);
}

} // namespace Sylva
