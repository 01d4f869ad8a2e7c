#pragma once

#include "framework/runtime/poolmanager/ParticlePoolBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

class PlayerController;

/// The base of the effects that only know how to spawn. Another component, ahead of it in the template, returns the
/// effect to its pool.
class SpawnedEffect : public Component, public IPoolEvents {
public:
    void Reset(PoolEntry po) override { currentPooledObject = std::move(po); }
    void Free() override {}

protected:
    PoolEntry currentPooledObject;
};

/// The heroine appears.
class SylvaBirthEffectController final : public SpawnedEffect {
public:
    static constexpr std::string_view TypeName = "SylvaBirthEffectController";
    static SylvaBirthEffectController* Spawn(Vector3 pos);
};

/// The heroine dies; it faces the way that she ran.
class SylvaDeathEffectController final : public SpawnedEffect {
public:
    static constexpr std::string_view TypeName = "SylvaDeathEffectController";
    static SylvaDeathEffectController* Spawn(const PlayerController& playerC);
};

/// Either end of a teleport.
class TeleportEffectController final : public SpawnedEffect {
public:
    static constexpr std::string_view TypeName = "TeleportEffectController";
    static TeleportEffectController* Spawn(Vector3 pos);
};

/// A destroyable darkness bursts.
class DarknessDeathParticle final : public ParticlePoolBehaviour {
public:
    static constexpr std::string_view TypeName = "DarknessDeathParticle";
    static DarknessDeathParticle* Spawn(Vector3 startPos, Transform* parent);
};

/// A burst of light around the heroine.
class SylvaBlastEffect final : public ParticlePoolBehaviour {
public:
    static constexpr std::string_view TypeName = "SylvaBlastEffect";
    static SylvaBlastEffect* Spawn(Vector3 startPos, Transform* parent);
};

} // namespace Sylva
