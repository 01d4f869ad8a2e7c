/*
 * Forwards each call to the IGamesService, looked up anew every time, so the class holds no state
 * of its own. Only achievement progress is translated on the way: the game's id is searched for in
 * the list from the virtual Achievements(), and the native id is sent instead.
 */
#include "framework/services/gamecenter/PlatformGameCenterService.h"

#include "engine/base/Log.h"
#include "engine/platform/IGamesService.h"
#include "engine/platform/Services.h"

namespace Zeph {
namespace {

IGamesService& Platform() {
    return Services::Get<IGamesService>();
}

} // namespace

void AchievementEntry::Describe(Fields<AchievementEntry>& fields) {
    fields.Add("InGameId", &AchievementEntry::InGameId).Add("NativeId", &AchievementEntry::NativeId);
    fields.Add("Point", &AchievementEntry::Point);
}

void PlatformGameCenterService::Login(Callback callback) {
    // The callback is copied into the lambda, so it outlives this call if the answer comes later.
    // The platform's message is dropped.
    Platform().Authenticate([callback](bool success, const std::string&) {
        if (callback) callback(success);
    });
}

void PlatformGameCenterService::ShowAchievements() {
    Platform().ShowAchievements();
}

void PlatformGameCenterService::ShowLeaderboards() {
    Platform().ShowLeaderboards();
}

void PlatformGameCenterService::ReportProgress(const std::string& achivementID, float progress, Callback callback) {
    const std::span<const AchievementEntry> entries = Achievements();
    // Compares whole ids in list order, so the first entry wins if an InGameId is listed twice.
    const auto entry = std::ranges::find(entries, achivementID, &AchievementEntry::InGameId);
    if (entry == entries.end()) return Log::Error("Didn't find native achievement with id: " + achivementID);
    // An empty callback is replaced by one that does nothing, so the platform gets something
    // callable either way. The progress is passed on unscaled.
    Platform().ReportProgress(
        entry->NativeId, progress, callback ? std::move(callback) : [](bool) {});
}

void PlatformGameCenterService::ReportScore(std::int64_t score, const std::string& leaderboardID) {
    Platform().ReportScore(score, leaderboardID);
}

bool PlatformGameCenterService::IsAuthenticated() const {
    return Platform().User().IsAuthenticated;
}

bool PlatformGameCenterService::Underage() const {
    return Platform().User().IsUnderage;
}

std::optional<std::string> PlatformGameCenterService::UserName() const {
    // When signed out, the optional still holds a value, an empty string, and the platform's user
    // is not asked for a name.
    return IsAuthenticated() ? Platform().User().Name : "";
}

std::optional<std::string> PlatformGameCenterService::UserID() const {
    return IsAuthenticated() ? Platform().User().Id : "";
}

} // namespace Zeph
