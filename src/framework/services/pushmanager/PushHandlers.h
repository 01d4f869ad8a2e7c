#pragma once

#include "framework/utilities/text/DateTime.h"

namespace Zeph {

/// One platform's way of scheduling local notifications.
class IPushHandlerFactory {
public:
    virtual ~IPushHandlerFactory() = default;

    virtual void Initialize() = 0;
    virtual void RegisterForNotifications() = 0;
    /// Removes those that have not fired yet.
    virtual void CancelAllLocalNotifications() = 0;
    /// Removes those already shown.
    virtual void ClearLocalNotifications() = 0;
    /// The fire time is in UTC; the badge number is the count on the app's icon.
    virtual void ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime fireTime,
                                           int badgeNumber) = 0;
};

/// Schedules on one channel of the platform's notification center.
class PushHandlerAndroidClient final : public IPushHandlerFactory {
public:
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Default notification channel";

    void Initialize() override;
    void RegisterForNotifications() override { Initialize(); }
    void CancelAllLocalNotifications() override;
    void ClearLocalNotifications() override;
    /// A time that is not in the future is refused with a warning.
    void ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime fireTime,
                                   int badgeNumber) override;

private:
    bool isInitialized = false;
};

/// Only logs what it is asked.
class PushHandlerDummyClient final : public IPushHandlerFactory {
public:
    void Initialize() override;
    void RegisterForNotifications() override;
    void CancelAllLocalNotifications() override;
    void ClearLocalNotifications() override;
    void ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime fireTime,
                                   int badgeNumber) override;
};

} // namespace Zeph
