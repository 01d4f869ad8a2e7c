#pragma once

#include "engine/physics/Contacts.h"
#include "game/heroine/HeroineContacts.h"

namespace Engine {
class Animation;
}

namespace Sylva {

/// Nods and sheds petals when the heroine brushes past.
class Flower final : public Component, public IInteractable {
public:
    static constexpr std::string_view TypeName = "Flower";

    void OnPickup(PlayerController& player) override;

private:
    void OnEnable() override;

    Ref<Animation> anim;
};

/// Poisons her at every touch. A touch while she is poisoned starts the time over.
class PoisonedMushroom final : public Component, public IInteractable {
public:
    static constexpr std::string_view TypeName = "PoisonedMushroom";

    void OnPickup(PlayerController& player) override;

private:
    void OnEnable() override;

    Ref<Animation> anim;
};

/// A platform that gives under whatever lands on it.
class DandellionFlowerController final : public Component, public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "DandellionFlowerController";

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Awake() override;

    Ref<Animation> anim;
};

} // namespace Sylva
