#pragma once

#include "engine/ui/events/EventSystem.h"
#include "framework/runtime/behaviours/ZephSingleton.h"

namespace Zeph {

/// The one event system, made at start-up or by the first canvas and kept across scenes.
class SharedEventSystem final : public ZephSingleton<SharedEventSystem> {
public:
    static constexpr std::string_view TypeName = "SharedEventSystem";
    static constexpr ZephSingletonAttribute Singleton{
        .DontDestroyOnLoad = true, .LoadFromTemplate = true, .TemplateName = "EventSystems/EventSystem"};

    static void Describe(Fields<SharedEventSystem>& fields) {
        fields.Inherit<ZephSingleton>();
        fields.Add("current", &SharedEventSystem::current);
    }

    static void Initilize() { Init(); }

    Ref<EventSystem> current;
};

} // namespace Zeph
