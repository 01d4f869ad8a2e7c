/*
 * Starts the advert network and routes the game's requests to one wrapper per configured
 * placement. StartInitialization() must come first: when the network reports success,
 * BuildPlacements() fills one cache per advert format and only then is the service marked as
 * started. Every request goes through Find(), which gives null before that moment and for unknown
 * names, so the public methods need just one null check.
 */
#include "framework/services/admediation/AdMediationService.h"

#include "engine/platform/Services.h"

namespace Zeph {
namespace {

// Files a new wrapper under the game's own name for the placement. The wrapper receives copies of
// the name and the placement, so it does not depend on the config entry afterwards.
template <class Wrapper>
void AddWrapper(auto& cache, const AdPlacementConfig& config, std::unique_ptr<IAdvert> advert) {
    const std::string& id = config.InGamePlacementId;
    // Names must be unique within one format only, since each format has its own cache: an
    // interstitial and a rewarded video may both be called "shop", two interstitials may not.
    if (cache.contains(id)) throw DataError(Format("The advert placement \"{0}\" is configured twice.", id));
    cache[id] = std::make_shared<Wrapper>(id, config.Placement(), std::move(advert));
}

} // namespace

void AdMediationService::Describe(Fields<AdMediationService>& fields) {
    fields.Add("AppKey", &AdMediationService::AppKey);
    fields.Add("Placements", &AdMediationService::Placements);
    fields.Add("ValidateIntergration", &AdMediationService::ValidateIntergration);
}

// Puts the service's name in front: "ready" becomes "[AdMediationService] ready".
std::string AdMediationService::FormatMessage(std::string_view message) {
    return Format("[{0}] {1}", TypeName, message);
}

void AdMediationService::StartInitialization() {
    IAdNetwork& network = Services::Get<IAdNetwork>();
    // Subscribed before Init(), so that a success reported during that call is heard too.
    network.InitSucceeded.Add(*this, [this] {
        BuildPlacements();
        // Set last: if a duplicate name makes BuildPlacements() throw, the flag is not set by this
        // run.
        isInitialized = true;
    });
    if (ValidateIntergration) network.ValidateIntegration();
    network.Init(AppKey.Key());
}

void AdMediationService::BuildPlacements() {
    IAdNetwork& network = Services::Get<IAdNetwork>();
    // Emptied first, because names left from an earlier run would count as duplicates.
    rewardedVideoCache.clear();
    interstitialCache.clear();
    for (const AdPlacementConfig& config : Placements) {
        const std::string& unitId = config.Placement().UnitId;
        // Entries of the formats None and Banner match neither branch and get no wrapper.
        if (config.AdFormat == AdFormatEnum::Interstitial) {
            AddWrapper<InterstitialAdWrapper>(interstitialCache, config, network.CreateInterstitial(unitId));
        } else if (config.AdFormat == AdFormatEnum::RewardedVideo) {
            AddWrapper<RewardedAdWrapper>(rewardedVideoCache, config, network.CreateRewarded(unitId));
        }
    }
}

template <class Wrapper>
Wrapper* AdMediationService::Find(const Cache<Wrapper>& cache, std::string_view ingamePlacementId) const {
    const auto found = cache.find(ingamePlacementId);
    // The pointer is borrowed from the cache and must not be kept, since BuildPlacements() drops
    // the wrappers.
    return isInitialized && found != cache.end() ? found->second.get() : nullptr;
}

bool AdMediationService::HasInterstitial(std::string_view ingamePlacementId) const {
    const InterstitialAdWrapper* wrapper = Find(interstitialCache, ingamePlacementId);
    return wrapper && wrapper->HasInterstitial();
}

void AdMediationService::ShowInterstitial(std::string_view ingamePlacementId) {
    if (InterstitialAdWrapper* wrapper = Find(interstitialCache, ingamePlacementId)) wrapper->ShowInterstitial();
}

bool AdMediationService::HasRewardedVideo(std::string_view ingamePlacementId) const {
    const RewardedAdWrapper* wrapper = Find(rewardedVideoCache, ingamePlacementId);
    return wrapper && wrapper->HasRewardedVideo();
}

// With a wrapper, both actions are handed on and it decides between them. Without one, onFail runs
// before this method returns, and an empty onFail is skipped.
void AdMediationService::ShowRewardedVideo(std::string_view ingamePlacementId, std::function<void()> onSuccess,
                                           std::function<void()> onFail) {
    if (RewardedAdWrapper* wrapper = Find(rewardedVideoCache, ingamePlacementId)) {
        wrapper->ShowRewardedVideo(std::move(onSuccess), std::move(onFail));
    } else if (onFail) {
        onFail();
    }
}

Task<bool> AdMediationService::ShowRewardedVideo(std::string_view ingamePlacementId) {
    RewardedAdWrapper* wrapper = Find(rewardedVideoCache, ingamePlacementId);
    return wrapper ? wrapper->ShowRewardedVideo() : Task<bool>(false);
}

} // namespace Zeph
