#pragma once

#include "engine/physics/Contacts.h"
#include "game/level/PooledUntilRespawn.h"

namespace Engine {
class TrailRenderer;
}

namespace Sylva {

class PlayerController;

/// The base of what the boss sends after the heroine.
class MediumBossProjectile : public PooledUntilRespawn {
public:
    void Free() override;

protected:
    void ZephAwake() override;
    /// Goes back to its pool and leaves a patch of darkness in its place.
    void Burst();
    /// Bursts when the collider is her darkness detector.
    void BurstOnHeroine(const Collider2D& other);

    void AimAt(PlayerController& player);

    Ref<PlayerController> pc;
    Ref<Transform> targetTransform;
    Ref<TrailRenderer> trail;
};

/// The darkness that an orb leaves where it bursts, until the heroine's next respawn.
class MediumBossSpawnableDarkness final : public PooledUntilRespawn {
public:
    static constexpr std::string_view TypeName = "MediumBossSpawnableDarkness";
    static MediumBossSpawnableDarkness* Spawn(Vector3 pos);

private:
    void OnCallback(int, float) override {}
    void OnDisablePartial() override;
};

} // namespace Sylva
