/*
 * Polls the touches once a frame and passes each to EventQueue as a press or a release. A finger
 * that stays down is announced as a press in every frame, marked as held after the first. Init
 * starts the polling; pausing its token stops all input until it is restarted.
 */
#include "game/app/InputController.h"

#include "engine/base/Time.h"
#include "framework/content/uitools/SharedEventSystem.h"
#include "game/events/EventQueue.h"

namespace Sylva {

void InputController::Init() {
    CBUpdateToken = CallbackManager::OnUpdatePersistent(this, MID_CBUPDATE);
}

void InputController::ProcessInput() {
    for (int index = 0; index < std::min<int>(MaxTouchSize, std::ssize(Input::Touches())); ++index) {
        // Both flags describe this touch alone and are overwritten for the next one.
        const Touch touch = Input::Touches()[index];
        currentPressed = touch.Phase == TouchPhase::Began;
        currentReleased = touch.IsOver();
        if (currentPressed) timeOfLastClick = Time::GameTime();

        // The event system knows a finger by its id, which differs from its index once an earlier finger has lifted.
        isGUIHit[index] = SharedEventSystem::Instance()->current->IsPointerOverObject(touch.FingerId);
        // Listeners get an id from 0 to 10: finger 3 stays 3, while an id of 14 becomes 10.
        const int touchID = std::clamp(touch.FingerId, 0, MaxTouchSize - 1);
        const Vector3 position(touch.Position, 0);
        if (currentReleased) {
            EventQueue::NotifyOnPointerRelease(touchID, position, isGUIHit[index]);
        } else {
            EventQueue::NotifyOnPointerPress(touchID, position, isGUIHit[index], timeOfLastClick, !currentPressed);
        }
    }
}

} // namespace Sylva
