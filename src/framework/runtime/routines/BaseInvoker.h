#pragma once

#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A queue of named calls that each fire once after a delay. One routine counts down the head, however many wait.
class BaseInvoker {
public:
    struct InvokeItem {
        std::function<void()> Method;
        /// Seconds from `invokeStart`.
        float Delay = 0;
        std::string Name;
    };

    /// The host of the queue's routine, which must own the queue.
    explicit BaseInvoker(Component& handler) : Handler(handler) {}
    virtual ~BaseInvoker() = default;

    /// A delay of 0 fires before this returns.
    void Add(std::function<void()> action, float delay, std::string name);
    /// Brings the delays up to date and counts down the head afresh.
    void Refresh();
    void CancelMethod(std::string_view name);
    /// The seconds left for the first call of that name; 0 when there is none.
    float GetMethodDelta(std::string_view uUID) const;

protected:
    virtual float currentTime() const;
    /// Waits out one delay on the queue's clock and fires the head.
    virtual Routine InvokeEnumerator(float delay);
    Routine CountDown(float delay, float (*frameDelta)());
    void InvokeFinished();

private:
    void DelayFixer();

    float invokeStart = 0;
    /// By rising delay, and among equals in the order of adding.
    std::vector<InvokeItem> MethodList;
    Component& Handler;
    RoutineHandle currentRoutine;
};

/// Counts real time.
class UnScaledInvoker final : public BaseInvoker {
public:
    using BaseInvoker::BaseInvoker;
};

/// Counts game time.
class ScaledInvoker final : public BaseInvoker {
public:
    using BaseInvoker::BaseInvoker;

protected:
    float currentTime() const override;
    Routine InvokeEnumerator(float delay) override;
};

} // namespace Zeph
