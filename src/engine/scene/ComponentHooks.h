#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls the hooks that go to all components, for the frame loop. Frame hooks run in the order of enabling.
class ComponentHooks {
public:
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    /// Starts every enabled component that has not started yet.
    static void RunStart();

    static void RunApplicationPause(bool paused);
    static void RunApplicationQuit();

    /// Takes in a component that has just been enabled.
    static void Enlist(Component& component);

private:
    static void Run(Component::FrameHook hook, void (Component::*call)());
    static void RunOnAllAwake(const std::function<void(Component&)>& call);
};

} // namespace Engine
