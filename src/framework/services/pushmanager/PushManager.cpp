/*
 * Puts a run-once guard and an event in front of the Android push handler, all kept in one lasting
 * State. Initialize() prepares the handler and subscribes to the pause event, after which each
 * pause clears the notifications and lets the listeners schedule new ones.
 */
#include "framework/services/pushmanager/PushManager.h"

#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/services/pushmanager/PushHandlers.h"

namespace Zeph::PushManager {
namespace {

struct State {
    PushHandlerAndroidClient factory;
    Event<> onRegisterNotifications;
    bool isInitialized = false;
};

IPushHandlerFactory& Factory() {
    return Lasting<State>().factory;
}

void OnApplicationPause(bool pause) {
    if (!pause) return;
    // Must come before the event, or it would remove what the listeners have just scheduled.
    ClearLocalNotifications();
    OnRegisterNotifications()();
}

} // namespace

void Init() {
    Initialize();
    ClearLocalNotifications();
}

void Initialize() {
    // Sets the flag and tests its former value in one step, so OnApplicationPause is not added
    // twice.
    if (std::exchange(Lasting<State>().isInitialized, true)) return;
    Factory().Initialize();
    Factory().RegisterForNotifications();
    RoutineHandler::OnApplicationPauseEvent().Add(OnApplicationPause);
}

void ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime fireTime, int badgeNumber) {
    Initialize();
    Factory().ScheduleLocalNotification(title, body, fireTime, badgeNumber);
}

void ClearLocalNotifications() {
    Factory().ClearLocalNotifications();
    Factory().CancelAllLocalNotifications();
}

Event<>& OnRegisterNotifications() {
    return Lasting<State>().onRegisterNotifications;
}

} // namespace Zeph::PushManager
