#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A kind of notification, which the player can silence as a whole.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    Importance Level = Importance::Default;
    bool CanBypassDoNotDisturb = false;
    bool ShowsBadge = false;
    bool UsesLights = false;
    bool Vibrates = false;
    Visibility LockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// In seconds since the start of 1970, so no time zone can shift it.
    std::int64_t FireTime = 0;
    /// The count on the app's icon.
    int Number = 0;
    bool CancelsWhenTapped = false;
    bool ShowsTimestamp = false;
};

/// Shows notifications at a later time, whether or not the program is running then.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Engine
