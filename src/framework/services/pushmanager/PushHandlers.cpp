/*
 * Carries out the push calls in two ways: the Android client drives the platform's notification
 * center, and the dummy client writes each call to the log. Every notification the Android client
 * schedules names its one channel, so the channel has to be registered first, and scheduling sees
 * to that itself.
 */
#include "framework/services/pushmanager/PushHandlers.h"

#include "engine/platform/INotificationCenter.h"
#include "engine/platform/Services.h"
#include "framework/runtime/logging/ZephLogger.h"

namespace Zeph {
namespace {

INotificationCenter& Center() {
    return Services::Get<INotificationCenter>();
}

// The details follow the text directly, so a caller brings its own separator, such as " - ".
void LogDummyCall(std::string_view operation, std::string_view details = "") {
    ZephLogger::LogFormat("PushManager: {0} (Dummy/Editor){1}", operation, details);
}

} // namespace

void PushHandlerAndroidClient::Initialize() {
    if (isInitialized) return;
    Center().RegisterChannel({
        .Id = ChannelId,
        .Name = ChannelName,
        .Description = ChannelDescription,
        .Level = NotificationChannel::Importance::High,
        .ShowsBadge = true,
        .UsesLights = true,
        .Vibrates = true,
        .LockScreenVisibility = NotificationChannel::Visibility::Public,
    });
    // Set only after the channel is registered, so if that throws, the next call tries again.
    isInitialized = true;
}

void PushHandlerAndroidClient::CancelAllLocalNotifications() {
    Center().CancelAllScheduled();
}

void PushHandlerAndroidClient::ClearLocalNotifications() {
    Center().CancelAllDisplayed();
    // Pending ones go as well, whereas CancelAllLocalNotifications() leaves those on display
    // alone.
    Center().CancelAllScheduled();
}

void PushHandlerAndroidClient::ScheduleLocalNotification(const std::string& title, const std::string& body,
                                                         DateTime fireTime, int badgeNumber) {
    Initialize();
    const DateTime now = DateTime::UtcNow();
    // The present moment counts as past. Both sides must be UTC: at UTC+2, a local 12:00 passed in
    // here would fire two hours late.
    if (fireTime <= now) {
        return ZephLogger::LogWarning(Format("Cannot schedule notification in the past. FireTime: {0}, Now: {1}",
                                             fireTime.ToString(), now.ToString()));
    }
    // FireTime is sent in whole seconds since the Unix epoch, and the integer division drops the
    // rest: 1.9 seconds after the epoch becomes 1.
    Center().Schedule({
        .ChannelId = ChannelId,
        .Title = title,
        .Text = body,
        .SmallIcon = "icon_0",
        .LargeIcon = "icon_1",
        .FireTime = (fireTime.Ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond,
        .Number = badgeNumber,
        .CancelsWhenTapped = true,
        .ShowsTimestamp = true,
    });
}

void PushHandlerDummyClient::Initialize() {
    LogDummyCall("Initialize");
}

void PushHandlerDummyClient::RegisterForNotifications() {
    LogDummyCall("RegisterForNotifications");
}

void PushHandlerDummyClient::CancelAllLocalNotifications() {
    LogDummyCall("CancelAllLocalNotifications");
}

void PushHandlerDummyClient::ClearLocalNotifications() {
    LogDummyCall("ClearLocalNotifications");
}

void PushHandlerDummyClient::ScheduleLocalNotification(const std::string& title, const std::string& body,
                                                       DateTime fireTime, int) {
    // A past time is logged like any other, without the Android client's check, and the badge
    // number is left out.
    LogDummyCall("ScheduleLocalNotification",
                 Format(" - Title: {0}, Body: {1}, FireTime: {2}", title, body, fireTime.ToString()));
}

} // namespace Zeph
