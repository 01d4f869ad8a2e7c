#include "engine/FrameLoop.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void RunFrame() {
    Time::BeginFrame();
    Input::TakeSnapshot();
    ComponentHooks::RunStart();

    while (Time::NextFixedStep()) {
        ComponentHooks::RunFixedUpdate();
    }

    ComponentHooks::RunUpdate();
    Scheduler::StepFrame();

    ComponentHooks::RunLateUpdate();

    Scheduler::StepEndOfFrame();
    SceneObject::FinishDestruction();
    Scenes::ApplyChanges();
}

} // namespace Engine
