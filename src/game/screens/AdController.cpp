/*
 * Spaces out interstitials with a time gate kept in the save record, and offers rewarded videos
 * that push the same gate back. TryFire checks the gate, the player's progress and whether an
 * advert is loaded, in that order, before it shows one.
 */
#include "game/screens/AdController.h"

#include "engine/base/Format.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/admediation/AdMediationService.h"
#include "framework/utilities/text/DateTime.h"
#include "game/save/ServerConfig.h"
#include "game/save/SylvaDataController.h"

namespace Sylva::AdController {
namespace {

// Completing 3 levels still shows none; the fourth opens the way.
constexpr int LevelsWithoutInterstitials = 3;

/// The time from which the next interstitial may show.
std::int64_t& Gate() {
    return SylvaDataController::GetSylvaData().LastAdvertWatchedTime;
}

void PutOffNextInterstitial() {
    Gate() = DateTime::UtcNow().Ticks + ServerConfig::Instance().TimeBetweenVideoAsTicks();
}

void OnSuccess() {
    ZephLogger::Log("Between level ad Success");
    ++Statics().WatchedVideos;
}

[[maybe_unused]] void OnFail() {
    ZephLogger::Log("Between level ad fail");
}

} // namespace

bool IsRewardedVideoReadyToShow() {
    return AdMediationService::Instance().HasRewardedVideo(REWARDED_PLACEMENT_ID);
}

void TryFire() {
    if (Statics().Counter++ == 0) PutOffNextInterstitial();
    // With the gate at 500 a call at 500 returns and one at 501 goes on; an interval of 300 then
    // moves the gate to 801.
    if (Gate() >= DateTime::UtcNow().Ticks) return;
    if (SylvaDataController::GetCompletedLevels() <= LevelsWithoutInterstitials) return;

    const bool isLoaded = AdMediationService::Instance().HasInterstitial(INTERSTITIAL_PLACEMENT_ID);
    ZephLogger::Log("Ad should fire now if we have video: " + ToText(isLoaded));
    // The gate is left alone here, so the next call can try again.
    if (!isLoaded) return;

    PutOffNextInterstitial();
    // Saved before the advert starts, so the new gate is on record even if the game ends during
    // it.
    SylvaDataController::SaveData();
    AdMediationService::Instance().ShowInterstitial(INTERSTITIAL_PLACEMENT_ID);
    OnSuccess();
}

void ShowRewardedVideo(std::function<void()> onPurchaseSuccess, std::function<void()> onPurchaseFailed) {
    const auto onWatched = [onPurchaseSuccess = std::move(onPurchaseSuccess)] {
        PutOffNextInterstitial();
        if (onPurchaseSuccess) onPurchaseSuccess();
    };
    // Failure goes straight to the caller's action, so an unfinished video does not move the gate.
    AdMediationService::Instance().ShowRewardedVideo(REWARDED_PLACEMENT_ID, onWatched, std::move(onPurchaseFailed));
}

} // namespace Sylva::AdController
