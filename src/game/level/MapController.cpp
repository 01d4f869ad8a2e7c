/*
 * Turns the entries of a level file into scene objects in two passes. The first places each entry
 * and lets its components register themselves in the lists of this controller; the second applies
 * the settings. In between, a level that lacks an essential part is refused. Then some surprise
 * boxes are shown, lights taken earlier are hidden, static objects are combined, and the finished
 * map is announced to its listeners.
 */
#include "game/level/MapController.h"

#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "game/boss/MediumBossController.h"
#include "game/boss/MediumBossTriggers.h"
#include "game/elements/MovingEnemyController.h"
#include "game/elements/Platform.h"
#include "game/events/EventQueue.h"
#include "game/level/IMapObject.h"
#include "game/level/MapDatabase.h"
#include "game/level/SerializeableComponent.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

/// Per cent.
constexpr int ChanceToSpawnSurpriseBox = 30;
// The share of the boxes that is shown, rounded up.
constexpr float NumberOfSurpriseBoxMultiplier = 0.5f;

/// What the start and the end are until an object has registered as them.
constexpr Vector3 Unregistered{Infinity, Infinity, Infinity};

/// One bad entry must not cost the player the whole level.
void SkipIfBad(const MapObject& entry, const std::function<void()>& step) {
    // Anything derived from `std::exception` ends here, and loading goes on with the next step.
    // What the step did before it threw remains: an object whose registration fails has already
    // been added to the scene list.
    try {
        step();
    } catch (const std::exception& exception) {
        ZephLogger::LogError(Format("Level object \"{0}\": {1}", entry.CustomName, exception.what()));
    }
}

void Configure(SceneObject& object, const SerializedTemplateValue& settings) {
    const ComponentType* type = SerializableComponentResolver::Resolve(settings.TypeName);
    if (!type) throw DataError(Format("\"{0}\" is no component that takes settings.", settings.TypeName));
    // A template need not carry the component, since a missing one is added. The cast to a
    // reference throws when the type takes no settings, and the caller then logs and skips the
    // record.
    Component* component = object.GetComponent(*type);
    if (!component) component = &object.AddComponent(*type);
    dynamic_cast<SerializeableComponent&>(*component).DeserializeJson(settings.JsonValue);
}

} // namespace

const MapController::Objects& MapController::GetCurrentSceneObjects() {
    // The result is a reference, so the empty list has to outlive the call.
    static const Objects none;
    return currentController ? currentController->CurrSceneObjects : none;
}

void MapController::LoadMap(MapData mapToLoad) {
    CurrentMap = std::move(mapToLoad);
    StartPoint = EndPoint = Unregistered;
    for (MapObject& entry : CurrentMap.Objects) {
        if (!entry.GUID.empty()) SkipIfBad(entry, [&] { Place(entry); });
    }
    // Stands outside `SkipIfBad`, so that its errors reach the caller and end the loading.
    RequirePlayable();

    // Settings come last, because they may name other objects.
    for (const MapObject& entry : CurrentMap.Objects) {
        for (const SerializedTemplateValue& settings : entry.SerializedValues) {
            // `go` is null for an entry that was skipped or had no template.
            if (entry.go) SkipIfBad(entry, [&] { Configure(*entry.go, settings); });
        }
    }
    ShowSurpriseBoxes();
    HideTakenLights();
    CombineStaticObjects();
    // Comes last, so that listeners find the settings applied and the boxes and lights in their
    // final state.
    EventQueue::NotifyOnMapLoadFinish();
}

void MapController::Release() {
    Interactables.clear();
    CheckPoints.clear();
    SurpriseBoxes.clear();
    CurrSceneObjects.clear();
    MapMECs.clear();
}

void MapController::Place(MapObject& entry) {
    const SceneObject* original = MapDatabase::GetSceneObject(entry);
    if (!original) throw DataError(Format("There is no template \"{0}\".", entry.Path));

    // The level is flat: depth is set to 0 and the depth scale to 1, whatever the entry says.
    SceneObject& object = Instantiate(*original, {entry.Position.x, entry.Position.y, 0}, entry.Rotation);
    object.Name = entry.CustomName;
    object.GetTransform().SetLocalScale({entry.Scale.x, entry.Scale.y, 1});
    entry.go = object;
    CurrSceneObjects.push_back(object);
    // Starts at 9999, so the first object normally sets it; heights of 3, -4 and 1 leave -4.
    lowestPointOfMap = std::min(lowestPointOfMap, entry.Position.y);
    // Runs last, so that the components find their object named, scaled and listed.
    Register(object);
}

void MapController::Register(SceneObject& object) {
    object.ForEachComponent<IMapObject>([this](IMapObject& component) { component.MapLoadObject(*this); });

    auto* const enemy = object.GetComponent<MovingEnemyController>();
    // An enemy that is also a platform stays out of the list, and so keeps its own clock when the
    // heroine respawns.
    if (enemy && !object.GetComponent<Platform>()) MapMECs.push_back(enemy);
    // The first boss in load order is kept; later ones are ignored. The trigger below follows the
    // same rule.
    if (!MediumBossC) MediumBossC = object.GetComponent<MediumBossController>();
    if (!mbct) mbct = object.GetComponent<MediumBossSpawnTrigger>();
}

void MapController::RequirePlayable() const {
    if (StartPoint == Unregistered) throw DataError("It has no start.");
    if (EndPoint == Unregistered) throw DataError("It has no end.");
    if (CheckPoints.empty()) throw DataError("It has no checkpoint.");
}

void MapController::ShowSurpriseBoxes() {
    const auto isHidden = [](const Ref<SceneObject>& box) { return box && !box->IsActiveSelf(); };
    // Five boxes give 2.5, rounded up to 3. If only two of them are hidden, the next line lowers
    // that to 2; without this limit the loop would never end.
    const int wanted = CeilToInt(NumberOfSurpriseBoxMultiplier * static_cast<float>(SurpriseBoxes.size()));
    int toShow = std::min(wanted, static_cast<int>(std::ranges::count_if(SurpriseBoxes, isHidden)));

    // Goes round the list as often as needed, so the chance decides which boxes appear and not how
    // many. With no boxes `toShow` is 0, and the remainder by zero is never reached.
    for (std::size_t index = 0; toShow > 0; index = (index + 1) % SurpriseBoxes.size()) {
        const Ref<SceneObject> box = SurpriseBoxes[index];
        // A box that has been shown no longer counts as hidden, so it cannot be chosen or listed
        // twice.
        if (!isHidden(box) || Random::Range(0, 100) >= ChanceToSpawnSurpriseBox) continue;
        box->SetActive(true);
        Interactables.push_back(box);
        --toShow;
    }
}

void MapController::HideTakenLights() {
    // Lights are matched by position alone, so reordering the orbs in a level file assigns saved
    // pickups to other orbs.
    for (int lightNumber = 0; lightNumber < std::ssize(PickupLights); ++lightNumber) {
        if (SylvaDataController::IsLightPickedUp(lightNumber)) PickupLights[lightNumber]->SetActive(false);
    }
}

void MapController::CombineStaticObjects() const {
    // Works on a copy, because the filter would otherwise remove the moving objects from the
    // level's own list.
    Objects still = CurrSceneObjects;
    std::erase_if(still, [](const Ref<SceneObject>& object) { return !object || !object->IsStatic; });
    CombineStatic(still);
}

} // namespace Sylva
