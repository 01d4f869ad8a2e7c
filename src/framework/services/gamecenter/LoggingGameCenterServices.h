/*
 * Declares two games services that need no phone. Their methods send a line of text to a virtual
 * Log, so a subclass can redirect the output by overriding that one method. The standalone service
 * builds on PlatformGameCenterService and adds logging, while the test service implements the
 * interface by itself and answers from its three fields.
 */
#pragma once

#include "framework/content/catalog/CatalogDataAsset.h"
#include "framework/services/gamecenter/PlatformGameCenterService.h"

namespace Zeph {

/// The games service on the desktop: it logs what it is asked to do, and knows the platform's local user.
class StandaloneGameCenterService : public CatalogDataAsset<StandaloneGameCenterService>,
                                    public PlatformGameCenterService,
                                    public std::enable_shared_from_this<StandaloneGameCenterService> {
public:
    static constexpr std::string_view TypeName = "StandaloneGameCenterService";

    void Start() override { Log("Start"); }
    void Login(Callback callback) override;
    void ShowAchievements() override { Log("ShowAchievements"); }
    void ShowLeaderboards() override { Log("ShowLeaderboards"); }
    void ReportProgress(const std::string&, float, Callback) override { Log("ReportProgress"); }
    void ReportScore(std::int64_t, const std::string&) final { Log("ReportScore"); }
    // Being final, this keeps subclasses from changing how the service gets chosen.
    void OnSwitchConfig(bool on) final;

protected:
    // The default puts this class's TypeName before the text, also for a subclass, because
    // TypeName is looked up here: Start gives "[StandaloneGameCenterService] Start".
    virtual void Log(std::string_view text);
};

/// A games service that answers what its fields say.
class TestGameCenterService : public DataAsset, public IGameCenterService, public IBuildConfig {
public:
    static constexpr std::string_view TypeName = "TestGameCenterService";
    static void Describe(Fields<TestGameCenterService>& fields);

    void Start() override {}
    void Login(Callback callback) override;
    void ShowAchievements() override { Log("ShowAchievements"); }
    void ShowLeaderboards() override { Log("ShowLeaderboards"); }
    void ReportProgress(const std::string& achivementID, float progress, Callback callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardID) override;
    // The same field decides the result of Login, so this does not depend on whether Login has
    // been called.
    bool IsAuthenticated() const override { return CanAuthenticate; }
    bool Underage() const override { return false; }
    std::optional<std::string> UserName() const override { return TestUserName; }
    std::optional<std::string> UserID() const override { return TestUserId; }
    // Both texts start out empty, so a new asset is not valid until its id and name are filled in.
    bool IsValid() const override { return !TestUserId.empty() && !TestUserName.empty(); }

    std::string TestUserId;
    std::string TestUserName;
    // False by default, so logins fail until the asset allows them.
    bool CanAuthenticate = false;

protected:
    virtual void Log(std::string_view text);
};

} // namespace Zeph
