#pragma once

#include "framework/runtime/poolmanager/BaseBehaviourPoolable.h"

namespace Engine {
class ParticleSystem;
}

namespace Zeph {

/// Plays its particle effects at every spawn, and despawns when they are over.
class ParticlePoolBehaviour : public BaseBehaviourPoolable {
public:
    static constexpr std::string_view TypeName = "ParticlePoolBehaviour";
    static void Describe(Fields<ParticlePoolBehaviour>& fields);
    using Effects = std::vector<Ref<ParticleSystem>>;

    void EditorSetup() override;
    void Reset() override;
    void Free() override { DespawnUnsafeToken.Cancel(); }
    virtual void ClearAllParticles();

    /// A spawn only switches the emission on, instead of starting each effect over.
    bool UseEmission = false;
    bool WithChildren = false;
    /// Left empty, the effects on the object and its active children are used.
    Effects ParticleEffects;
    /// Seconds that the copy stays beyond the length of its effects.
    float MinDelay = 0;

protected:
    const Effects& InternalParticleEffects();
    /// The longest duration or particle lifetime, measured once, plus `MinDelay`.
    float MaxDuration();

private:
    void ZephAwake() override { InternalParticleEffects(); }
    Effects FindEffects() const;

    std::optional<Effects> cache;
    std::optional<float> maxDuration;
};

} // namespace Zeph
