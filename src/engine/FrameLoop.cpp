/*
 * Fixes the order of one frame: time and input, physics, events and updates, animation, late
 * updates, picture and sound, and last the removal of destroyed objects and the scene changes.
 */
#include "engine/FrameLoop.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

void RunFrame() {
    RunDrawnFrame([] {});
}

void RunDrawnFrame(const std::function<void()>& draw) {
    Time::BeginFrame();
    Input::TakeSnapshot();
    ComponentHooks::RunStart();

    // Runs once for each fixed step that is due, which may be none or several in a frame.
    while (Time::NextFixedStep()) {
        ComponentHooks::RunFixedUpdate();
        Physics2D::Step();
    }
    Physics2D::Interpolate();

    EventSystem::ProcessCurrent();
    ComponentHooks::RunUpdate();
    Scheduler::StepFrame();
    // Comes before the late updates, so that they see the animated pose.
    ClipPlayer::AdvanceAll();

    ComponentHooks::RunLateUpdate();
    CanvasPass::Run();
    Graphics::Update();
    Audio::Update();
    draw();

    Scheduler::StepEndOfFrame();
    SceneObject::FinishDestruction();
    Scenes::ApplyChanges();
}

} // namespace Engine
