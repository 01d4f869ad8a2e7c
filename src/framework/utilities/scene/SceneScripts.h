#pragma once

#include "framework/runtime/behaviours/ZephBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Zeph {

/// Spins its object in real time, so that it keeps turning while the game is paused.
class Rotator final : public ZephBehaviour {
public:
    static constexpr std::string_view TypeName = "Rotator";
    static void Describe(Fields<Rotator>& fields);

    /// Degrees a second about the object's own axes.
    Vector3 Speed;

private:
    void Update() override;
};

/// Plays the particle effect beside it in real time, from the beginning whenever it is enabled.
class ParticleTimescalePlayer final : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleTimescalePlayer";

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<ParticleSystem> effect;
};

/// Tells an editor that the draw order of its object was set by hand.
class SortEdit final : public Component {
public:
    static constexpr std::string_view TypeName = "SortEdit";
    static void Describe(Fields<SortEdit>& fields);

    bool Overriden = false;
};

void RegisterUtilityComponents();

} // namespace Zeph
