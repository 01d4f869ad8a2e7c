/*
 * Keeps one driver object alive and forwards its three frame hooks to the callback manager as
 * passes, one runner each.
 */
#include "framework/runtime/callbackmanager/CallbackManagerBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"

#include <utility>

namespace Zeph {

void CallbackManagerBehaviour::Initialize() {
    // The flag is set before the object is made, so a nested call returns at once instead of
    // making a second driver.
    if (std::exchange(Statics().HasInstance, true)) return;
    SceneObject& object = SceneObject::Create("CallbackManager");
    s_Instance = object.AddComponent<CallbackManagerBehaviour>();
    Scenes::DontDestroyOnLoad(object);
}

void CallbackManagerBehaviour::DestroyInstance() {
    if (std::exchange(Statics().HasInstance, false)) DestroyImmediate(s_Instance->GetSceneObject());
}

void CallbackManagerBehaviour::Update() {
    CallbackManager::RunPass(RUNNER_TYPE_UPDATE);
}

void CallbackManagerBehaviour::LateUpdate() {
    CallbackManager::RunPass(RUNNER_TYPE_LATE_UPDATE);
}

void CallbackManagerBehaviour::FixedUpdate() {
    CallbackManager::RunPass(RUNNER_TYPE_FIXED_UPDATE);
}

} // namespace Zeph
