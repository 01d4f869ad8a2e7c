#pragma once

#include "engine/platform/IAdNetwork.h"
#include "engine/tasks/Task.h"
#include "framework/services/admediation/AdPlacementConfig.h"

namespace Zeph {

/// Keeps an advert loaded for one placement, trying again for as long as it takes.
class AdWrapper : public Referable {
public:
    AdWrapper(const AdWrapper&) = delete;
    AdWrapper& operator=(const AdWrapper&) = delete;

    const std::string& Key() const { return key; }
    /// Whether the last load succeeded.
    bool IsLoaded() const { return isLoaded; }

protected:
    AdWrapper(std::string key, AdPlacement placement, std::unique_ptr<IAdvert> advert);

    bool IsAvailable() const { return isLoaded && advert->IsReady(); }
    Task<> ReloadAfterPause();

    std::string key;
    AdPlacement placement;
    std::unique_ptr<IAdvert> advert;

private:
    bool isLoaded = false;
};

/// An advert between two levels. Nobody hears how it went.
class InterstitialAdWrapper final : public AdWrapper {
public:
    InterstitialAdWrapper(std::string inGamePlacementId, AdPlacement placement,
                          std::unique_ptr<IAdvert> interstitialAd);

    void LoadInsterstitial() { advert->Load(); }
    bool HasInterstitial() const { return IsAvailable(); }
    void ShowInterstitial() { advert->Show(placement.PlacementName, 0); }
};

/// An advert that the player watches for a reward. Every request gets exactly one answer, its own.
class RewardedAdWrapper final : public AdWrapper {
public:
    enum class RewardedAdShowState { None, ForceFail, ForceSuccess };

    RewardedAdWrapper(std::string key, AdPlacement placement, std::unique_ptr<IAdvert> rewardedAd);

    void LoadRewardedVideo() { advert->Load(); }
    bool HasRewardedVideo() const { return IsAvailable(); }

    /// Fails at once when no advert is ready or one is already showing. Either action may be empty.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail);
    /// True when the reward was earned.
    Task<bool> ShowRewardedVideo();

    /// Lets a test decide the awaitable form's answer without an advert.
    RewardedAdShowState ForceShowState = RewardedAdShowState::None;

private:
    using Answer = std::function<void(bool rewarded)>;

    struct Request {
        Answer answer;
        bool isRewarded = false;
    };

    static constexpr int NothingShowing = 0;

    void Show(Answer answer);
    void OnRewarded(int showing);
    void OnClosed();
    Task<> DelayedClose(int showing);
    void Settle(int showing, bool rewarded);

    /// By the number of their showing. A closed one stays while its reward may still come.
    std::map<int, Request> requests;
    int onScreen = NothingShowing;
    int showings = 0;
};

} // namespace Zeph
