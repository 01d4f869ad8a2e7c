/*
 * Turns changes of the active and enabled state into hook calls. SetEnabled and Retire set a flag
 * and then call Refresh, which compares the flags with the state of the object and runs Awake,
 * OnEnable or OnDisable for the difference. The state flags change before their hooks run, so a
 * hook that leads back into Refresh does not fire twice.
 */
#include "engine/scene/Component.h"

#include "engine/base/Format.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

const std::string& Component::Name() const {
    return sceneObject->Name;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!sceneObject->IsActiveInHierarchy() || !Identity().IsAlive()) {
        Log::Error(Format("A routine cannot start on the inactive object \"{0}\".", Name()));
        return {};
    }
    hasRoutines = true;
    return Scheduler::Start(std::move(routine), Identity());
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::StopAll(Identity());
}

void Component::WatchTransform() {
    watchesTransform = true;
    transform->isWatched = true;
}

std::span<const std::unique_ptr<Component>> Component::Siblings() const {
    return sceneObject->Components();
}

void Component::Refresh() {
    if (!isAwake && !isRetired && sceneObject->IsActiveInHierarchy()) {
        isAwake = true;
        Guarded([this] { Awake(); });
    }

    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = isEnabled && !isRetired && sceneObject->IsActiveInHierarchy();
    if (shouldRun != isRunning) {
        isRunning = shouldRun;
        if (isRunning) ComponentHooks::Enlist(*this);
        Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
    }
    if (!sceneObject->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::Retire() {
    if (isRetired) return;
    // Set before Refresh, which then runs OnDisable if the component was running, ahead of
    // OnDestroy, and no longer wakes one that never woke.
    isRetired = true;
    Refresh();
    if (isAwake) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace Engine
