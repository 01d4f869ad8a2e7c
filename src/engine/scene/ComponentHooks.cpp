/*
 * Keeps a list of components for each frame hook and walks it when the frame loop asks.
 * Component::Refresh enlists a component that begins to run; Run first lets the waiting ones
 * start, then calls the hook, then drops the entries that no longer need it. The component's
 * isListedFor bits mirror the lists and prevent double entries, while isDoneWith keeps it out of a
 * list for good.
 */
#include "engine/scene/ComponentHooks.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

using HookList = std::vector<Ref<Component>>;

/// The components that have each hook.
struct Hooked {
    // Indexed by FrameHook, so a new hook needs a longer array: at() throws past the end.
    std::array<HookList, 4> Lists;
};

HookList& ListOf(std::size_t hook) {
    return Lasting<Hooked>().Lists.at(hook);
}

} // namespace

void ComponentHooks::RunFixedUpdate() {
    Run(Component::FixedUpdateHook, &Component::FixedUpdate);
}

void ComponentHooks::RunUpdate() {
    Run(Component::UpdateHook, &Component::Update);
}

void ComponentHooks::RunLateUpdate() {
    Run(Component::LateUpdateHook, &Component::LateUpdate);
}

void ComponentHooks::RunStart() {
    // By index: a start hook may enable further components, which start in the same pass.
    HookList& list = ListOf(Component::StartHook);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* const component = list[i].Get();
        if (!component) continue;
        // Cleared before the checks, so that a component disabled before its Start can be enlisted
        // again later.
        component->isListedFor[Component::StartHook] = false;
        if (!component->isRunning || component->isDoneWith[Component::StartHook]) continue;
        component->isDoneWith[Component::StartHook] = true;
        Guarded([component] { component->Start(); });
    }
    list.clear();
}

void ComponentHooks::RunApplicationPause(bool paused) {
    RunOnAllAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void ComponentHooks::RunApplicationQuit() {
    RunOnAllAwake([](Component& component) { component.OnApplicationQuit(); });
}

void ComponentHooks::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (component.isListedFor[hook] || component.isDoneWith[hook]) continue;
        component.isListedFor[hook] = true;
        ListOf(hook).push_back(component);
    }
}

void ComponentHooks::Run(Component::FrameHook hook, void (Component::*call)()) {
    RunStart();

    HookList& list = ListOf(hook);
    // The count is taken once, so components enlisted during the pass wait for the next one. Their
    // push_back may move the storage, which an index survives and an iterator would not.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* const component = list[i].Get();
        if (!component || !component->isRunning || !component->isDoneWith[Component::StartHook]) continue;
        Guarded([&] { (component->*call)(); });
    }

    std::erase_if(list, [hook](const Ref<Component>& entry) {
        Component* const component = entry.Get();
        if (!component) return true;
        // A disabled component leaves the list here too; Enlist takes it in again when it next
        // begins to run.
        component->isListedFor[hook] = component->isRunning && !component->isDoneWith[hook];
        return !component->isListedFor.test(hook);
    });
}

void ComponentHooks::RunOnAllAwake(const std::function<void(Component&)>& call) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        // Disabled components hear these calls as well, once they have been awake.
        if (component->isAwake && !component->isRetired) Guarded([&] { call(*component); });
    }
}

} // namespace Engine
