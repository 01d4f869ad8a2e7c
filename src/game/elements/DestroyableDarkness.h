#pragma once

#include "engine/graphics/Renderer.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// The number of hits that each destroyable darkness below it takes.
class DestroyableDarknessCost final : public Component {
public:
    static constexpr std::string_view TypeName = "DestroyableDarknessCost";
    static void Describe(Fields<DestroyableDarknessCost>& fields);

    int Cost = 1;
};

/// Darkness that the light blast can destroy, until the heroine's next respawn.
/// It needs a renderer or a renderer group beside it, to know when it is on screen.
class DestroyableDarkness final : public Component, public IPlayerRespawnListener, public IVisibilityListener {
public:
    static constexpr std::string_view TypeName = "DestroyableDarkness";
    static void Describe(Fields<DestroyableDarkness>& fields);

    /// In the order in which they came into view.
    static const RecycledVector<Ref<DestroyableDarkness>>& OnScreenInstances();

    void OnDestroyingProjectileStarted() {}
    /// The last hit that it takes has arrived.
    void OnDestroyingProjectileEnded();

    void OnPlayerRespawn(Vector3) override { ReloadDarknessDetail(true); }
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    /// The part that is there while it lives, with the lethal trigger.
    Ref<SceneObject> LifeTimeNode;
    /// Deactivated when it leaves the screen.
    std::vector<Ref<SceneObject>> Ashes;
    bool IsActive = false;
    /// The hits still to arrive, and the shots still to be fired.
    int Cost = 0;
    int ShotCount = 0;
    Vector3 DefaultScale{1, 1, 1};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ReloadDarknessDetail(bool reloadWithDefaultScale);
};

} // namespace Sylva
