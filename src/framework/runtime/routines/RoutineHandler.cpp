/*
 * Lets any code run routines and delayed calls on one persistent instance. Delayed calls go into
 * one of two queues, by real or game time, and waits are routines that check their condition once
 * per frame. The overrides at the end run the base class's handling first and then raise the
 * matching event or, on waking, subscribe to scene loads.
 */
#include "framework/runtime/routines/RoutineHandler.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Zeph {
namespace {

constexpr float ThrowDelay = 1;

struct HandlerEvents {
    Event<> levelWasLoaded;
    Event<bool> applicationPause;
    Event<> applicationQuit;
    Event<> start;
};

bool WasClicked(bool) {
    return Input::WasPrimaryPressed() || Input::WasKeyPressed(KeyCode::Return);
}

Routine WaitWhile(RoutineHandler::Predicate waitPredicate, std::function<void()> onFinishAction) {
    // Asked before the first wait, so a predicate that is false from the start runs the action
    // inside the call that starts the routine.
    while (waitPredicate(true)) {
        co_await NextFrame();
    }
    if (onFinishAction) onFinishAction();
}

} // namespace

void RoutineHandler::Invoke(std::function<void()> action, float delay, std::string name, bool unscaled) {
    RoutineHandler& handler = *Instance();
    // The cast gives both branches a common type, which the two sibling classes lack.
    BaseInvoker& queue = unscaled ? static_cast<BaseInvoker&>(handler.UnScaledInvoker) : handler.ScaledInvoker;
    queue.Add(std::move(action), delay, std::move(name));
}

void RoutineHandler::CancelMethodInvoke(std::string_view name) {
    // An empty name would match every queued call whose name is empty.
    if (name.empty()) return;
    Instance()->UnScaledInvoker.CancelMethod(name);
    Instance()->ScaledInvoker.CancelMethod(name);
}

void RoutineHandler::ThrowException(const std::string& str) {
    Invoke([str] { throw std::runtime_error(str); }, ThrowDelay);
}

RoutineHandle RoutineHandler::WaitForSeconds(float time, bool ignoreTimeScale) {
    return Run(WaitForSecondsOrClick(time, ignoreTimeScale, [](bool) { return false; }));
}

Routine RoutineHandler::WaitForSecondsOrClick(float time, bool ignoreTimeScale) {
    return WaitForSecondsOrClick(time, ignoreTimeScale, WasClicked);
}

Routine RoutineHandler::WaitForSecondsOrClick(float time, bool ignoreTimeScale, Predicate clickAction) {
    for (float waited = 0; waited < time && !clickAction(true);) {
        waited += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        co_await NextFrame();
    }
}

RoutineHandle RoutineHandler::WaitForClick() {
    // `WaitForAction` waits while its predicate holds, so the click test is negated.
    return WaitForAction(std::not_fn(WasClicked), nullptr);
}

RoutineHandle RoutineHandler::WaitForAction(Predicate waitPredicate, std::function<void()> onFinishAction) {
    return Run(WaitWhile(std::move(waitPredicate), std::move(onFinishAction)));
}

Event<>& RoutineHandler::OnLevelWasLoadedEvent() {
    return Lasting<HandlerEvents>().levelWasLoaded;
}

Event<bool>& RoutineHandler::OnApplicationPauseEvent() {
    return Lasting<HandlerEvents>().applicationPause;
}

Event<>& RoutineHandler::OnApplicationQuitEvent() {
    return Lasting<HandlerEvents>().applicationQuit;
}

Event<>& RoutineHandler::OnStart() {
    return Lasting<HandlerEvents>().start;
}

void RoutineHandler::ZephAwake() {
    ZephSingleton::ZephAwake();
    Scenes::Loaded().Add(*this, [this](Scene&) {
        // Brings both countdowns in line with their clocks after a load. Calls that came due
        // meanwhile fire here, before the listeners hear of the scene.
        UnScaledInvoker.Refresh();
        ScaledInvoker.Refresh();
        OnLevelWasLoadedEvent()();
    });
}

void RoutineHandler::HandleStart() {
    ZephSingleton::HandleStart();
    OnStart()();
}

void RoutineHandler::HandleApplicationQuit() {
    ZephSingleton::HandleApplicationQuit();
    OnApplicationQuitEvent()();
}

void RoutineHandler::HandleApplicationPause(bool paused) {
    ZephSingleton::HandleApplicationPause(paused);
    OnApplicationPauseEvent()(paused);
}

} // namespace Zeph
