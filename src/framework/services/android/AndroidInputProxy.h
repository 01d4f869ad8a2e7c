#pragma once

#include "engine/base/Lasting.h"
#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Turns the back key into one action for the whole program.
class AndroidInputChecker final : public Component {
public:
    static constexpr std::string_view TypeName = "AndroidInputChecker";

    /// Whether the key went down in this frame.
    static bool IsBackButtonPressed();
    static void Logic();

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        std::function<void()> OnBackButtonPressed;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }

private:
    void Update() override { Logic(); }
};

namespace AndroidInputProxy {

/// Called at start-up: makes the lasting object that watches the back key.
void InitializePlugin();

} // namespace AndroidInputProxy
} // namespace Zeph
