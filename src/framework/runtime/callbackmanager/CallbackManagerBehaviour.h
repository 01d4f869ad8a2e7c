#pragma once

#include "engine/base/Lasting.h"
#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The persistent behaviour whose three frame hooks run the passes of the callback manager.
class CallbackManagerBehaviour final : public Component {
public:
    static constexpr std::string_view TypeName = "CallbackManagerBehaviour";

    /// Makes the driver unless there is one.
    static void Initialize();
    /// No job runs from here on until `Initialize`.
    static void DestroyInstance();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    static inline Ref<CallbackManagerBehaviour> s_Instance;
    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool HasInstance = false;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }
};

} // namespace Zeph
