/*
 * Runs a sorted queue of delayed calls with a single countdown for the earliest one. Adding a new
 * head or cancelling restarts that countdown, and firing a call starts the next. The stored delays
 * count from `invokeStart`, so they are rebased before they are compared or counted down.
 */
#include "framework/runtime/routines/BaseInvoker.h"

#include "engine/base/Time.h"

namespace Zeph {

void BaseInvoker::Add(std::function<void()> action, float delay, std::string name) {
    DelayFixer();
    const auto place = std::ranges::upper_bound(MethodList, delay, {}, &InvokeItem::Delay);
    // Worked out before the insertion, which invalidates `place`. A call behind the head leaves
    // the running countdown alone.
    const bool isNewHead = place == MethodList.begin();
    MethodList.insert(place, {std::move(action), delay, std::move(name)});
    if (isNewHead) Refresh();
}

void BaseInvoker::Refresh() {
    currentRoutine.Stop();
    DelayFixer();
    if (MethodList.empty()) return;

    // A head that is due fires inside this call, and its own refresh has then stored the handle to keep.
    const RoutineHandle started = Handler.StartRoutine(InvokeEnumerator(MethodList.front().Delay));
    if (started.IsRunning()) currentRoutine = started;
}

void BaseInvoker::CancelMethod(std::string_view name) {
    std::erase_if(MethodList, [name](const InvokeItem& item) { return item.Name == name; });
    Refresh();
}

float BaseInvoker::GetMethodDelta(std::string_view uUID) const {
    const auto found = std::ranges::find(MethodList, uUID, &InvokeItem::Name);
    return found == MethodList.end() ? 0 : found->Delay - (currentTime() - invokeStart);
}

float BaseInvoker::currentTime() const {
    return Time::RealTime();
}

Routine BaseInvoker::InvokeEnumerator(float delay) {
    return CountDown(delay, Time::UnscaledDeltaTime);
}

void BaseInvoker::InvokeFinished() {
    // Taken out of the queue before it runs, because the call may itself add or cancel calls.
    const InvokeItem head = std::move(MethodList.front());
    MethodList.erase(MethodList.begin());
    // A call that throws must not strand those behind it.
    Guarded(head.Method);
    if (!MethodList.empty()) Refresh();
}

Routine BaseInvoker::CountDown(float delay, float (*frameDelta)()) {
    for (float waited = 0; waited < delay;) {
        waited += frameDelta();
        co_await NextFrame();
    }
    InvokeFinished();
}

void BaseInvoker::DelayFixer() {
    const float now = currentTime();
    const float elapsed = now - std::exchange(invokeStart, now);
    for (InvokeItem& item : MethodList) {
        // With 3 seconds gone, delays of 2 and 5 become 0 and 2. The floor of 0 keeps the order,
        // since every item loses the same amount first.
        item.Delay = std::max(item.Delay - elapsed, 0.0f);
    }
}

// Must be the same kind of time as the frame delta below, or stored delays and countdown drift
// apart.
float ScaledInvoker::currentTime() const {
    return Time::GameTime();
}

Routine ScaledInvoker::InvokeEnumerator(float delay) {
    return CountDown(delay, Time::DeltaTime);
}

} // namespace Zeph
