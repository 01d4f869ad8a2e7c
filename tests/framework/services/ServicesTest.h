#pragma once

#include "engine/platform/IGamesService.h"
#include "engine/platform/Services.h"
#include "framework/FrameworkComponents.h"
#include "framework/Zeph.h"
#include "framework/services/desktop/DesktopServices.h"
#include "support/EngineTest.h"
#include "support/Scoped.h"

namespace Zeph {

/// A games service that answers only when the test does.
struct FakeGamesService final : IGamesService {
    void Activate() override { Calls.push_back("Activate"); }
    void EnableDebugLog() override {}
    void Authenticate(SignInAnswer answer) override { Waiting.push_back(std::move(answer)); }
    LocalUser User() const override { return Player; }
    void ReportScore(std::int64_t, const std::string& leaderboardId) override { Calls.push_back(leaderboardId); }
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}

    void ReportProgress(const std::string& achievementId, float, std::function<void(bool)> answer) override {
        Calls.push_back(achievementId);
        answer(true);
    }

    LocalUser Player;
    std::vector<SignInAnswer> Waiting;
    std::vector<std::string> Calls;
};

/// The desktop's services, of which a test replaces those it wants to be slow or to fail.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        RegisterFrameworkComponents();
        UseDesktopServices();
    }

    /// No saved games unless a test asks for them.
    ScopedVariable CloudFolder{"SYLVA_CLOUD_DIR", std::nullopt};

    template <class Interface, class Fake>
    static Fake& Replace() {
        const auto fake = std::make_shared<Fake>();
        Services::Provide<Interface>(fake);
        return *fake;
    }
};

} // namespace Zeph
