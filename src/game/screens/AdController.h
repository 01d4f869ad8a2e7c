#pragma once

#include <functional>
#include <string_view>

/// When the game shows adverts: interstitials are spaced out, and a video watched by choice puts the next one off.
namespace Sylva::AdController {

inline constexpr std::string_view INTERSTITIAL_PLACEMENT_ID = "interstitial";
inline constexpr std::string_view REWARDED_PLACEMENT_ID = "rewardedVideo";

/// How often `TryFire` has run, and how many interstitials it has shown, in this run.
inline int Counter = 0;
inline int WatchedVideos = 0;

bool IsRewardedVideoReadyToShow();

/// Shows an interstitial if one is due. The first call of a run only starts the wait, and beginners see none.
void TryFire();

/// Exactly one of the two actions runs when the video ends.
void ShowRewardedVideo(std::function<void()> onPurchaseSuccess, std::function<void()> onPurchaseFailed);

} // namespace Sylva::AdController
