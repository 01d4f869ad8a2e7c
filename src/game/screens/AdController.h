#pragma once

#include "engine/base/Lasting.h"

#include <functional>
#include <string_view>

/// When the game shows adverts: interstitials are spaced out, and a video watched by choice puts the next one off.
namespace Sylva::AdController {

inline constexpr std::string_view INTERSTITIAL_PLACEMENT_ID = "interstitial";
inline constexpr std::string_view REWARDED_PLACEMENT_ID = "rewardedVideo";

/// What this keeps for the process, made again from nothing between tests.
struct Static {
    /// How often `TryFire` has run, and how many interstitials it has shown, in this run.
    int Counter = 0;
    int WatchedVideos = 0;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

bool IsRewardedVideoReadyToShow();

/// Shows an interstitial if one is due. The first call of a run only starts the wait, and beginners see none.
void TryFire();

/// Exactly one of the two actions runs when the video ends.
void ShowRewardedVideo(std::function<void()> onPurchaseSuccess, std::function<void()> onPurchaseFailed);

} // namespace Sylva::AdController
