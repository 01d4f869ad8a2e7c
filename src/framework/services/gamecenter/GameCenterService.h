#pragma once

#include "framework/content/catalog/CatalogDataAsset.h"
#include "framework/services/buildconfig/IBuildConfig.h"
#include "framework/services/gamecenter/IGameCenterService.h"

namespace Zeph {

/// The game's one way to the games service. It forwards to the service that the build configuration has chosen, and
/// does nothing when there is none.
class GameCenterService final : public CatalogDataAsset<GameCenterService>,
                                public IGameCenterService,
                                public IBuildConfig {
public:
    static constexpr std::string_view TypeName = "GameCenterService";
    static void Describe(Fields<GameCenterService>& fields);

    /// Makes the asset the service object of the preloaded front.
    static void Choose(AnyAsset service);

    void Start() override;
    void Login(Callback callback) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReportProgress(const std::string& achivementID, float progress, Callback callback) override;
    /// Does nothing: scores are not passed on.
    void ReportScore(std::int64_t score, const std::string& leaderboardID) override;
    bool IsAuthenticated() const override;
    bool Underage() const override;
    std::optional<std::string> UserName() const override;
    std::optional<std::string> UserID() const override;

    bool IsValid() const override { return static_cast<bool>(ServiceObject); }
    void OnLoadFinished() override;

    /// An asset that is not a games service makes every call throw std::bad_cast.
    AnyAsset ServiceObject;

private:
    IGameCenterService* Service() const;

    /// The stored form of the service object: its address in the catalog.
    std::string serviceAddress;
};

} // namespace Zeph
