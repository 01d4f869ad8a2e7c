#pragma once

#include "engine/base/Lasting.h"
#include "engine/ui/events/InputModule.h"
#include "framework/Zeph.h"

namespace Engine {
class Texture;
}

namespace Zeph {

/// Turns the touches of `ZephInput`, of which the mouse is one, into presses, clicks, drags and drops.
class SharedInputModule final : public InputModule {
public:
    static constexpr std::string_view TypeName = "SharedInputModule";

    /// Paints a filled disc; what falls outside the texture is left out.
    static void Circle(Texture& tex, int cx, int cy, int r, Color col);

    void Process() override;

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool drawClickGizmos = false;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }

private:
    void OnDisable() override;

    void ProcessTouches();
    void Press(PointerEventData& pointer);
    void Release(PointerEventData& pointer);
};

} // namespace Zeph
