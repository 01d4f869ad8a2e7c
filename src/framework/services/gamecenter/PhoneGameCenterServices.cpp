/*
 * Connects the phone's games services to the game through the build configuration. A setting asset
 * hands itself to its platform's service, and the service hands itself to GameCenterService, which
 * then forwards the game's calls to it. The Android service talks to IGamesService, and both
 * platforms take their achievement list from the setting when they have one.
 */
#include "framework/services/gamecenter/PhoneGameCenterServices.h"

#include "engine/platform/IGamesService.h"
#include "engine/platform/Services.h"
#include "framework/services/gamecenter/GameCenterService.h"

namespace Zeph {
namespace {

using AndroidService = AndroidGooglePlayGameCenterService;
using AndroidSetting = AndroidGooglePlayGameCenterSetting;

/// Shorter ids are the platform's placeholders for nobody.
constexpr std::size_t ShortestAndroidUserId = 6;

} // namespace

void AndroidSetting::Describe(Fields<AndroidSetting>& fields) {
    fields.Add("EnableSavedGames", &AndroidSetting::EnableSavedGames).Add("GameId", &AndroidSetting::GameId);
    fields.Add("Achievements", &AndroidSetting::Achievements);
}

void AndroidSetting::OnSwitchConfig(bool on) {
    // The service must be loaded before its setting is switched on; without an instance nothing is
    // stored. Switching off leaves the earlier setting in place.
    if (on && AndroidService::Instance()) AndroidService::Instance()->Setting = shared_from_this();
}

void AndroidService::Describe(Fields<AndroidService>& fields) {
    fields.Add("Setting", &AndroidService::Setting);
}

void AndroidService::Start() {
    Services::Get<IGamesService>().EnableDebugLog();
    Services::Get<IGamesService>().Activate();
}

void AndroidService::Login(Callback callback) {
    // Login starts the service itself, so no earlier Start is needed; after one, the debug log and
    // the activation are simply requested again.
    Start();
    PlatformGameCenterService::Login(std::move(callback));
}

void AndroidService::ReportScore(std::int64_t, const std::string&) {
    // GameCenterService does not forward scores, so this is reached only by calling the Android
    // service directly.
    throw std::logic_error("Scores are not reported on Android.");
}

bool AndroidService::IsAuthenticated() const {
    const LocalUser user = Services::Get<IGamesService>().User();
    // Being signed in is not enough: an id of 5 characters still counts as nobody, one of 6 is
    // accepted.
    return user.IsAuthenticated && user.Id.size() >= ShortestAndroidUserId;
}

void AndroidService::OnSwitchConfig(bool on) {
    if (on) GameCenterService::Choose(shared_from_this());
}

std::span<const AchievementEntry> AndroidService::Achievements() const {
    // A setting with an empty list still replaces the base class's list. The span only views the
    // achievements, so it must not outlive them or be kept while they change.
    return Setting ? Setting->Achievements : PlatformGameCenterService::Achievements();
}

void IOSGameCenterSetting::Describe(Fields<IOSGameCenterSetting>& fields) {
    fields.Add("Achievements", &IOSGameCenterSetting::Achievements);
}

void IOSGameCenterSetting::OnSwitchConfig(bool on) {
    // As on Android, the setting reaches the service only if that is already loaded.
    if (on && IOSGameCenterService::Instance()) IOSGameCenterService::Instance()->Setting = shared_from_this();
}

void IOSGameCenterService::Describe(Fields<IOSGameCenterService>& fields) {
    fields.Add("Setting", &IOSGameCenterService::Setting);
}

void IOSGameCenterService::OnSwitchConfig(bool) {
    GameCenterService::Choose(shared_from_this());
}

std::span<const AchievementEntry> IOSGameCenterService::Achievements() const {
    // Follows the same rule as the Android service: the base class's list is used only while no
    // setting is present.
    return Setting ? Setting->Achievements : PlatformGameCenterService::Achievements();
}

} // namespace Zeph
