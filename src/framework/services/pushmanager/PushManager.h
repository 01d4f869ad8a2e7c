#pragma once

#include "engine/base/Event.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/DateTime.h"

/// The game's reminders. All are removed at each start and each move to the background, and after the latter they are
/// asked for anew.
namespace Zeph::PushManager {

/// Called at start-up.
void Init();
/// Does its work on the first call only.
void Initialize();

/// The fire time is in UTC; the badge number is the count on the app's icon.
void ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime fireTime, int badgeNumber);

/// Removes those shown and those still to come.
void ClearLocalNotifications();

/// The moment to schedule: the app is going to the background, and nothing is pending.
Event<>& OnRegisterNotifications();

} // namespace Zeph::PushManager
