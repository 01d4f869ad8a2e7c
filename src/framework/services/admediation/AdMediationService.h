#pragma once

#include "framework/services/admediation/AdWrappers.h"
#include "framework/storage/loader/DataAssetBase.h"

namespace Zeph {

/// The game's one way to adverts, by its own names for the placements. Until the network has started, and for a name
/// that is not configured, nothing is ready and every rewarded request fails at once.
class AdMediationService final : public DataAssetBase<AdMediationService>, public Referable {
public:
    static constexpr std::string_view TypeName = "AdMediationService";
    static void Describe(Fields<AdMediationService>& fields);

    static std::string FormatMessage(std::string_view message);

    /// Starts the network. A failed start is not tried again.
    void StartInitialization();
    bool IsMediationServiceInitialized() const { return isInitialized; }

    bool HasInterstitial(std::string_view ingamePlacementId) const;
    void ShowInterstitial(std::string_view ingamePlacementId);

    bool HasRewardedVideo(std::string_view ingamePlacementId) const;
    /// Exactly one of the two actions is called.
    void ShowRewardedVideo(std::string_view ingamePlacementId, std::function<void()> onSuccess,
                           std::function<void()> onFail);
    Task<bool> ShowRewardedVideo(std::string_view ingamePlacementId);

    AppKeyConfig AppKey;
    std::vector<AdPlacementConfig> Placements;
    bool ValidateIntergration = false;

private:
    template <class Wrapper>
    using Cache = std::map<std::string, std::shared_ptr<Wrapper>, std::less<>>;

    void BuildPlacements();

    template <class Wrapper>
    Wrapper* Find(const Cache<Wrapper>& cache, std::string_view ingamePlacementId) const;

    Cache<RewardedAdWrapper> rewardedVideoCache;
    Cache<InterstitialAdWrapper> interstitialCache;
    bool isInitialized = false;
};

} // namespace Zeph
