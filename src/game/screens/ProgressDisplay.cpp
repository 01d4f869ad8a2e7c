/*
 * Measures how far the player has come between the level's two ends, along x alone. Follow stores
 * what is needed and then subscribes to movement and mirroring; Release ends both subscriptions.
 */
#include "game/screens/ProgressDisplay.h"

#include "engine/scene/Templates.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"

namespace Sylva {

void ProgressDisplay::Release() {
    EventQueue::PlayerPositionChangedListeners().Remove(this);
    EventQueue::CameraInvertListeners().Remove(this);
}

void ProgressDisplay::OnCameraInverted(bool val) {
    Transform& platform = progressPlatform->GetTransform();
    // Sets the sign of x rather than flipping it, so hearing the same value twice changes nothing.
    platform.SetLocalScale({val ? -1 : 1, platform.LocalScale().y, platform.LocalScale().z});
}

void ProgressDisplay::Follow(GameController& gameC, Ref<SceneObject> platform) {
    progressPlatform = platform;
    cachedPlayerTransform = gameC.PlayerC->GetTransform();
    cachedStartPointPos = gameC.MapC->StartPoint;
    cachedEndPointPos = gameC.MapC->EndPoint;
    EventQueue::PlayerPositionChangedListeners().Add(this);
    EventQueue::CameraInvertListeners().Add(this);
}

RectTransform& ProgressDisplay::AddToPlatform(std::string_view path) const {
    return RectTransform::Of(Instantiate(Templates::Get(path), &progressPlatform->GetTransform()));
}

float ProgressDisplay::ProgressAt(const Transform& transform) const {
    // From a start at x 10 to an end at x 210, a position of x 60 gives 0.25.
    return InverseLerp(cachedStartPointPos.x, cachedEndPointPos.x, transform.Position().x);
}

} // namespace Sylva
