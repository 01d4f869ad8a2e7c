/*
 * Runs the load, show and reload cycle of single adverts through the events of IAdvert. The base
 * class retries failed loads, and the derived classes start the first load and decide what follows
 * a close. Rewarded adverts also number their showings, so that each reward event finds the
 * request it belongs to. A request waits in the map from Show() until Settle() takes it out and
 * answers it.
 */
#include "framework/services/admediation/AdWrappers.h"

#include "engine/base/Time.h"

namespace Zeph {
namespace {

// Spaces out the retries: a load that fails at once is tried about twice a second, not in a tight
// loop.
constexpr float SecondsBeforeReload = 0.5f;
/// How long after the close a reward still counts.
constexpr float RewardTimeout = 2;

} // namespace

AdWrapper::AdWrapper(std::string key, AdPlacement placement, std::unique_ptr<IAdvert> advert)
    : key(std::move(key)), placement(std::move(placement)), advert(std::move(advert)) {
    // Needs "this->", because the parameter of the same name has been moved from.
    this->advert->Loaded.Add([this] { isLoaded = true; });
    this->advert->LoadFailed.Add([this] { ReloadAfterPause(); });
}

Task<> AdWrapper::ReloadAfterPause() {
    isLoaded = false;
    co_await WaitForSeconds(SecondsBeforeReload);
    advert->Load();
}

InterstitialAdWrapper::InterstitialAdWrapper(std::string inGamePlacementId, AdPlacement placement,
                                             std::unique_ptr<IAdvert> interstitialAd)
    : AdWrapper(std::move(inGamePlacementId), std::move(placement), std::move(interstitialAd)) {
    advert->Closed.Add([this] { ReloadAfterPause(); });
    // Called only after all handlers are in place, so no event of the first load is missed.
    advert->Load();
}

RewardedAdWrapper::RewardedAdWrapper(std::string key, AdPlacement placement, std::unique_ptr<IAdvert> rewardedAd)
    : AdWrapper(std::move(key), std::move(placement), std::move(rewardedAd)) {
    advert->Closed.Add([this] { OnClosed(); });
    advert->Rewarded.Add([this](int showing) { OnRewarded(showing); });
    // The exchange frees the screen before the answer runs, so the answer may show another advert.
    // If nothing was showing, Settle() finds no request 0 and does nothing.
    advert->DisplayFailed.Add([this] { Settle(std::exchange(onScreen, NothingShowing), false); });
    advert->Load();
}

void RewardedAdWrapper::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    const Answer answer = [onSuccess, onFail](bool rewarded) {
        if (const auto& action = rewarded ? onSuccess : onFail) action();
    };
    if (!advert->IsReady()) return answer(false);
    Show(answer);
}

Task<bool> RewardedAdWrapper::ShowRewardedVideo() {
    using enum RewardedAdShowState;
    // ForceSuccess gives true and ForceFail gives false, both without touching the advert.
    if (ForceShowState != None) return Task<bool>(ForceShowState == ForceSuccess);

    const TaskSource<bool> completion;
    Show([completion](bool rewarded) { completion.SetResult(rewarded); });
    return completion.GetTask();
}

void RewardedAdWrapper::Show(Answer answer) {
    if (onScreen != NothingShowing) return answer(false);
    // Counted up before use, so the first showing is 1 and 0 stays free for NothingShowing. The
    // request is stored before the advert is shown, so that an event raised during Show() finds
    // it.
    onScreen = ++showings;
    requests[onScreen].answer = std::move(answer);
    advert->Show(placement.PlacementName, onScreen);
}

void RewardedAdWrapper::OnRewarded(int showing) {
    // A reward for a request that is already settled finds no entry and is ignored.
    if (requests.contains(showing)) requests.at(showing).isRewarded = true;
}

void RewardedAdWrapper::OnClosed() {
    // Frees the screen at once while the closed request waits on. Showing 2 can begin while 1
    // still waits, and a late reward for 1 is credited to 1.
    if (onScreen != NothingShowing) DelayedClose(std::exchange(onScreen, NothingShowing));
    advert->Load();
}

Task<> RewardedAdWrapper::DelayedClose(int showing) {
    // A std::map keeps this reference valid while other showings are added or removed.
    const Request& request = requests.at(showing);
    // A reward that came before the close skips the loop. One that comes 1.2 seconds after it ends
    // the wait at the next check, and with none the answer is false after about 2 seconds.
    for (float timer = 0; timer < RewardTimeout && !request.isRewarded;) {
        timer += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    Settle(showing, request.isRewarded);
}

void RewardedAdWrapper::Settle(int showing, bool rewarded) {
    // Taken out first: the answer may well ask for the next advert.
    if (const auto request = requests.extract(showing)) request.mapped().answer(rewarded);
}

} // namespace Zeph
