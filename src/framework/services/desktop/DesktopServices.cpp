/*
 * Registers the desktop's own versions of the phone services, so that code asking Services for
 * adverts, games, saved games, notifications, cloud or web pages finds an object here too. The
 * small classes below do little more than log or answer at once, while the larger ones live in
 * their own files. UseDesktopServices does all the wiring and belongs before the code that relies
 * on these services.
 */
#include "framework/services/desktop/DesktopServices.h"

#include "engine/base/Format.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/CloudServices.h"
#include "engine/platform/IGamesService.h"
#include "engine/platform/Paths.h"
#include "framework/services/android/AndroidHelper.h"
#include "framework/services/desktop/DialogWindow.h"
#include "framework/services/desktop/FolderSavedGames.h"
#include "framework/services/desktop/Interlude.h"
#include "framework/services/desktop/NotificationFile.h"

#include <cstdlib>

namespace Zeph {
namespace {

/// A player who is always signed in, and whose deeds go no further than the log.
class LocalGamesService final : public IGamesService {
public:
    void Activate() override {}
    void EnableDebugLog() override {}
    // The answer comes before this returns, so a caller must have its own state ready before it
    // calls.
    void Authenticate(SignInAnswer answer) override { answer(true, ""); }
    // The id has 12 characters, which passes the minimum of 6 that the Android games service asks
    // of a signed-in user.
    LocalUser User() const override { return {.IsAuthenticated = true, .Id = "local-player", .Name = "Player"}; }
    void ShowAchievements() override { Log::Info("There are no achievements to show on the desktop."); }
    void ShowLeaderboards() override { Log::Info("There are no leaderboards to show on the desktop."); }

    void ReportProgress(const std::string& achievementId, float progress, std::function<void(bool)> answer) override {
        Log::Info(Format("Achievement {0} is at {1}", achievementId, progress));
        answer(true);
    }

    void ReportScore(std::int64_t score, const std::string& leaderboardId) override {
        Log::Info(Format("Scored {0} on {1}", score, leaderboardId));
    }
};

class LoggingAddressOpener final : public IAddressOpener {
public:
    void Open(const std::string& address) override { Log::Info("Opening " + address); }
};

/// The desktop has nothing to connect to.
class OfflineCloudServices final : public ICloudServices {
public:
    Task<> InitializeAsync() override { return Task<>(); }
};

} // namespace

void UseDesktopServices(Addresses addresses) {
    const char* const cloudFolder = std::getenv("SYLVA_CLOUD_DIR");
    const std::string notifications = Paths::PersistentData() + "/Notifications.json";

    Services::Provide<IAdNetwork>(MakeInterludeNetwork());
    Services::Provide<IGamesService>(std::make_shared<LocalGamesService>());
    // getenv gives null for an unset variable, and a std::string must not be built from null. The
    // empty folder used instead makes FolderSavedGames::IsEnabled false.
    Services::Provide<ISavedGames>(std::make_shared<FolderSavedGames>(cloudFolder ? cloudFolder : ""));
    Services::Provide<INotificationCenter>(std::make_shared<NotificationFile>(notifications));
    Services::Provide<ICloudServices>(std::make_shared<OfflineCloudServices>());
    if (addresses == Addresses::Open) {
        Services::Provide<IAddressOpener>(std::make_shared<SystemAddressOpener>());
    } else {
        Services::Provide<IAddressOpener>(std::make_shared<LoggingAddressOpener>());
    }
    // Dialogs are reached by class name over the native bridge and not through Services, so the
    // plug-in is registered separately.
    NativeBridge::SetClass(Helpers::AndroidHelper::NativeDialog, MakeDialogPlugin());
}

} // namespace Zeph
