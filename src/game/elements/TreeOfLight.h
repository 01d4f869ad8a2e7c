#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/events/Listeners.h"

namespace Sylva {

class PlayerController;

/// Lights up when the heroine passes, and stays lit until she starts the level over.
class TreeOfLight final : public Component, public IPlayerRespawnListener, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "TreeOfLight";
    static void Describe(Fields<TreeOfLight>& fields);

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnPlayerRespawn(Vector3 newPlayerPos) override;

    /// Active while the tree is lit.
    Ref<SceneObject> ActivateEffect;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PlayerController> pc;
};

} // namespace Sylva
