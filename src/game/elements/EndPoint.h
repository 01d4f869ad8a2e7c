#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/physics/Contacts.h"
#include "framework/content/audio/AudioSourceComp.h"
#include "game/events/Listeners.h"
#include "game/level/IMapObject.h"

namespace Sylva {

/// The end gate. The heroine ends the level herself when she touches it; this adds the sound and the sparks.
/// It needs a renderer or a renderer group beside it, to know when it comes into view.
class EndPoint final : public Component,
                       public ILevelEndListener,
                       public IPlayerRespawnListener,
                       public IMapObject,
                       public ITriggerListener,
                       public IVisibilityListener {
public:
    static constexpr std::string_view TypeName = "EndPoint";
    static void Describe(Fields<EndPoint>& fields);

    void MapLoadObject(MapController& mapc) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnBecameVisible() override;
    void OnLevelEnded(int) override { ShowParticles(true); }
    void OnPlayerRespawn(Vector3) override { ShowParticles(false); }

    /// Active once the level has ended.
    std::vector<Ref<SceneObject>> Particles;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowParticles(bool shown);

    /// Set at her first touch, so that the sound plays once.
    AudioPlayerRef endEffect;
};

} // namespace Sylva
