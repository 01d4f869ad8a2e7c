/*
 * Hears inversion notices only while enabled, and sets the sign of the object's horizontal scale
 * to match.
 */
#include "game/heroine/CameraInvertListener.h"

#include "engine/scene/Transform.h"
#include "game/events/EventQueue.h"

namespace Sylva {

void CameraInvertListener::OnCameraInverted(bool isInverted) {
    Vector3 scale = GetTransform().LocalScale();
    // Taking the absolute value first makes a repeated notice harmless: -2 stays -2.
    scale.x = isInverted ? -std::abs(scale.x) : std::abs(scale.x);
    GetTransform().SetLocalScale(scale);
}

void CameraInvertListener::OnEnable() {
    EventQueue::CameraInvertListeners().Add(this);
}

void CameraInvertListener::OnDisable() {
    EventQueue::CameraInvertListeners().Remove(this);
}

} // namespace Sylva
