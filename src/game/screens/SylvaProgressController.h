#pragma once

#include "engine/base/Lasting.h"
#include "game/screens/ProgressDisplay.h"

namespace Sylva {

/// The heroine's icon on the progress bar, and a marker for each tree of light and reward box.
class SylvaProgressController final : public ProgressDisplay {
public:
    /// Hides the object's marker, if it has one.
    static void UpdatePickupProgress(const Ref<SceneObject>& pickupable);
    /// Makes the object's marker the one enlarged one.
    static void UpdateTreeOfLifeProgress(const Ref<SceneObject>& pickupable);

    void Init(GameController& gameC, Ref<SceneObject> progressPlatform);
    /// Marks the object's place with the picture of its `Interactable`.
    void AddInteractableObj(const Ref<SceneObject>& obj);

    void OnPositionChanged(Vector3 pos) override;

    Ref<SceneObject> progressSylva;
    Ref<RectTransform> progressSylvaRect;

private:
    struct Connection {
        Ref<SceneObject> LevelObject;
        Ref<SceneObject> Marker;
    };

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        std::vector<Connection> pickupConnections;
    };
    static Static& Statics() { return Lasting<Static>(); }

    Vector2 currentAnchor{0.5f, 0.5f};
};

} // namespace Sylva
