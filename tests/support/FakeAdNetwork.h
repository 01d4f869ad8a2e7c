/*
 * Stands in for an advert network: it records what is asked of its adverts and lets a test reach
 * each one by its unit id, whether rewarded or interstitial.
 */
#pragma once

#include "engine/platform/IAdNetwork.h"

#include <map>
#include <vector>

namespace Engine {

/// An advert whose events the test raises by hand.
struct FakeAdvert final : IAdvert {
    void Load() override { ++Loads; }
    bool IsReady() const override { return Ready; }
    void Show(const std::string&, int showing) override { Showings.push_back(showing); }

    bool Ready = true;
    int Loads = 0;
    std::vector<int> Showings;
};

/// Keeps its adverts by unit id.
struct FakeAdNetwork final : IAdNetwork {
    void ValidateIntegration() override {}
    void Init(const std::string&) override {}
    std::unique_ptr<IAdvert> CreateRewarded(const std::string& unitId) override { return CreateInterstitial(unitId); }

    std::unique_ptr<IAdvert> CreateInterstitial(const std::string& unitId) override {
        auto advert = std::make_unique<FakeAdvert>();
        // The caller owns the advert, so this pointer is good only while the caller keeps it. A
        // second advert of the same id takes the entry over.
        Adverts[unitId] = advert.get();
        return advert;
    }

    std::map<std::string, FakeAdvert*> Adverts;
};

} // namespace Engine
