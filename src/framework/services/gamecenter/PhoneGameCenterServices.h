/*
 * Declares, for Android and for iOS, a pair of catalog assets: a setting that holds the
 * achievement table and a service that refers to it. The calls to the platform live in the shared
 * base class, whose ReportProgress() asks the private Achievements() override for the list to
 * search. The Android service also replaces the base's start, login, score report and
 * authentication check, while the iOS service keeps those of the base.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "framework/content/catalog/CatalogDataAsset.h"
#include "framework/services/gamecenter/PlatformGameCenterService.h"

namespace Zeph {

using AndroidGooglePlayAchievementEntry = AchievementEntry;
using IOSAchievementEntry = AchievementEntry;

/// The game as Android's games service knows it.
class AndroidGooglePlayGameCenterSetting final
    : public CatalogDataAsset<AndroidGooglePlayGameCenterSetting>,
      public IBuildConfig,
      public std::enable_shared_from_this<AndroidGooglePlayGameCenterSetting> {
public:
    static constexpr std::string_view TypeName = "AndroidGooglePlayGameCenterSetting";
    static void Describe(Fields<AndroidGooglePlayGameCenterSetting>& fields);

    void OnSwitchConfig(bool on) override;
    // Only the id counts: a setting with a GameId and no achievements is still valid.
    bool IsValid() const override { return !GameId.empty(); }

    bool EnableSavedGames = false;
    std::string GameId;
    std::vector<AndroidGooglePlayAchievementEntry> Achievements;
};

/// The games service on Android.
class AndroidGooglePlayGameCenterService final
    : public CatalogDataAsset<AndroidGooglePlayGameCenterService>,
      public PlatformGameCenterService,
      public std::enable_shared_from_this<AndroidGooglePlayGameCenterService> {
public:
    static constexpr std::string_view TypeName = "AndroidGooglePlayGameCenterService";
    static void Describe(Fields<AndroidGooglePlayGameCenterService>& fields);

    void Start() override;
    void Login(Callback callback) override;
    /// Scores are not set up here: throws std::logic_error.
    void ReportScore(std::int64_t score, const std::string& leaderboardID) override;
    // The base's UserName() and UserID() ask this override too, so its answer decides whether they
    // read the player's data.
    bool IsAuthenticated() const override;
    void OnSwitchConfig(bool on) override;

    Asset<AndroidGooglePlayGameCenterSetting> Setting;

private:
    // The base calls this on every ReportProgress(). The span owns nothing, so the entries behind
    // it must stay alive and in place until that search is over.
    std::span<const AchievementEntry> Achievements() const override;
};

/// The game as iOS's games service knows it.
class IOSGameCenterSetting final : public CatalogDataAsset<IOSGameCenterSetting>,
                                   public IBuildConfig,
                                   public std::enable_shared_from_this<IOSGameCenterSetting> {
public:
    static constexpr std::string_view TypeName = "IOSGameCenterSetting";
    static void Describe(Fields<IOSGameCenterSetting>& fields);

    void OnSwitchConfig(bool on) override;

    std::vector<IOSAchievementEntry> Achievements;
};

/// The games service on iOS.
class IOSGameCenterService final : public CatalogDataAsset<IOSGameCenterService>,
                                   public PlatformGameCenterService,
                                   public std::enable_shared_from_this<IOSGameCenterService> {
public:
    static constexpr std::string_view TypeName = "IOSGameCenterService";
    static void Describe(Fields<IOSGameCenterService>& fields);

    /// Takes over the front whichever way it is switched.
    void OnSwitchConfig(bool on) override;
    // Asks whether there is a setting, not what is in it; an empty achievement list passes.
    bool IsValid() const override { return static_cast<bool>(Setting); }

    Asset<IOSGameCenterSetting> Setting;

private:
    // Replaces the base's empty list, with which every ReportProgress() would end in the error
    // log.
    std::span<const AchievementEntry> Achievements() const override;
};

} // namespace Zeph
