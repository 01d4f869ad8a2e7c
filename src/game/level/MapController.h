#pragma once

#include "engine/scene/SceneObject.h"
#include "game/level/MapData.h"

namespace Sylva {

class MediumBossController;
class MediumBossSpawnTrigger;
class MovingEnemyController;

/// Builds one level from its file, and keeps what the level's objects register with it.
class MapController final : public Referable {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// The objects of the level being built or played; none when there is no level.
    static const Objects& GetCurrentSceneObjects();

    /// Makes this the current controller.
    void Init() { currentController = this; }
    /// Builds the level and announces it. A bad entry or settings record is logged and skipped; a level without a
    /// start, an end or a checkpoint throws DataError.
    void LoadMap(MapData mapToLoad);
    /// Lets go of the objects, which go with the scene.
    void Release();

    static inline Ref<MapController> currentController;

    MapData CurrentMap;
    Objects CurrSceneObjects;
    /// What the progress bar shows a marker for.
    Objects Interactables;
    Objects SurpriseBoxes;
    /// An orb's index is its light number in the save record.
    Objects PickupLights;
    /// The moving enemies that are not platforms.
    std::vector<Ref<MovingEnemyController>> MapMECs;
    std::vector<Vector3> CheckPoints;
    Vector3 StartPoint;
    Vector3 EndPoint;
    /// Zero unless the level has one.
    Vector3 CustomSpawnPointPosition;
    /// The lowest origin of any object.
    float lowestPointOfMap = AboveAnyObject;
    Ref<MediumBossController> MediumBossC;
    Ref<MediumBossSpawnTrigger> mbct;

private:
    static constexpr float AboveAnyObject = 9999;

    void Place(MapObject& entry);
    void Register(SceneObject& object);
    void RequirePlayable() const;
    void ShowSurpriseBoxes();
    void HideTakenLights();
    void CombineStaticObjects() const;
};

} // namespace Sylva
