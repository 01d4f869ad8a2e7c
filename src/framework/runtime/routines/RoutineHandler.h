#pragma once

#include "framework/runtime/behaviours/ZephSingleton.h"
#include "framework/runtime/routines/BaseInvoker.h"

namespace Zeph {

/// The persistent host of routines that must outlive the scene that asked for them, and of delayed calls.
class RoutineHandler final : public ZephSingleton<RoutineHandler> {
public:
    static constexpr std::string_view TypeName = "RoutineHandler";
    static constexpr ZephSingletonAttribute Singleton{.DontDestroyOnLoad = true};
    /// Always asked with the argument true.
    using Predicate = std::function<bool(bool)>;

    static void Initialize() { Init(); }

    /// Starts the routine on the handler. Its first step runs at once.
    static RoutineHandle Run(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

    /// Calls the action once, after a delay in real time or in game time.
    static void Invoke(std::function<void()> action, float delay, std::string name = "", bool unscaled = true);
    /// Drops every pending call of that name. Calls without a name cannot be cancelled.
    static void CancelMethodInvoke(std::string_view name);
    /// Throws a second from now, outside the caller's call chain.
    static void ThrowException(const std::string& str);

    static RoutineHandle WaitForSeconds(float time, bool ignoreTimeScale);
    /// Not started: the caller awaits it. A click is the primary pointer or the Return key unless a test is given.
    static Routine WaitForSecondsOrClick(float time, bool ignoreTimeScale);
    static Routine WaitForSecondsOrClick(float time, bool ignoreTimeScale, Predicate clickAction);
    static RoutineHandle WaitForClick();
    /// Waits while the predicate holds, then calls the action, if there is one.
    static RoutineHandle WaitForAction(Predicate waitPredicate, std::function<void()> onFinishAction);

    /// Raised for every scene that has loaded, additive ones included.
    static Event<>& OnLevelWasLoadedEvent();
    /// True on going to the background, false on coming back.
    static Event<bool>& OnApplicationPauseEvent();
    static Event<>& OnApplicationQuitEvent();
    static Event<>& OnStart();

    void ZephAwake() override;
    void HandleStart() override;
    void HandleApplicationQuit() override;
    void HandleApplicationPause(bool paused) override;

    Zeph::UnScaledInvoker UnScaledInvoker{*this};
    Zeph::ScaledInvoker ScaledInvoker{*this};
};

} // namespace Zeph
