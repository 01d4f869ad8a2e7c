#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// The player, as the games service knows them.
struct LocalUser {
    bool IsAuthenticated = false;
    bool IsUnderage = false;
    std::string Id;
    std::string Name;
};

/// The platform's sign-in, achievements and leaderboards. It may answer at once, later or never.
class IGamesService {
public:
    using SignInAnswer = std::function<void(bool success, const std::string& message)>;

    virtual ~IGamesService() = default;

    /// Makes it the service that the platform uses.
    virtual void Activate() = 0;
    virtual void EnableDebugLog() = 0;

    virtual void Authenticate(SignInAnswer answer) = 0;
    virtual LocalUser User() const = 0;

    virtual void ReportProgress(const std::string& achievementId, float progress, std::function<void(bool)> answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

} // namespace Engine
