#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Zeph {

/// Sign-in, achievements and leaderboards. A callback may be empty.
class IGameCenterService {
public:
    using Callback = std::function<void(bool success)>;

    virtual ~IGameCenterService() = default;

    virtual void Start() = 0;
    virtual void Login(Callback callback) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    /// The achievement goes by the game's own id for it.
    virtual void ReportProgress(const std::string& achivementID, float progress, Callback callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardID) = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual bool Underage() const = 0;
    /// Empty while nobody is signed in, and none where there is no service at all.
    virtual std::optional<std::string> UserName() const = 0;
    virtual std::optional<std::string> UserID() const = 0;
};

} // namespace Zeph
