#pragma once

#include "engine/ui/RectTransform.h"
#include "game/events/Listeners.h"

namespace Sylva {

class GameController;

/// The base of the two displays of how far the heroine has come. Both run right to left while the view is mirrored.
class ProgressDisplay : public IPlayerPositionChangedListener, public ICameraInvertListener {
public:
    /// Stops following. What it has made goes with the scene.
    void Release();

    void OnCameraInverted(bool val) override;

protected:
    /// The map must be loaded.
    void Follow(GameController& gameC, Ref<SceneObject> platform);
    /// A new copy of the template on the platform.
    RectTransform& AddToPlatform(std::string_view path) const;

    /// From 0 at the level's start to 1 at its end.
    float ProgressAt(const Transform& transform) const;
    float PlayerProgress() const { return ProgressAt(*cachedPlayerTransform); }

private:
    Ref<SceneObject> progressPlatform;
    Ref<Transform> cachedPlayerTransform;
    Vector3 cachedStartPointPos;
    Vector3 cachedEndPointPos;
};

} // namespace Sylva
