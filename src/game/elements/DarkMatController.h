#pragma once

#include "engine/graphics/Material.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// Scrolls the texture of the material that all darkness shares.
class DarkMatController final : public CallbackBehaviour<BaseBehaviour> {
public:
    static constexpr std::string_view TypeName = "DarkMatController";
    static void Describe(Fields<DarkMatController>& fields);

    Asset<Material> mat;
    /// Texture widths a second of game time.
    float scrollSpeed = 0.5f;

private:
    enum { MID_UPDATE };

    void OnEnable() override;
    void OnCallback(int methodID, float time) override;

    Token UpdateToken{this};
    /// The offset that was last set.
    Vector2 tmpVector{0, 0};
};

} // namespace Sylva
