#pragma once

#include "engine/base/Fields.h"
#include "framework/services/buildconfig/IBuildConfig.h"
#include "framework/services/gamecenter/IGameCenterService.h"

namespace Zeph {

/// Ties the game's id for an achievement to the platform's.
struct AchievementEntry {
    static void Describe(Fields<AchievementEntry>& fields);

    std::string InGameId;
    std::string NativeId;
    int Point = 0;
};

/// The base of the services that ask the platform's games service: each call goes straight to it.
class PlatformGameCenterService : public IGameCenterService, public IBuildConfig {
public:
    void Start() override {}
    void Login(Callback callback) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    /// An achievement that is not listed is logged as an error, and the callback is not called.
    void ReportProgress(const std::string& achivementID, float progress, Callback callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardID) override;
    bool IsAuthenticated() const override;
    bool Underage() const override;
    std::optional<std::string> UserName() const override;
    std::optional<std::string> UserID() const override;

protected:
    virtual std::span<const AchievementEntry> Achievements() const { return {}; }
};

} // namespace Zeph
