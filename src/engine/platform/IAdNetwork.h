#pragma once

#include "engine/base/Event.h"

#include <memory>
#include <string>

namespace Engine {

/// One slot for adverts, which holds one at a time.
class IAdvert {
public:
    virtual ~IAdvert() = default;

    /// Answered by Loaded or LoadFailed.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;

    /// Answered by DisplayFailed, or by Displayed and later Closed.
    virtual void Show(const std::string& placementName, int showing) = 0;

    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<> Closed;
    /// May come well after Closed, so it carries the number that Show was given.
    Event<int> Rewarded;
};

/// The source of adverts.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void ValidateIntegration() = 0;

    /// Answered by InitSucceeded or InitFailed.
    virtual void Init(const std::string& appKey) = 0;

    virtual std::unique_ptr<IAdvert> CreateRewarded(const std::string& unitId) = 0;
    virtual std::unique_ptr<IAdvert> CreateInterstitial(const std::string& unitId) = 0;

    Event<> InitSucceeded;
    Event<> InitFailed;
};

} // namespace Engine
