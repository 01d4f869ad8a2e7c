#pragma once

#include "engine/physics/Contacts.h"
#include "framework/content/audio/AudioSourceComp.h"
#include "game/level/SerializeableComponent.h"

namespace Engine {
class ParticleSystem;
}

namespace Sylva {

/// Moves the heroine to its partner when she runs into it from the front, and may turn her round.
class ReversalPortalController final : public SerializeableComponent, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "ReversalPortalController";
    static void Describe(Fields<ReversalPortalController>& fields);

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D&) override { ShouldTeleport = true; }
    std::string SerializeJson() const override;
    /// Links it with the portal that the settings name, both ways.
    void DeserializeJson(std::string_view fields) override;
    void AfterDeserialize();

    Ref<SceneObject> OtherPortal;
    /// False from her arrival until she has left, so that she is not sent straight back.
    bool ShouldTeleport = false;
    /// An exit never sends.
    bool IsExit = false;
    bool ShouldReverse = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsEnteredFromTheFront(const Collider2D& other);

    Ref<ReversalPortalController> cachedOtherPortalController;
    /// Zero until her first entry.
    Vector3 cachedColliderCenter{0, 0, 0};
    Ref<ParticleSystem> pSystem;
    AudioPlayerRef currentEffect;
};

} // namespace Sylva
