#pragma once

#include "engine/scene/Component.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// Clears the trail on its object at each respawn, so that no streak leads there from where the heroine died.
class HairTrailRenderer final : public Component, public IPlayerRespawnListener {
public:
    static constexpr std::string_view TypeName = "HairTrailRenderer";

    void OnPlayerRespawn(Vector3) override { ClearTrail(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClearTrail();
};

} // namespace Sylva
