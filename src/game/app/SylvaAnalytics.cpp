/*
 * Subscribes one lasting listener object to the level start and end events, and adds an empty
 * handler for the rating prompt.
 */
#include "game/app/SylvaAnalytics.h"

#include "framework/services/ratehelper/RateHelper.h"
#include "game/events/EventQueue.h"

namespace Sylva {

void SylvaAnalytics::Initialize() {
    SylvaAnalytics& instance = Lasting<SylvaAnalytics>();
    EventQueue::LevelStartedListeners().Add(&instance);
    EventQueue::LevelEndListeners().Add(&instance);
    RateHelper::OnRateFired().Add([](NativeDialogResult) {});
}

} // namespace Sylva
