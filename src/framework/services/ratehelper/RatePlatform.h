#pragma once

#include "engine/tasks/Task.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A store's own way of rating an app without leaving it.
class IRatePlatform {
public:
    virtual ~IRatePlatform() = default;

    virtual bool InAppReviewAvailable() const = 0;
    /// False when the review could not be shown.
    virtual Task<bool> ShowInAppReview() = 0;
};

/// So far the review is wired up on none of the platforms.
class RatePlatformWithoutReview : public IRatePlatform {
public:
    bool InAppReviewAvailable() const override { return false; }
    Task<bool> ShowInAppReview() override { return Task<bool>(false); }
};

class RatePlatform_Android final : public RatePlatformWithoutReview {};
class RatePlatform_IOS final : public RatePlatformWithoutReview {};
class RatePlatform_Editor final : public RatePlatformWithoutReview {};

} // namespace Zeph
