/*
 * Polls the back key once per frame from an object that outlives scene changes, and calls the one
 * action stored in Statics().
 */
#include "framework/services/android/AndroidInputProxy.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace Zeph {

bool AndroidInputChecker::IsBackButtonPressed() {
    // Android's back button arrives as the Escape key.
    return Input::WasKeyPressed(KeyCode::Escape);
}

void AndroidInputChecker::Logic() {
    // Calling an empty std::function would throw, so the action is tested first.
    if (IsBackButtonPressed() && Statics().OnBackButtonPressed) Statics().OnBackButtonPressed();
}

void AndroidInputProxy::InitializePlugin() {
    SceneObject& checker = SceneObject::Create(std::string(AndroidInputChecker::TypeName));
    Scenes::DontDestroyOnLoad(checker);
    checker.AddComponent<AndroidInputChecker>();
}

} // namespace Zeph
