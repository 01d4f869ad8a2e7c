#pragma once

#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Engine {
class ParticleSystem;
}

namespace Zeph {

/// Plays the particle effect beside it in real time, from the beginning whenever it is enabled.
class ParticleTimescalePlayer final : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleTimescalePlayer";

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<ParticleSystem> _ps;
};

} // namespace Zeph
